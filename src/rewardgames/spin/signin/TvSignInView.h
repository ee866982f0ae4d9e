#pragma once

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// The game screen's button for the calendar. It shows until all seven days are claimed, and opens the calendar by
/// itself while today is not.
class TvSignInView final : public platform::Component {
    class Opening;

    void Awake() override;

    void OpenCalendar();
    void Register();
    void ShowButton(bool shown);
    void OnSignInComplete(bool signIn);
    void OnTodayFinish() { mPoint->SetActive(false); }

    platform::Node* mBtn = nullptr;
    platform::Node* mPoint = nullptr;
    std::shared_ptr<Opening> m_opening;
};

}  // namespace Torvane::SDK
