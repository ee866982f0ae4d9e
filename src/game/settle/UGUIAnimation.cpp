/*
 * Steps through a list of sprites at a given rate and draws each on the node's image. Update
 * gathers time while IsPlaying is set, moves m_curFrame by one in the direction of Foward, and at
 * either end wraps round or stops and calls the completion action. The play methods only set that
 * state, so the next change of picture comes from Update.
 */
#include "game/settle/UGUIAnimation.h"

#include "platform/graphics/Image.h"
#include "platform/resources/Attributes.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Motion.h"
#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

using namespace platform;

void UGUIAnimation::Configure(const Attributes& attributes) {
    // Each present value serves as the default, so an attribute left out keeps the one from the
    // header.
    FPS = attributes.Number("fps", FPS);
    Foward = attributes.Flag("forward", Foward);
    AutoPlay = attributes.Flag("autoPlay", AutoPlay);
    Loop = attributes.Flag("loop", Loop);
    Snap = attributes.Flag("snap", Snap);
    for (const std::string& path : attributes.Words("frames")) {
        SpriteFrames.push_back(TheResources().LoadSprite(path));
        if (!SpriteFrames.back()) attributes.Fail("frames", "names a picture that does not exist");
    }
}

void UGUIAnimation::Awake() {
    if (AutoPlay) Play();
}

void UGUIAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty()) return;
    if (!Loop) Slot<Motion>().NoteOneShot();
    m_delta += TheClock().DeltaTime();
    // A step needs more than 1 / FPS seconds. At 5 FPS with frames of 0.15 s, the first gives 0.75
    // and waits, the second gives 1.5 and steps; the surplus is dropped, so a slow frame skips no
    // picture.
    if (m_delta * FPS <= 1) return;
    m_delta = 0;

    m_curFrame += Foward ? 1 : -1;
    if (m_curFrame < 0 || m_curFrame >= FrameCount()) {
        if (!Loop) {
            IsPlaying = false;
            // Playing has ended before the call, so an action that rewinds is not undone. It runs
            // from a copy because such an action replaces m_completeAction.
            return Call(Action(m_completeAction));
        }
        m_curFrame = m_curFrame < 0 ? FrameCount() - 1 : 0;
    }
    SetSprite(m_curFrame);
}

void UGUIAnimation::Play() {
    IsPlaying = true;
    Foward = true;
}

void UGUIAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
    // One past the end, so the first step lands on the last picture: with 4 pictures, 4 becomes 3.
    m_curFrame = FrameCount();
}

void UGUIAnimation::Stop() {
    m_curFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void UGUIAnimation::Rewind(Action action) {
    m_completeAction = std::move(action);
    // Stop comes first because it clears IsPlaying, which Play then sets again.
    Stop();
    Play();
}

void UGUIAnimation::SetSprite(int idx) {
    // Also covers an empty list, where Stop asks for picture 0. m_curFrame is left alone, so
    // playback goes on from its own position.
    if (idx < 0 || idx >= FrameCount()) return;
    Image* image = GetNode()->GetOrAdd<Image>();
    image->SetSprite(SpriteFrames[idx]);
    if (Snap) image->SetNativeSize();
}

}  // namespace SDKWrapper
