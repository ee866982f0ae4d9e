/*
 * Opens the activity's window once its state has been fetched, and keeps the opener informed.
 * `Show` reports either a failure with its reason or the opening; `Close` reports the end to the
 * opener stored last.
 */
#include "cashout/pieces/TvFragmentController.h"

#include "cashout/pieces/DBActivity.h"
#include "cashout/pieces/DebrisDataManager.h"
#include "cashout/pieces/TvFragmentWebRequestManager.h"
#include "frame/events/GameEventManager.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

using namespace platform;

void TvFragmentView::Show() {
    GetNode()->GetBelow<DBActivity>()->ShowPanel();
}

TvFragmentController::TvFragmentController()
    : BaseController(ShortName<TvFragmentController>(), VPath::TvFragmentView) {}

void TvFragmentController::Show(const DelegatePtr& opener) {
    // The opener may be null, in which case a failure goes unreported.
    const auto fail = [opener](ResultType reason) {
        if (opener) opener->OnFailed(reason);
    };
    if (!TvFragmentWebRequestManager::CheckEntrance()) return fail(ResultType::ServerNo);

    // Stored after the entrance check, so a refused caller doesn't replace the one to be told of
    // the closing.
    viewDelegare = opener;
    // Holds its own copy of the opener, so the outcome reaches the caller who asked, even if a
    // later `Show` has replaced the stored one.
    const auto onFetched = Bind([this, opener, fail](bool success) {
        if (!success) return fail(ResultType::NetError);
        if (!OpenWindow()) return fail(ResultType::Unknown);
        mView->Show();
        if (opener) opener->OnShow();
    });
    TvFragmentWebRequestManager::Fragment(onFetched, true);
}

TvFragmentView* TvFragmentController::OpenWindow() {
    mView = BaseController::OpenWindow<TvFragmentView>();
    if (mView) mView->SetLayer(ViewLayer::Middle);
    return mView;
}

void TvFragmentController::Close() {
    GameEventManager::Dispatch(eventType::FragmentUpdate);
    BaseController::Close();
    // Comes last, when the window has been closed. The local copy keeps this call independent of a
    // new opener being stored meanwhile.
    if (const DelegatePtr opener = viewDelegare) opener->OnDestroy(DismissReason::UserClose);
}

}  // namespace Torvane::SDK
