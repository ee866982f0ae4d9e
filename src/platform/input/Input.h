#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/PointerTarget.h"

namespace platform {

/// The mouse's left button or one finger, as it is in this frame.
struct Pointer {
    enum class Phase { Began, Held, Ended };

    /// 0 is the mouse, n + 1 the finger n.
    int id = 0;
    Phase phase = Phase::Began;
    Vec2 screen{};
};

/// Takes what the player does and hands it to the scene in the next frame. Of several fingers only the first one
/// down reaches the pointer targets. Positions are design pixels from the top left.
class Input {
public:
    void Press(Vec2 screen, int id = 0);
    void Move(Vec2 screen, int id = 0);
    void Release(int id = 0);
    void Wheel(Vec2 notches);
    void Type(std::string text);
    void PressKey(PointerTarget::Key key);
    /// A letter key, in lower case.
    void ReleaseLetter(char letter);

    /// Those that are down, or went up in this frame.
    const std::vector<Pointer>& Pointers() const { return m_pointers; }
    Vec2 Position() const { return m_position; }
    bool WasReleased(char letter) const { return m_releasedLetters.find(letter) != std::string::npos; }

    /// The topmost node that catches the pointer there, or null.
    Node* Raycast(Vec2 screen) const;
    /// Whether what catches the pointer now is on a canvas.
    bool IsOverUi() const;

    /// Keeps a node from being clicked while it lives; several may hold one node.
    struct Mute {
        Ref<Node> node;
    };
    /// From within a click: its node gets no further click while what this returns lives. At any other time it gives
    /// null.
    [[nodiscard]] std::shared_ptr<const Mute> MuteClicked();
    bool IsMuted(const Node* node) const;

    Node* Selected() const { return m_selected; }
    void Select(Node* node);
    bool WantsText() const;

private:
    friend class Runtime;
    using PointerNotice = void (PointerTarget::*)(const PointerEvent&);

    void Step();
    /// Ends every press without a click, since its release would never arrive.
    void Cancel();

    void HandlePress(Vec2 screen, int id);
    void HandleMove(Vec2 screen, int id);
    void HandleRelease(int id, bool mayClick);
    void UpdateHover();
    void BeginDrag();
    Pointer* FindDown(int id);
    void Send(Node* node, PointerNotice notice) const;

    std::vector<Action> m_queue;
    std::vector<Pointer> m_pointers;
    std::string m_releasedLetters;

    static constexpr int kNobody = -1;
    int m_leader = kNobody;
    Vec2 m_position{-1, -1};
    Vec2 m_pressedAt{};
    bool m_dragging = false;
    Ref<Node> m_hovered;
    Ref<Node> m_pressed;
    Ref<Node> m_dragged;
    Ref<Node> m_selected;
    Ref<Node> m_clicked;
    std::vector<std::weak_ptr<const Mute>> m_mutes;
};

}  // namespace platform
