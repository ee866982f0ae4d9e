/*
 * Shows a die either as a still picture or as a frame animation, with one of the two nodes active
 * at a time. A roll fills the animation with pictures of the chosen face and rewinds it. When it
 * ends, the number is stored, the still picture returns and the caller's action runs.
 */
#include "game/settle/DiceCtrl.h"

#include "game/settle/UGUIAnimation.h"
#include "platform/graphics/Image.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"

namespace SDKWrapper {

using namespace platform;

namespace {

constexpr int kFirstRollFrame = 41;
constexpr int kRestingFrame = 80;

SpritePtr Frame(int face, int frame) {
    return TheResources().LoadSprite(Format("Dice/{0}/Dice{0}_{1}", face, frame));
}

}  // namespace

void DiceCtrl::SetNumber(int number) {
    m_number = number;
    Find<Image>("m_numberImage")->SetSprite(Frame(number, kRestingFrame));
}

void DiceCtrl::RollNumber(int number, Action action) {
    ShowRolling(true);
    auto* animation = Find<UGUIAnimation>("m_animation");
    animation->SpriteFrames.clear();
    // Frames 41 to 80 are 40 pictures, and the last is also the resting one, so the change to the
    // still image does not jump.
    for (int i = kFirstRollFrame; i <= kRestingFrame; ++i) animation->SpriteFrames.push_back(Frame(number, i));
    animation->Rewind(Bind([this, number, action = std::move(action)] {
        // Stored before the action runs, so the action already reads the new face from
        // GetNumber().
        SetNumber(number);
        ShowRolling(false);
        Call(action);
    }));
}

void DiceCtrl::ShowRolling(bool rolling) {
    Find("m_animation")->SetActive(rolling);
    Find("m_numberImage")->SetActive(!rolling);
}

}  // namespace SDKWrapper
