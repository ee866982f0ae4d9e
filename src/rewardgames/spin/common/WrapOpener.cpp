/*
 * Wraps an opener in a delegate of its own whose destroy callback sorts closings by their reason.
 */
#include "rewardgames/spin/common/WrapOpener.h"

#include "core/ads/AdAdapter.h"
#include "frame/delegate/ForwardingDelegare.h"

namespace Torvane::SDK {

DelegatePtr WrapOpener(const DelegatePtr& opener) {
    auto wrapper = std::make_shared<View_ViewImp>(opener);
    // The captured pointer keeps the opener alive for as long as this callback exists.
    wrapper->AddDestroyBack([opener](DismissReason reason) {
        if (reason != DismissReason::DeveloperClose && reason != DismissReason::UserClose) return;
        opener->OnDestroy(reason);
        TvBannerWrapper::RemoveBanner();
    });
    return wrapper;
}

}  // namespace Torvane::SDK
