#pragma once

#include "cashout/recruit/RecruitOutcome.h"
#include "core/server/SocialRecords.h"
#include "frame/interaction/Boundary.h"
#include "frame/view/BaseView.h"

namespace Torvane::SDK {

/// The layer of drifting partner icons. It closes with the last icon; partners still held back then wait for the next
/// sign-in.
class TvRecruitView final : public View::BaseView {
public:
    /// A partner that has its icon already keeps it.
    void SetData(const std::vector<RecruitData>& list);
    void OnClickItem(const std::string& gameCode, const RecruitDetailData& detail, RecruitOutcome::Callback act);

protected:
    void Configure(const platform::Attributes& attributes) override;
    void Awake() override;

private:
    void AddIcon(const RecruitData& entry);
    void OnAccountChange();
    void OnJoined(const std::string& gameCode);

    /// Margins from the screen's edges to the icons' centres, in design pixels.
    Boundary mBound;
    platform::Node* mItem = nullptr;
    /// Held back until a balance is high enough.
    std::vector<RecruitData> mList;
    std::vector<RecruitData> mShowList;
};

}  // namespace Torvane::SDK
