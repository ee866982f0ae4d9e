#pragma once

#include "platform/json/Record.h"

namespace Torvane::SDK {

/// One batch for "/stat".
struct Send_BI_Data {
    std::string db = "ods_common";
    /// The table and its version.
    std::string tb;
    int version = 0;
    /// Records joined by U+0002, their fields by U+0001.
    std::string logs;
    LUMO_FIELDS(db, tb, version, logs)
};

struct StatisticsData {
    /// 1 for the format of the ad, 0 for the other.
    int video = 0;
    int interstitial = 0;
    /// 0 the show failed, 1 shown and closed, 2 clicked.
    int type = 0;
    LUMO_FIELDS(video, interstitial, type)
};

struct SendStatisticsData {
    std::string game;
    StatisticsData statistics;
    LUMO_FIELDS(game, statistics)
};

/// What "app_exit" tells of a visit, in UTC milliseconds since 1970.
struct event_info {
    std::string departure_time;
    std::string entry_time;
    LUMO_FIELDS(departure_time, entry_time)
};

}  // namespace Torvane::SDK
