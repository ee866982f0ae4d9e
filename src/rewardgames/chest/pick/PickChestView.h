#pragma once

#include <array>

#include "rewardgames/chest/common/OnePlayView.h"

namespace platform {
class Image;
}

namespace Torvane::SDK {

class BoxButtonScale;
class TvCurrencyIconConfig;

/// Three shut chests, of which the player picks one. The first pick is final: only that chest can be tried again.
class PickChestView : public OnePlayView {
public:
    void Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp) override;
    using OnePlayView::Show;

protected:
    using OnePlayView::OnePlayView;

    void Awake() override;
    /// Gives the reward's icon its picture; `reward` is the first of the end's block.
    virtual void DressReward(TvCurrencyIconConfig& icon, const Balances& reward) const;
    /// After the reveal, and before the view closes.
    virtual void ShowResult(const Adv& adv) = 0;

private:
    static constexpr int kChests = 3;

    void OnBoxBtn_Click(BoxButtonScale* btn);
    void SetPlaying(bool playing) override;
    void OnWon(const Adv& adv) override;
    void ShowAnimation(BoxButtonScale* btn, const Adv& adv, platform::Action back);
    void PrepareOpenChest(const BoxButtonScale* btn, const Adv& adv);
    void Flourish();

    std::array<BoxButtonScale*, kChests> boxbtns{};
    std::array<platform::SpritePtr, kChests> openBoxs;
    platform::Node* mBoxRoot = nullptr;
    platform::Image* openBox = nullptr;
    TvCurrencyIconConfig* mReward = nullptr;
    platform::Node* mWinFlower = nullptr;
    platform::Node* m_pickHint = nullptr;
    platform::Node* m_retryHint = nullptr;
    BoxButtonScale* m_picked = nullptr;
};

}  // namespace Torvane::SDK
