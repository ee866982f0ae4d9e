#pragma once

#include <map>

#include "platform/draw/Sprite.h"
#include "platform/tween/Tween.h"
#include "rewardgames/spin/common/SpinnerView.h"

namespace Torvane::SDK {

class GameWheelArraw;
class GameWheelItem;

/// The wheel's payload in `Adv::extensions`.
struct RouletteInfo {
    /// In the order of the segments; each has an id of its own.
    std::vector<Balances> rewards;
    LUMO_FIELDS(rewards)
};

class GameWheelView final : public SpinnerView {
public:
    void SpinBegin() override;
    /// Runs out onto the segment of that id in about `duration` seconds, and settles the play with `outcome`.
    void DOSpin(const std::string& id, float duration, const Adv& outcome);

private:
    void Awake() override;
    void Update() override;
    void Present(Adv block) override;

    void BuildWheel(std::vector<Balances> prizes);
    /// A won prize that is past the segments shown takes the last one's place, so that the wheel can stop on it.
    void ShowInPlaceOfTheLast(const std::string& id);
    /// Clockwise, from the wheel's angle within one turn.
    platform::Tween TurnWheelTo(float degrees, float seconds);
    void OnSettled(const Adv& outcome, double secondsSpun);
    void OnStopped(GameWheelItem* winner, const Adv& outcome);
    void Award(GameWheelItem* winner, const Adv& outcome);

    platform::Node* turnTable = nullptr;
    std::map<std::string, platform::Ref<GameWheelItem>> mItemDic;
    /// The prizes of the wheel that no segment shows.
    std::vector<Balances> m_pastTheCap;
    GameWheelArraw* zhizhen = nullptr;
    platform::Tween m_loop;

    platform::Image* guang = nullptr;
    platform::SpritePtr dengguang1;
    platform::SpritePtr dengguang2;
    /// The lights blink, and have for `offset` seconds.
    bool beginSpin = false;
    float offset = 0;
};

}  // namespace Torvane::SDK
