#pragma once

#include "frame/delegate/ViewDelegare.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

/// The activity's window: a shell around `DBActivity`.
class TvFragmentView final : public View::BaseView {
public:
    void Show() override;
};

class TvFragmentController final : public BaseController {
public:
    TvFragmentController();

    /// Opens once the server has told the activity's state.
    void Show(const DelegatePtr& opener);
    TvFragmentView* OpenWindow() override;
    void Close() override;

private:
    platform::Ref<TvFragmentView> mView;
    DelegatePtr viewDelegare;
};

}  // namespace Torvane::SDK
