#pragma once

#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
}

namespace SDKWrapper {

/// One flying icon. Its points are in world units.
class RewardConllectItem : public platform::Component {
public:
    using Completed = std::function<void(RewardConllectItem*)>;

    /// Bursts out of `from`, rests a moment and flies off: 0.9 seconds after the delay.
    void PlayRandom(platform::SpritePtr sprite, platform::Vec2 from, platform::Vec2 to, float delay,
                    Completed completedAction);
    /// Flies for a second, shrinking and fading. It starts at once, whatever the delay.
    void PlaySingle(platform::SpritePtr sprite, platform::Vec2 from, platform::Vec2 to, float delay,
                    Completed completedAction);
    /// Drifts over for ten seconds.
    void Play(platform::Vec2 from, platform::Vec2 to, float delay, Completed completedAction);

private:
    platform::Image* GetImage() const;
    void EndWith(const platform::Tween& flight, Completed completedAction);
};

}  // namespace SDKWrapper
