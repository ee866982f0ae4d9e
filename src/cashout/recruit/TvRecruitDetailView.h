#pragma once

#include <set>

#include "cashout/recruit/RecruitOutcome.h"
#include "core/server/SocialRecords.h"
#include "frame/view/BaseView.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

/// A partner's page. Its close button only hides it, so the same page serves the next partner.
class TvRecruitDetailView final : public View::BaseView {
public:
    /// The page appears with its picture. `act` hears of a join even after the page was closed.
    void OnClickItem(const std::string& game, const RecruitDetailData& detail, RecruitOutcome::Callback act);

protected:
    void Awake() override;

private:
    void OnPicture(const platform::SpritePtr& picture);
    /// Ends the current opening, if there is one, without a join.
    void Dismiss();
    void OnJoin();
    void OnJoinAnswered(const std::string& game, bool accepted);
    void ShowJoinState();

    platform::Text* mTopTxt = nullptr;
    platform::Text* mBottomTxt = nullptr;
    platform::Image* mRewardIcon = nullptr;
    platform::Button* mCloseBtn = nullptr;
    platform::Button* mJoinBtn = nullptr;

    RecruitDetailData mDetailData;
    std::string gameCode;
    RecruitOutcome::Callback back;
    /// Counts the openings; only the latest one's picture is shown.
    int m_opening = 0;
    /// The partners whose join is out.
    std::set<std::string> m_joining;
};

}  // namespace Torvane::SDK
