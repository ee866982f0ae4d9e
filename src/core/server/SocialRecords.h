#pragma once

#include "frame/net/MsgAckRoot.h"
#include "platform/json/Record.h"

// Inviting friends, and recruiting for partner games.
namespace Torvane::SDK {

struct InvitationBindRequestBean {
    /// The inviter's.
    std::string code;
    LUMO_FIELDS(code)
};

/// How far an invited user has come in one game.
struct InvitationTask {
    std::string game;
    std::string title;
    int levels = 0;
    int level = 0;
    LUMO_FIELDS(game, title, levels, level)
};

/// One invited user.
struct InvitationItem {
    std::string uid;
    std::string nickname;
    /// A picture's address.
    std::string avatar;
    int done = 0;
    std::vector<InvitationTask> games;
    LUMO_FIELDS(uid, nickname, avatar, done, games)
};

struct InvitationData {
    std::string vid;
    /// The invitations that make one reward.
    int targets = 0;
    int completed = 0;
    std::vector<InvitationItem> invited;
    /// The invitation withdrawals already made.
    int hasQiafan = 0;
    LUMO_FIELDS(vid, targets, completed, invited, hasQiafan)
};

struct InvitationResponse : MsgAckRoot {
    std::optional<InvitationData> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

/// Who may be shown a partner game.
struct RecruitLimitData {
    std::string countries;
    int active_days = 0;
    std::string coin_balance;
    std::string cash_balance;
    LUMO_FIELDS(countries, active_days, coin_balance, cash_balance)
};

/// One partner game.
struct RecruitData {
    std::string game;
    /// Picture addresses, separated by commas.
    std::string icon;
    std::optional<RecruitLimitData> condition;
    LUMO_FIELDS(game, icon, condition)
};

struct RecruitDataRes : MsgAckRoot {
    std::optional<std::vector<RecruitData>> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

struct RecruitDetailData {
    std::string img;
    std::string content_top;
    std::string content_bottom;
    std::string redirect_url;
    LUMO_FIELDS(img, content_top, content_bottom, redirect_url)
};

struct RecruitDetailRes : MsgAckRoot {
    std::optional<RecruitDetailData> data;
    LUMO_DERIVED_FIELDS(MsgAckRoot, data)
};

/// Reports that the user opened or joined a partner game.
struct RecruitPostReq {
    std::optional<std::string> game;
    /// An integer.
    std::optional<std::string> type;
    LUMO_FIELDS(game, type)
};

}  // namespace Torvane::SDK
