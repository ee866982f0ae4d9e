#pragma once

#include "rewardgames/chest/common/OnePlayView.h"

namespace Torvane::SDK {

/// One card, face down. Its prize goes straight to the result dialog.
class CardGameView final : public OnePlayView {
public:
    CardGameView() : OnePlayView({.group = "card", .endFailure = "网络错误"}) {}

    void Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp) override;
    using OnePlayView::Show;

private:
    void Awake() override;
    void OnOpenBtn_Click() { Play(); }
    void OnWon(const Adv& adv) override;

    platform::Button* mBoxBtn = nullptr;
    platform::Button* mOpenBtn = nullptr;
};

}  // namespace Torvane::SDK
