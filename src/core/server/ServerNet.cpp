/*
 * Sends the sign-in, configuration and play requests, and applies what a reply changes before the
 * caller sees it. Where a reply has such effects, the caller's callback is wrapped in a lambda
 * that first keeps the token, stores balances or converts amounts, and then hands over the same
 * reply object. All forms of ending a game meet in PostEnd, which leaves the bookkeeping to
 * Settle; they differ in the request they build and in the Notice they choose. Doubling has its
 * own path through SettleDoubled, because its reply lists balances by asset type.
 */
#include "core/server/ServerNet.h"

#include "core/device/PhoneInfoWrapper.h"
#include "core/login/LoginUserInfo.h"
#include "core/server/Awards.h"
#include "core/server/LoginRecords.h"
#include "frame/log/TvDebug.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/web/Url.h"

// Signing in and playing. The account, social and statistics calls are in ServerNetAccount.cpp.
namespace Torvane::SDK {
namespace {

using platform::Call;
using platform::Json;

// Only the two sign-in calls here may be sent again after a failure. Beginning, ending and
// doubling go out once, so the caller hears of the first failure.
constexpr bool kRetry = true;
constexpr bool kNoRetry = false;

/// When an end call raises `AccountChange`, given that its reply has balances.
enum class Notice { Never, WithRewards, Always };

// Edits the reply in place, so the callback that runs afterwards reads the converted rewards.
// Without balances it returns at once: stored is not set, the rewards stay as the server sent
// them, and no event is raised even for Notice::Always.
void Settle(Adv& adv, Notice notice) {
    if (!adv.balances) return;
    StoreBalances(*adv.balances);
    adv.stored = true;
    LocalizeFirst(adv.rewards);
    // Comes after StoreBalances, so that a listener reading the account finds the new amounts.
    if (notice == Notice::Always || (notice == Notice::WithRewards && adv.rewards)) {
        LoginUserInfo::NoticeAccountChange();
    }
}

// Coins go to the GOLD account and cash to the account of the user's own currency; entries of
// another type are skipped. Unlike Settle, it raises the event whether or not there are rewards.
void SettleDoubled(DoubledAwardInfo& award) {
    if (!award.balances) return;
    for (const Balances& balance : *award.balances) {
        if (balance.zichanleixing == AssetType::kCoins) LoginUserInfo::SetAccount(eCurrency::GOLD, balance.total);
        if (balance.zichanleixing == AssetType::kCash)
            LoginUserInfo::SetAccount(LoginUserInfo::currency(), balance.total);
    }
    LocalizeFirst(award.rewards);
    LoginUserInfo::NoticeAccountChange();
}

// The reply is taken by non-const reference because Settle changes it. GetAdv guards the two
// dereferences that follow it.
void PostEnd(const Json& req, ServerNet::GameReply act, bool showloading, Notice notice) {
    const auto onReply = [act = std::move(act), notice](ExcitationRewardRes& reply) {
        if (reply.GetAdv()) Settle(*reply.data->adv, notice);
        Call(act, reply);
    };
    HttpProcess::Post<ExcitationRewardRes>("/game/event/end", req, onReply, kNoRetry, showloading);
}

/// `text` is JSON without its quotes and braces, so a piece between commas reads "key:value" or "outer:key:value".
int IntegerAfterKey(const std::string& text, std::string_view key) {
    // With the text "g1:envelope:3,dailyEnvelope:5" and the key "envelope", the first piece splits
    // into g1, envelope and 3; the match is at index 1 of 3 words, so the result is 3.
    for (const std::string& piece : platform::Split(text, ',')) {
        const std::vector<std::string> words = platform::Split(piece, ':');
        // Stops before the last word, which can only be a value. Writing i + 1 on the left also
        // avoids an unsigned underflow.
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            if (platform::TrimView(words[i]) != key) continue;
            // The first match ends the search. A key followed by more than one word holds a nested
            // object, and gives 0, as does a value that is no integer.
            return i + 2 == words.size() ? platform::ParseInt(words.back()).value_or(0) : 0;
        }
    }
    return 0;
}

}  // namespace

void ServerNet::LoginToVRX(const SendLoginVRX& req, Reply<LoginVRXResponse> act) {
    const auto onReply = [act = std::move(act)](const LoginVRXResponse& reply) {
        // Set before the callback runs, so that requests made from inside it already carry the
        // token.
        if (reply.code == 0 && reply.data) HttpProcess::SetToken(reply.data->access_token);
        Call(act, reply);
    };
    HttpProcess::Post<LoginVRXResponse>("/user/login", req, onReply, kRetry);
}

void ServerNet::LoginToAB(const SendLoginAB& req, Reply<LoginABResponse> act) {
    HttpProcess::Post<LoginABResponse>("/ab", req, std::move(act), kRetry);
}

void ServerNet::FetchGameConfig(const std::string& bizCodes, Outcome<std::vector<GameConfig>> completeAction) {
    const GameConfigRequestBean req{.productversionname = platform::TheEnvironment().appVersion,
                                    .qudao = PhoneInfoWrapper::afChannel().channel,
                                    .biz_codes = bizCodes};
    const auto onReply = [act = std::move(completeAction)](const GameConfigResponse& reply) {
        // A missing or empty list falls through to the failure below, where the callback gets
        // false and an empty vector. Only a reply with code 0 is logged as having no
        // configuration.
        if (reply.code == 0 && reply.data && !reply.data->list.empty()) return Call(act, true, reply.data->list);
        if (reply.code == 0) NXDebug::LogColored("未找到任何配置", "red");
        Call(act, false, std::vector<GameConfig>());
    };
    HttpProcess::Post<GameConfigResponse>("/game/config", req, onReply, kNoRetry);
}

ExcitationRewardReq::PropInfo ServerNet::GetPropInfo() {
    return {.productversionname = PhoneInfoWrapper::VersionName(),
            .productversioncode = PhoneInfoWrapper::VersionCode(),
            .qudao = PhoneInfoWrapper::afChannel().channel};
}

// The game code may be empty: FetchInviteList uses this for the properties alone.
ExcitationRewardReq ServerNet::CreateGameRequestBean(const std::string& gameCode, std::optional<Exts> exts) {
    return {.game = gameCode, .cached = {}, .props = GetPropInfo(), .exts = std::move(exts)};
}

void ServerNet::BeginGame(const std::string& gameCode, GameReply act, bool showloading) {
    const auto onReply = [act = std::move(act), gameCode](ExcitationRewardRes& reply) {
        // Depends on the code only, so play counts as begun even when the reply brings no adv.
        if (reply.code == MsgAckRoot::kSuccess) HttpProcess::BeganPlay(gameCode);
        if (reply.GetAdv() && reply.data->adv->pre_award) LocalizeCash(*reply.data->adv->pre_award);
        Call(act, reply);
    };
    HttpProcess::Post<ExcitationRewardRes>("/game/event/begin", CreateGameRequestBean(gameCode), onReply, kNoRetry,
                                           showloading);
}

// With notification set, the event still needs rewards in the reply; new balances alone are stored
// silently.
void ServerNet::DoSettle(const ExcitationRewardReq& req, GameReply act, bool showloading, bool notification) {
    PostEnd(platform::ToJson(req), std::move(act), showloading, notification ? Notice::WithRewards : Notice::Never);
}

void ServerNet::EndGame(const std::string& gameCode, GameReply act, bool showloading, bool notification) {
    DoSettle(CreateGameRequestBean(gameCode), std::move(act), showloading, notification);
}

void ServerNet::EndGame(const std::string& gameCode, const Exts& exts, GameReply act, bool showloading,
                        bool notification) {
    DoSettle(CreateGameRequestBean(gameCode, exts), std::move(act), showloading, notification);
}

void ServerNet::EndGame(const std::string& gameCode, int level, GameReply act, bool showloading) {
    Exts exts;
    exts.level = level;
    EndGame(gameCode, exts, std::move(act), showloading, true);
}

// Sends the caller's JSON as it is, so the game code and the properties that CreateGameRequestBean
// would fill in must already be there.
void ServerNet::EndGame(const Json& req, GameReply act, bool showloading) {
    PostEnd(req, std::move(act), showloading, Notice::Always);
}

void ServerNet::DoubleReward(const std::string& gameCode, Reply<DoubledRes> act, bool showloading) {
    const auto onReply = [act = std::move(act)](DoubledRes& reply) {
        if (reply.code == 0 && reply.data) SettleDoubled(*reply.data);
        Call(act, reply);
    };
    // Escaped so that a slash in the code cannot add a path segment. The body carries the code
    // unescaped.
    const std::string path = platform::Format("/game/{0}/doubled", platform::EscapePathSegment(gameCode));
    HttpProcess::Post<DoubledRes>(path, DoubledReq{gameCode}, onReply, kNoRetry, showloading);
}

// The outer key becomes the game. Once quotes and braces are gone, an object g1 holding envelope
// 2, dailyEnvelope 5 and dailyEnvelopeMax 10 reads
// "g1:envelope:2,dailyEnvelope:5,dailyEnvelopeMax:10", which gives g1, 2, 5 and 10. Text without a
// colon gives a default record, and a missing key gives 0.
BoxGameInfo ServerNet::StringToObject(std::string_view s) {
    std::string text(s);
    std::erase_if(text, [](char c) { return c == '"' || c == '{' || c == '}'; });
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return {};
    return {.game = platform::Trim(text.substr(0, colon)),
            .envelope = IntegerAfterKey(text, "envelope"),
            .dailyEnvelope = IntegerAfterKey(text, "dailyEnvelope"),
            .dailyEnvelopeMax = IntegerAfterKey(text, "dailyEnvelopeMax")};
}

}  // namespace Torvane::SDK
