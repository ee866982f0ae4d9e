#pragma once

#include "cashout/recruit/TvRecruitDetailView.h"
#include "frame/view/BaseController.h"
#include "frame/view/VPath.h"

namespace Torvane::SDK {

class TvRecruitDetailController final : public LayeredController<TvRecruitDetailView> {
public:
    TvRecruitDetailController() : LayeredController(VPath::TvRecruitDetailView, ViewLayer::Hight) {}
};

}  // namespace Torvane::SDK
