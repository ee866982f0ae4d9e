#pragma once

#include "game/adapter/ViewStatus.h"
#include "game/viewkit/BaseView.h"
#include "platform/tween/Tween.h"

namespace Lumo {

/// Covers the screen while the SDK signs in and the remote configuration arrives. Its steps are only for show.
class LoadingView final : public SDKWrapper::BaseView<LoadingView> {
public:
    /// The callback hears `destroy` when the view closes, however the sign-in and the fetch ended.
    static void Show(SDKWrapper::OnStatusChanged onStatusChanged);

    void BeginLoading(SDKWrapper::OnStatusChanged onStatusChanged);

private:
    void Start() override { RunStep(); }

    void RunStep();
    void OnSdkStarted();
    void Finish();
    void ShowProgress(float percent);

    SDKWrapper::OnStatusChanged m_onStatusChanged;
    platform::Tween m_step;
    float m_progress = 0;
    bool m_keepGoing = true;
    std::size_t m_index = 0;
};

}  // namespace Lumo
