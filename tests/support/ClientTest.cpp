/*
 * Runs the client's login, events and settings against a sandbox server. The constructor equips
 * the device and connects, a sign-in then runs in two halves, and what the client uploaded is read
 * back from the server's records. Changing the connection restarts the client.
 */
#include "support/ClientTest.h"

#include "core/login/SDKLogin.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/storage/Prefs.h"

using namespace Torvane::SDK;

namespace {

constexpr std::size_t kEventNameColumn = 14;

// The server gets the test's own clock, so both read the same time.
sandbox::GameServer::Options OnClock(std::shared_ptr<const platform::WallClock> clock) {
    sandbox::GameServer::Options options;
    options.clock = std::move(clock);
    return options;
}

}  // namespace

ClientTest::ClientTest() : server(OnClock(wallClock)) {
    device.Equip(environment);
    // Stored before Connect, whose restart begins the client's run.
    platform::ThePrefs().SetString("UniqueData", R"({"GAID":"gaid-1","BID":"bid-1"})");
    Connect(server, web);
}

void ClientTest::Connect(const sandbox::GameServer& to, std::shared_ptr<platform::WebClient> client) {
    // Settings and web client are both replaced before the restart, so the new run starts with a
    // matching pair.
    environment.settings = to.ClientSettings().Dump();
    environment.web = std::move(client);
    Restart();
}

void ClientTest::BeginSignIn() {
    SDKLogin::Inst().InitAppsFlyer(nullptr);
    // Each result is appended, so a test can also see that the callback came more than once.
    SDKLogin::Inst().DoInit("", [this](const LoginBackData& result) { signIns.push_back(result); });
}

void ClientTest::SignIn() {
    BeginSignIn();
    // The second half: a test that only begins can hold this callback back or send another.
    SDKLogin::Inst().AppsFlyerCallBack(R"({"af_status":"Organic"})", "");
    Settle();
}

std::shared_ptr<std::vector<GameEventArgs>> ClientTest::Listen(eventType type) {
    auto heard = std::make_shared<std::vector<GameEventArgs>>();
    // The handler shares the list, so it stays valid even when the caller has let go of it.
    GameEventManager::AddEvent(type, [heard](const GameEventArgs& args) { heard->push_back(args); });
    return heard;
}

void ClientTest::ShowCashAs(const std::string& symbol, float exchangeRate) {
    TvCurrencyConfig& config = TvCurrencyConfig::Required();
    config.enableLocalization = true;
    // Changes the first localization only, and needs the list to hold one.
    config.currencyLocalizations.front().symbol = symbol;
    config.currencyLocalizations.front().exchangeRate = exchangeRate;
}

std::vector<std::vector<std::string>> ClientTest::Uploaded(std::string_view eventName) const {
    std::vector<std::vector<std::string>> rows;
    for (const sandbox::StatRecord& record : server.StatRecords()) {
        // The table is compared first, so the column is read only in rows of this table; a row too
        // short for it would throw.
        if (record.table == "ods_common_user_event_1" && record.fields.at(kEventNameColumn) == eventName) {
            rows.push_back(record.fields);
        }
    }
    return rows;
}

std::vector<std::vector<std::string>> ClientTest::UploadedUserInfo() const {
    std::vector<std::vector<std::string>> rows;
    for (const sandbox::StatRecord& record : server.StatRecords()) {
        if (record.table == "ods_common_user_base_info_1") rows.push_back(record.fields);
    }
    return rows;
}
