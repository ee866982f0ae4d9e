#pragma once

#include "rewardgames/chest/pick/PickChestView.h"

namespace Torvane::SDK {

class OfflineGameView final : public PickChestView {
public:
    OfflineGameView() : PickChestView({.group = "offline", .tracksDeclineFirst = true}) {}

    void Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp) override;
    using PickChestView::Show;

private:
    void ShowResult(const Adv& adv) override;
};

}  // namespace Torvane::SDK
