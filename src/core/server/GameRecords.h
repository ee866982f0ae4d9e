#pragma once

#include "frame/currency/Balances.h"
#include "frame/net/MsgAckRoot.h"
#include "platform/json/Record.h"

namespace Torvane::SDK {

/// How many ads of each format the client says it holds ready.
struct AdInfo {
    int interstitial = 1;
    int video = 1;
    int native = 1;
    LUMO_FIELDS(interstitial, video, native)
};

/// What some games add to their end call.
struct Exts {
    std::optional<std::string> ticket;
    int level = 0;
    int lasted = 0;
    std::optional<std::string> pieceId;
    std::optional<std::string> raffleId;
    float discount = 0;
    LUMO_FIELDS(ticket, level, lasted, pieceId, raffleId, discount)
};

/// The request that begins or ends a game.
struct ExcitationRewardReq {
    struct PropInfo {
        std::optional<std::string> productversionname;
        std::optional<std::string> productversioncode;
        /// The attribution channel.
        std::optional<std::string> qudao;
        LUMO_FIELDS(productversionname, productversioncode, qudao)
    };

    std::string game;
    AdInfo cached;
    PropInfo props;
    std::optional<Exts> exts;
    LUMO_FIELDS(game, cached, props, exts)
};

struct AdConfig {
    int video = 0;
    int interstitial = 0;
    int natives = 0;
    LUMO_FIELDS(video, interstitial, natives)
};

/// The server's ad counters.
struct AdsAll {
    std::optional<AdConfig> preload;
    std::optional<AdConfig> expectation;
    std::optional<AdConfig> reality;
    LUMO_FIELDS(preload, expectation, reality)
};

/// Both texts are JSON themselves; `action` holds the interstitial pacing.
struct ExtensionsJson {
    std::string action;
    std::string subAction;
    LUMO_FIELDS(action, subAction)
};

/// What the server says about one game.
struct Adv {
    std::optional<AdsAll> ads;
    /// The account after the call.
    std::optional<std::vector<Balances>> balances;
    int total = 0;
    int level = 0;
    int ttl = 0;
    /// The extra multiple on offer; 0 for none.
    float doubled = 0;
    /// Both in seconds.
    std::string begin_countdown;
    std::string play_countdown;
    std::optional<ExtensionsJson> extensions_json;
    /// An award that is fixed before the game is played.
    std::optional<Balances> pre_award;
    /// One object for each game code; null when the server sent none.
    platform::Json extensions;
    /// What this call granted.
    std::optional<std::vector<Balances>> rewards;
    std::optional<std::vector<Balances>> zhanghuyue;
    LUMO_FIELDS(ads, balances, total, level, ttl, doubled, begin_countdown, play_countdown, extensions_json, pre_award,
                extensions, rewards, zhanghuyue)

    /// Not on the wire: whether `balances` were stored when the reply came, in their place among the answers.
    bool stored = false;

    /// Null when nothing was granted.
    const Balances* FirstReward() const { return rewards && !rewards->empty() ? &rewards->front() : nullptr; }
};

struct ExcitationRewardData {
    std::string vid;
    std::optional<Adv> adv;
    LUMO_FIELDS(vid, adv)
};

struct ExcitationRewardRes : MsgAckRoot {
    std::optional<ExcitationRewardData> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)

    /// Null when the call failed or the reply has no game block.
    const Adv* GetAdv() const { return code == 0 && data && data->adv ? &*data->adv : nullptr; }
};

struct DoubledReq {
    std::string game;
    LUMO_FIELDS(game)
};

struct DoubledAwardInfo {
    std::optional<std::vector<Balances>> rewards;
    std::optional<std::vector<Balances>> balances;
    LUMO_FIELDS(rewards, balances)

    /// Null when nothing was granted.
    const Balances* FirstReward() const { return rewards && !rewards->empty() ? &rewards->front() : nullptr; }
};

struct DoubledRes : MsgAckRoot {
    std::optional<DoubledAwardInfo> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

/// The daily limits of a chest entrance, inside `Adv::extensions`.
struct BoxGameInfo {
    std::string game;
    int envelope = 0;
    /// Chests opened today, and allowed in a day.
    int dailyEnvelope = 0;
    int dailyEnvelopeMax = 0;
};

/// The seven-day sign-in, inside `Adv::extensions`.
struct CheckInfo {
    /// The day of the cycle, 1 to 7.
    int today = 0;
    /// 1 once today is claimed.
    int check = 0;
    /// One for each day.
    std::vector<Balances> awards;
    LUMO_FIELDS(today, check, awards)
};

struct GameConfigRequestBean {
    std::optional<std::string> productversionname;
    std::optional<std::string> qudao;
    std::optional<std::string> biz_codes;
    LUMO_FIELDS(productversionname, qudao, biz_codes)
};

/// One item of the remote configuration.
struct GameConfig {
    /// Its name, such as "RewardConfig".
    std::string id;
    platform::Json config;
    LUMO_FIELDS(id, config)
};

struct GameConfigList {
    std::vector<GameConfig> list;
    LUMO_FIELDS(list)
};

struct GameConfigResponse : MsgAckRoot {
    std::optional<GameConfigList> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

}  // namespace Torvane::SDK
