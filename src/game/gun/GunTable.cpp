/*
 * Finds the entries for the gun's stored level in the remote table, reading the config and the
 * level afresh on each call.
 */
#include "game/gun/GunTable.h"

#include "game/config/SDKMgr.h"
#include "game/save/GameArchive.h"

namespace SDKWrapper::GunTable {
namespace {

// A single entry with exp of 0 or less rules out the whole table.
std::span<const GunLevelConfig> Levels() {
    const auto& config = SDKMgr::rewardConfig();
    const auto usable = [](const GunLevelConfig& level) { return level.exp > 0; };
    if (!config || !std::ranges::all_of(config->gunLevelConfigs, usable)) return {};
    return config->gunLevelConfigs;
}

std::size_t Reached() {
    // With five entries, level 7 counts as 5, which keeps the subspan in Ahead within range.
    return std::min<std::size_t>(std::max(0, Lumo::GameArchive::GunLevel()), Levels().size());
}

}  // namespace

const GunLevelConfig* Current() {
    return Reached() > 0 ? &Levels()[Reached() - 1] : nullptr;
}

int CurrentSkin() {
    return Current() ? Current()->skin : 1;
}

std::span<const GunLevelConfig> Ahead() {
    return Levels().subspan(Reached());
}

const GunLevelConfig* Next() {
    return Ahead().empty() ? nullptr : &Ahead().front();
}

}  // namespace SDKWrapper::GunTable
