#pragma once

#include "core/server/GameRecords.h"
#include "frame/view/BaseController.h"
#include "rewardgames/spin/rating/CommentView.h"

namespace Torvane::SDK {

class CommentModel final : public PublishedModel<CommentModel> {};

/// Asks a player who has just claimed cash to rate the app: three times at most, and never after a rating.
class CommentController final : public LayeredController<CommentView> {
public:
    CommentController();

    /// Opens the prompt if it is due after the claim of `adv`. The source names the banner that comes back after it.
    void CheckComment(const Adv& adv, const DataSourcePtr& dataSource);
};

}  // namespace Torvane::SDK
