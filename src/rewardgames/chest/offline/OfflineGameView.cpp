#include "rewardgames/chest/offline/OfflineGameView.h"

#include "frame/view/Global.h"
#include "rewardgames/chest/offline/OfflineGameController.h"

namespace Torvane::SDK {

void OfflineGameView::Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp) {
    if (viewImp) viewImp->OnShow();
    PickChestView::Show(adv, std::move(source), std::move(viewImp));
}

void OfflineGameView::ShowResult(const Adv& adv) {
    TrackResultShown();
    OpenResult(adv, [] { Global::GetController<OfflineGameController>().DoCompleteBack(); });
}

}  // namespace Torvane::SDK
