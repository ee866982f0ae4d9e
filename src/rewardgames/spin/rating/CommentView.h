#pragma once

#include <array>

#include "core/datasource/IDataSource.h"
#include "frame/view/BaseView.h"
#include "rewardgames/spin/rating/CommnetInfo.h"

namespace platform {
class Image;
}

namespace Torvane::SDK {

class CommentView final : public View::BaseView {
public:
    /// Keeps the banner hidden while the prompt is open. It comes back afterwards, unless its screen has closed.
    void ShowBanner(const DataSourcePtr& source);

protected:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    static constexpr int kStars = 5;

    void ShowStars(int count);
    void Choose(int stars);
    void Later();
    void Commit();
    /// False when the store cannot be opened.
    bool GoToStore();
    void ThankAndClose();
    void CloseView();

    std::array<platform::Image*, kStars> mStars{};
    platform::Image* mResult = nullptr;
    platform::Node* mCommitBtn = nullptr;

    CommnetInfo mInfo;
    DataSourcePtr dataSource;
    /// This view has hidden the banner.
    bool bannerIsShow = false;
    /// The player has rated and was sent to the store.
    bool isDone = false;
};

}  // namespace Torvane::SDK
