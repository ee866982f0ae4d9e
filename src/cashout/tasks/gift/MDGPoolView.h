#pragma once

#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class MDGNumberScrollTool;

/// A window that shows the prize pool: the start window, the interim window or the task list.
class MDGPoolView : public View::BaseView {
public:
    void SetBonus(int num);
    /// Not on the start window, which has no such text.
    void SetContribution(float num);

protected:
    void Awake() override;

private:
    MDGNumberScrollTool* m_counter = nullptr;
};

/// What it is told while its window is closed is dropped.
template <class ViewType>
class MDGPoolController : public LayeredController<ViewType> {
public:
    explicit MDGPoolController(std::string path) : LayeredController<ViewType>(std::move(path), ViewLayer::Middle) {}

    void SetBonus(int num) {
        if (this->mView) this->mView->SetBonus(num);
    }

    void SetContribution(float num) {
        if (this->mView) this->mView->SetContribution(num);
    }
};

}  // namespace Torvane::SDK
