/*
 * Swings the wheel's pointer. A trigger entry plays the sound and the sparks, flicks the pointer
 * to 10 degrees and lets it fall back to -1; Rest leans it to -10 over a second.
 */
#include "rewardgames/spin/wheel/GameWheelArraw.h"

#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "platform/graphics/Particles.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Collider.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kFlickAngle = 10;
constexpr float kReboundAngle = -1;
constexpr float kSwingSeconds = 0.2f;
constexpr float kRestAngle = -10;
constexpr float kRestSeconds = 1;

}  // namespace

void GameWheelArraw::Awake() {
    particleSystem = GetNode()->Child(0)->Get<Particles>();
    GetNode()->Get<Collider>()->onTriggerEnter.Add(this, &GameWheelArraw::Flick);
}

void GameWheelArraw::Flick() {
    TvAudio::Ins().PlayMusic(TvAudioRes::GameWheel());
    particleSystem->Play();

    // Pegs can follow each other faster than the 0.4 seconds of flick and rebound, so the swing
    // under way is killed before the next one takes the angle.
    KillTweens(GetNode());
    RotateTo(GetNode(), kFlickAngle, kSwingSeconds).Eased(Ease::OutQuart).OnComplete([node = GetNode()] {
        RotateTo(node, kReboundAngle, kSwingSeconds);
    });
}

void GameWheelArraw::Rest() {
    KillTweens(GetNode());
    RotateTo(GetNode(), kRestAngle, kRestSeconds);
}

}  // namespace Torvane::SDK
