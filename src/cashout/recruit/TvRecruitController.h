#pragma once

#include <functional>

#include "cashout/recruit/TvRecruitView.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class TvRecruitModel final : public BaseModel {};

/// Recruits players for partner games. Nothing opens it: it asks for the partners after each sign-in.
class TvRecruitController final : public LayeredController<TvRecruitView> {
public:
    TvRecruitController();

    /// `act` hears only of a success.
    static void SendGetList(std::function<void(const std::vector<RecruitData>&)> act);
    /// `act` is given the reply's code.
    static void SendRecruitResult(const std::string& game, int type, std::function<void(int)> act);

    /// Leads to the partner's page. `failed` is given the server's message, or none when the page ended without a join;
    /// a join that was refused may still be followed by `success`.
    void OnIconClick(const RecruitData& data, platform::Action success, std::function<void(const std::string&)> failed);

private:
    void OnLoginABServer();
};

}  // namespace Torvane::SDK
