/*
 * Switches the activity between an icon and a panel, with ShowView closing one as it shows the
 * other. A click on the icon goes through the current instance to ShowPanel, which fetches the
 * latest view data and hands it to ShowView.
 */
#include "cashout/pieces/DBActivity.h"

#include "cashout/pieces/DebrisDataManager.h"
#include "cashout/pieces/TvFragmentController.h"
#include "cashout/pieces/WinBigPrizesView.h"
#include "frame/view/Global.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

void IconView::_Init() {
    Find<Button>("m_Icon")->onClick.Add([] { DBActivity::ins()->ShowPanel(); });
}

DBActivity* DBActivity::ins() {
    return Slot<Ref<DBActivity>>();
}

void DBActivity::Awake() {
    Slot<Ref<DBActivity>>() = this;
    m_IconView = Find<IconView>("m_IconView");
    m_WinBigPrizesView = Find<WinBigPrizesView>("m_WinBigPrizesView");
}

void DBActivity::ShowView(ViewType viewType, const WinBigPrizesData* data) {
    if (viewType == ViewType::WinBigPrizesView) {
        m_IconView->_Close();
        m_WinBigPrizesView->_Show();
        // Comes after _Show because a view must have been shown before it is refreshed.
        if (data) m_WinBigPrizesView->_RefreshData(*data);
    } else if (viewType == ViewType::IconView) {
        m_IconView->_Show();
        m_WinBigPrizesView->_Close();
    }
}

void DBActivity::ShowPanel() {
    // If no state has come yet this passes null, and the panel still opens, after a toast.
    ShowView(ViewType::WinBigPrizesView, DebrisDataManager::ins().GetWinBigPrizesData(true));
}

void DBActivity::CloseAllView() {
    m_IconView->_Close();
    m_WinBigPrizesView->_Close();
    Global::GetController<TvFragmentController>().Close();
}

}  // namespace Torvane::SDK
