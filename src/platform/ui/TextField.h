#pragma once

#include <string>

#include "platform/input/PointerTarget.h"

namespace platform {

class Text;

/// One line that the player can edit, shown as it is typed, without markup. It makes the parts "viewport/text" and
/// "viewport/caret" itself; a text among its own children is the placeholder.
class TextField : public PointerTarget {
public:
    /// Whether the player or code changed it.
    Signal<const std::string&> onValueChanged;
    /// When it loses the keyboard.
    Signal<const std::string&> onEndEdit;

    std::string GetText() const;
    /// Loses its control characters and what is beyond the limit, as a pasted text does.
    void SetText(std::string_view text);
    /// Null when it has none.
    Text* Placeholder() const;
    bool IsFocused() const { return m_focused; }

    bool TakesText() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// Puts `text` in place of `count` characters from `first`, and the caret after it.
    void Replace(std::size_t first, std::size_t count, std::string_view text);
    void MoveCaret(std::size_t place);
    void FocusNextField();
    float WidthOfFirst(std::size_t characters) const;
    void Show();

    std::u32string m_characters;
    std::size_t m_maxLength = 256;
    std::size_t m_caretPlace = 0;
    std::string m_style = "body";
    float m_padding = 24;
    bool m_focused = false;
    /// Real time; the caret blinks from then.
    double m_caretMovedAt = 0;

    Ref<Text> m_label;
    Ref<Node> m_caret;
};

}  // namespace platform
