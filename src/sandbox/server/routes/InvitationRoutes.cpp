#include "sandbox/server/routes/InvitationRoutes.h"
#include "sandbox/server/Words.h"

#include <algorithm>

#include "sandbox/server/Call.h"

namespace sandbox {
namespace {

constexpr std::string_view kFirstLook = "invitation.firstLook";
constexpr std::string_view kReportedTasks = "invitation.reportedTasks";

/// A friend works through these in order, one level a step.
struct Task {
    const char* game;
    const char* title;
    int levels;
};
constexpr Task kTasks[] = {{"plumplum", "Open chests", 4}, {"plumplum__pass", "Pass levels", 2}};
constexpr int kStepsToComplete = kTasks[0].levels + kTasks[1].levels;

constexpr const char* kInventedNames[kFriendsPerReward] = {"Mira", "Tobin", "Sanna"};
/// Invented friends join one step apart, and each takes a step in this time.
constexpr std::int64_t kSecondsPerStep = kInventedFriendsSeconds / (kStepsToComplete + kFriendsPerReward);

struct Friend {
    std::string name;
    std::int64_t steps;
};

std::vector<Friend> FriendsOf(const Account& account) {
    std::vector<Friend> friends;
    if (const std::int64_t firstLook = account.Number(kFirstLook); firstLook != 0) {
        std::int64_t steps = (account.Now() - firstLook) / kSecondsPerStep;
        for (const char* name : kInventedNames) {
            if (--steps >= 0) friends.push_back({name, steps});
        }
    }
    for (const Account& invitee : account.Invitees()) {
        friends.push_back({invitee.UserKey(), invitee.Number(kReportedTasks)});
    }
    return friends;
}

Json FriendJson(const Call& call, const Friend& invited) {
    Json games = Json::Array();
    std::int64_t steps = invited.steps;
    for (const Task& task : kTasks) {
        const std::int64_t level = std::min<std::int64_t>(steps, task.levels);
        steps -= level;
        games.Push(Json::Object(
            {{"game", task.game}, {"title", Say(call, task.title)}, {"levels", task.levels}, {"level", level}}));
    }
    // The client counts `done` up from the games itself.
    return Json::Object(
        {{"uid", invited.name}, {"nickname", invited.name}, {"avatar", ""}, {"done", 0}, {"games", games}});
}

Json Progress(Call& call) {
    Account& account = *call.account;
    if (account.Number(kFirstLook) == 0) account.SetNumber(kFirstLook, call.now);
    Json invited = Json::Array();
    for (const Friend& each : FriendsOf(account)) invited.Push(FriendJson(call, each));
    return Json::Object({{"vid", "sandbox"},
                         {"targets", kFriendsPerReward},
                         {"completed", CompletedFriends(account)},
                         {"invited", invited},
                         {"hasQiafan", account.WithdrawalCount(WithdrawalKind::Invitation)}});
}

Json BindInviter(Call& call) {
    const std::string code = call.Text("code");
    if (code == call.account->InviteCode()) throw Refusal(ErrorCode::BadRequest, "this is the player's own code");
    call.account->SetInviter(code);
    return {};
}

Json ReportTask(Call& call) {
    call.account->Count(kReportedTasks);
    return {};
}

}  // namespace

int CompletedFriends(const Account& account) {
    const auto isDone = [](const Friend& each) { return each.steps >= kStepsToComplete; };
    return static_cast<int>(std::ranges::count_if(FriendsOf(account), isDone));
}

void AddInvitationRoutes(Catalog& catalog) {
    catalog.AddRoute({"POST", "/game/invitation", Progress});
    catalog.AddRoute({"PUT", "/game/invitation", BindInviter});
    catalog.AddRoute({"PUT", "/game/end/*", ReportTask});
}

}  // namespace sandbox
