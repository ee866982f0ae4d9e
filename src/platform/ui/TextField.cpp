/*
 * Holds the line as code points, so caret places and the length limit count those and not UTF-8
 * bytes. Typed text, deletions and SetText all pass through Replace, which ends in MoveCaret, and
 * that has Show rewrite the label, slide it and place the caret. Style and padding count only if
 * Configure runs before Awake, which builds the parts from them. Text set before Awake is kept and
 * first shown at its end.
 */
#include "platform/ui/TextField.h"

#include <cmath>

#include "platform/draw/TextLayout.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/graphics/Typography.h"
#include "platform/input/Input.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Stage.h"
#include "platform/text/Unicode.h"

namespace platform {
namespace {

constexpr float kCaretWidth = 3;
/// In font sizes.
constexpr float kCaretHeight = 1.2f;
constexpr double kBlinkSeconds = 1;

// Covers line feeds and tabs too, which keeps the text to one line. 0xA0, the no-break space, is
// the first character let through again.
bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

std::string Utf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

}  // namespace

std::string TextField::GetText() const {
    return Utf8(m_characters);
}

void TextField::SetText(std::string_view text) {
    Replace(0, m_characters.size(), text);
}

// Looks at direct children alone; the field's own label lies a level deeper, under the viewport,
// and so is not taken for the placeholder.
Text* TextField::Placeholder() const {
    for (const Node* child : GetNode()->Children()) {
        if (auto* text = child->Get<Text>()) return text;
    }
    return nullptr;
}

// Halves the range until it finds the first character whose middle is not left of the press. With
// three characters 10 wide each, the middles are 5, 15 and 25, so a press at 14 puts the caret at
// place 1.
void TextField::OnPointerDown(const PointerEvent& event) {
    const float x = (Stage::ToScreen(*m_label->GetNode()).Inverse() * event.screen).x;
    std::size_t low = 0;
    std::size_t high = m_characters.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (x > (WidthOfFirst(middle) + WidthOfFirst(middle + 1)) / 2) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    MoveCaret(low);
}

void TextField::OnSelect() {
    m_focused = true;
    m_caretMovedAt = TheClock().RealTime();
}

void TextField::OnDeselect() {
    // The flag is cleared before the signal, so a second call, as OnDisable may make, does not
    // report the same end twice.
    if (std::exchange(m_focused, false)) onEndEdit(GetText());
}

void TextField::OnText(std::string_view text) {
    Replace(m_caretPlace, 0, text);
}

void TextField::OnKey(Key key) {
    const bool atStart = m_caretPlace == 0;
    switch (key) {
        // At the start there is nothing to erase, and the unsigned place minus 1 would wrap round
        // to a huge number.
        case Key::Backspace: return atStart ? void() : Replace(m_caretPlace - 1, 1, {});
        // At the end of the line this erases nothing, and Replace then sends no signal.
        case Key::Delete: return Replace(m_caretPlace, 1, {});
        case Key::Left: return MoveCaret(atStart ? 0 : m_caretPlace - 1);
        case Key::Right: return MoveCaret(m_caretPlace + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(m_characters.size());
        case Key::Tab: return FocusNextField();
        case Key::Enter:
        // Escape does not bring back the earlier text; like Enter, it keeps what was typed.
        case Key::Escape: return TheInput().Select(nullptr);
    }
}

void TextField::Configure(const Attributes& attributes) {
    m_style = attributes.String("style", m_style);
    m_padding = attributes.Number("padding", m_padding);
    const int maxLength = attributes.Integer("maxLength", static_cast<int>(m_maxLength));
    // Checked while still signed, as -1 would turn into a huge limit once converted.
    if (maxLength < 1) attributes.Fail("maxLength", "is less than 1");
    m_maxLength = maxLength;
}

void TextField::Awake() {
    Node* viewport = Node::Create("viewport", GetNode());
    viewport->FillParent();
    // A box 400 wide with a padding of 24 leaves 352 for the text.
    viewport->SetSize(GetNode()->Size() - Vec2{2 * m_padding, 0});
    viewport->SetClips(true);

    const auto makePart = [viewport](const char* name) {
        Node* part = Node::Create(name, viewport);
        part->SetAnchors({0, 0.5f}, {0, 0.5f});
        part->SetPivot({0, 0.5f});
        return part;
    };

    m_label = makePart("text")->Add<Text>();
    m_label->SetStyle(m_style);
    TextFormat format = m_label->GetFormat();
    format.horizontal = Align::Start;
    format.vertical = Align::Centre;
    // Without rich text, markup that the player types shows as plain characters.
    format.wrap = format.fit = format.rich = false;
    m_label->SetFormat(format);
    m_label->SetGrow(Grow::Both);

    m_caret = makePart("caret");
    m_caret->SetActive(false);
    m_caret->SetSize({kCaretWidth, kCaretHeight * format.size});
    m_caret->Add<Image>()->SetColor(m_label->GetColor());
    Show();
}

void TextField::LateUpdate() {
    // The caret shows for the first half of each period: 2.3 seconds after a move the phase is 0.3
    // and it is seen, at 2.7 it is hidden.
    const double phase = std::fmod(TheClock().RealTime() - m_caretMovedAt, kBlinkSeconds);
    m_caret->SetActive(m_focused && phase < kBlinkSeconds / 2);
}

void TextField::OnDisable() {
    // Only its own selection is given up, so disabling this field does not take the keyboard from
    // another.
    if (TheInput().Selected() == GetNode()) TheInput().Select(nullptr);
    m_caret->SetActive(false);
    OnDeselect();
}

// `first` must not lie beyond the end, or erase throws; a `count` that reaches too far is cut
// short.
void TextField::Replace(std::size_t first, std::size_t count, std::string_view text) {
    const std::u32string before = m_characters;
    m_characters.erase(first, count);

    std::u32string added = CodePoints(text);
    std::erase_if(added, IsControl);
    // What does not fit is dropped from the end of the new text: with 250 of 256 places taken, a
    // paste of 10 keeps 6. The subtraction needs the remaining text to be within the limit.
    added.resize(std::min(added.size(), m_maxLength - m_characters.size()));
    m_characters.insert(first, added);

    MoveCaret(first + added.size());
    // Comes last, so listeners find text and caret up to date. Putting in the same text again
    // moves the caret but signals nothing.
    if (m_characters != before) onValueChanged(GetText());
}

void TextField::MoveCaret(std::size_t place) {
    m_caretPlace = std::min(place, m_characters.size());
    m_caretMovedAt = TheClock().RealTime();
    // There is no label until Awake has made it.
    if (m_label) Show();
}

// Goes through the running fields under the same canvas in the order of the survey, and from the
// last back to the first. A lone field selects itself.
void TextField::FocusNextField() {
    const Canvas* canvas = GetNode()->GetAbove<Canvas>();
    std::vector<Node*> fields;
    for (const Stage::Entry& entry : TheStage().Survey()) {
        const auto* field = entry.node->Get<TextField>();
        if (field && field->IsRunning() && entry.node->GetAbove<Canvas>() == canvas) fields.push_back(entry.node);
    }
    const auto own = std::ranges::find(fields, GetNode());
    if (own != fields.end()) TheInput().Select(own + 1 == fields.end() ? fields.front() : own[1]);
}

// Lays the text out anew at each call, with the label's own format so that the measure matches
// what is drawn.
float TextField::WidthOfFirst(std::size_t characters) const {
    const std::string text = Utf8(std::u32string_view(m_characters).substr(0, characters));
    return LayOutText(Slot<Typography>().GetFonts(), text, m_label->GetFormat(), GetNode()->Size()).end.x;
}

void TextField::Show() {
    m_label->SetText(GetText());
    if (Text* placeholder = Placeholder()) placeholder->GetNode()->SetActive(m_characters.empty());

    // The line moves only as far as it takes to keep the caret in sight and the box filled.
    Node& line = *m_label->GetNode();
    // Leaves space for the caret after the last character. Never below 0, which keeps the bounds
    // of the clamps below in order.
    const float room = std::max(line.Parent()->Size().x - kCaretWidth, 0.f);
    const float caret = WidthOfFirst(m_caretPlace);
    const float overhang = std::max(WidthOfFirst(m_characters.size()) - room, 0.f);
    // The inner clamp keeps the caret in view, the outer one leaves no gap at either end. With a
    // room of 100 and the caret at the end of 250, hidden goes from 0 to 150; moving the caret
    // back to 120 then makes it 120, with the caret at the left edge.
    const float hidden = std::clamp(std::clamp(-line.AnchoredPosition().x, caret - room, caret), 0.f, overhang);
    line.SetAnchoredPosition({-hidden, 0});
    m_caret->SetAnchoredPosition({caret - hidden, 0});
}

}  // namespace platform
