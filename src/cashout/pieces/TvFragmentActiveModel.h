#pragma once

#include "platform/json/Record.h"

namespace Torvane::SDK {

/// The types of reward.
struct DebrisConfig {
    static constexpr char kCoins[] = "GOLD";
    static constexpr char kCash[] = "USD";
    static constexpr char kProp[] = "PROPERTY";
    static constexpr char kPiece[] = "MATERIAL";
    /// One of the others, decided by the server when it settles.
    static constexpr char kSurprise[] = "RANDOM";
};

struct CampaignStatus {
    static constexpr int kNotStarted = 0;
    static constexpr int kRunning = 1;
    static constexpr int kExpired = 2;
};

struct TvFragmentRewardModel {
    std::string id;
    std::string type;
    std::string title;
    /// A picture's address.
    std::string icon;
    LUMO_FIELDS(id, type, title, icon)
};

/// One way of earning pieces.
struct TvFragmentModuleModel {
    /// The cooldown after each play, in seconds.
    int interval = 0;
    /// Plays used, and plays allowed.
    int level = 0;
    int levels = 0;
    std::vector<TvFragmentRewardModel> pieces;
    LUMO_FIELDS(interval, level, levels, pieces)
};

/// A prize.
struct TvFragmentModel {
    std::string type;
    std::string id;
    std::string title;
    std::string icon;
    /// Pieces needed, and pieces collected.
    int target = 0;
    int taked = 0;
    LUMO_FIELDS(type, id, title, icon, target, taked)
};

/// The whole activity, as the server keeps it.
struct TvFragmentActiveModel {
    std::string begin;
    std::string finish;
    int status = CampaignStatus::kNotStarted;
    /// The bubbles.
    std::optional<TvFragmentModuleModel> plumplums;
    std::optional<TvFragmentModuleModel> spins;
    std::optional<std::vector<TvFragmentModel>> pieces;
    /// What the last settle granted, and how much of it.
    TvFragmentRewardModel reward;
    float awardAmount = 0;
    LUMO_FIELDS(begin, finish, status, plumplums, spins, pieces, reward, awardAmount)
};

}  // namespace Torvane::SDK
