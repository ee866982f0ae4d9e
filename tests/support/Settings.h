#pragma once

#include <string>

#include "platform/json/Json.h"

/// Replaces one member of one asset in the JSON text that an environment holds as its settings.
inline void ReplaceSetting(std::string& settings, const std::string& asset, const std::string& member,
                           platform::Json value) {
    platform::Json assets = platform::Json::Parse(settings).value();
    platform::Json members = assets[asset];
    settings = assets.Set(asset, members.Set(member, std::move(value))).Dump();
}
