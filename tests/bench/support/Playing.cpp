/*
 * Brings the app to a fresh board without a window and then plays it frame by frame. A first,
 * shorter run leaves its data in a folder, a second driver launches from that folder, and
 * `MoveFinger` feeds it input. The web client is wrapped to add up what the server costs.
 */
#include "bench/support/Playing.h"

#include "bench/support/Figures.h"
#include "platform/input/Input.h"
#include "platform/input/Probe.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace bench {
namespace {

using namespace platform;
using app::Bot;

constexpr std::int64_t kJanuaryNoon = 1'768'478'400'000;
constexpr std::int64_t kVisitAgoMilliseconds = 20'000;
constexpr int kLongestLink = 6;
constexpr double kLaunchSeconds = 10;

/// The driver's server answers within `Send`.
class TimedWebClient final : public WebClient {
public:
    TimedWebClient(std::shared_ptr<WebClient> inner, std::shared_ptr<double> milliseconds)
        : m_inner(std::move(inner)), m_milliseconds(std::move(milliseconds)) {}

    Id Send(WebRequest request, Done done) override {
        const CpuTimer timer;
        // The inner client's id is handed on unchanged, so `Abort` can pass it straight back.
        const Id id = m_inner->Send(std::move(request), std::move(done));
        *m_milliseconds += timer.Milliseconds();
        return id;
    }
    void Abort(Id id) override { m_inner->Abort(id); }
    void Poll() override { m_inner->Poll(); }
    bool Reachable() const override { return m_inner->Reachable(); }
    std::size_t Pending() const override { return m_inner->Pending(); }

private:
    std::shared_ptr<WebClient> m_inner;
    std::shared_ptr<double> m_milliseconds;
};

}  // namespace

ReturningPlayer::ReturningPlayer(std::int64_t utcMilliseconds) {
    ReplaceFile(DataDir() / Prefs::kFileName, R"({"PLAY_GUIDE": 1})");
    // The visit waits 10 + 1 + 1 = 12 seconds in all, which fits into the 20 by which it starts
    // early.
    app::Driver driver({.dataDir = DataDir(), .settings = Settings()}, utcMilliseconds - kVisitAgoMilliseconds);
    driver.Launch();
    driver.Wait(kLaunchSeconds);
    // The launch may have opened the sign-in already; it is opened by hand only if not.
    if (!Probe::Find("GameSignInView")) driver.Open("SignIn");
    driver.Wait(1);
    driver.Tap("getBtn");
    driver.Wait(1);
    driver.Quit();
}

Json ReturningPlayer::Settings() {
    const Json off = Json::Object({{"appReview", false}, {"novice", false}, {"threeDay", false}});
    return Json::Object({{"SDKConfigSetting", off}});
}

// The order of the bases matters: the earlier visit has to be over and its folder filled before
// the second driver is built on it.
Playing::Playing()
    : ReturningPlayer(kJanuaryNoon), Driver({.dataDir = DataDir(), .settings = Settings()}, kJanuaryNoon) {
    GetEnvironment().web = std::make_shared<TimedWebClient>(GetEnvironment().web, m_serverMilliseconds);
    Server().SetConfigValue("RewardConfig.functionOpenConfig", nullptr);
    Server().SetConfigValue("RewardConfig.sdkConfig", nullptr);
}

void Playing::LaunchToBoard() {
    Launch();
    Wait(kLaunchSeconds);
    // An empty string means that the board is fit to play.
    if (const std::string flaw = Bot::BoardFlaw(); !flaw.empty()) throw std::runtime_error("on the board, " + flaw);
}

void Playing::MoveFinger() {
    const std::size_t step = m_frame++ % kFramesPerLink;
    if (step == 0) m_path = m_bot.FindLink(kLongestLink);
    // Comes before any access to the path, so an empty one just releases. A link of four dots is
    // pressed at step 0, moved at 1 to 3 and released at 4; steps 5 to 59 do nothing.
    if (step == m_path.size()) {
        TheInput().Release();
    } else if (step == 0) {
        TheInput().Press(Bot::Aim(m_path[step]));
    } else if (step < m_path.size()) {
        TheInput().Move(Bot::Aim(m_path[step]));
    }
}

}  // namespace bench
