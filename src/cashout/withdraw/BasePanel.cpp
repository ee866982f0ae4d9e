/*
 * Gives the cash-out pages their common way to show, hide and go back. The delegate is optional
 * and hears of each change after the node has been switched.
 */
#include "cashout/withdraw/BasePanel.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

constexpr Vec2 kSlideFrom{0, -100};
constexpr float kSlideSeconds = 0.3f;

void BasePanel::Awake() {
    backObj = Find<Button>("**/backObj");
    backObj->onClick.Add(this, &BasePanel::Hide);
}

void BasePanel::Hide() {
    GetNode()->SetActive(false);
    if (pannelDelgate) pannelDelgate->DidHide();
}

void BasePanel::Show() {
    Node* panel = GetNode();
    panel->SetActive(true);
    // Ends a slide that is left from an earlier showing, which would otherwise pull the panel away
    // from its new start.
    KillTweens(panel);
    panel->SetAnchoredPosition(kSlideFrom);
    MoveAnchoredYTo(panel, 0, kSlideSeconds);
    if (pannelDelgate) pannelDelgate->DidShow();
}

}  // namespace Torvane::SDK
