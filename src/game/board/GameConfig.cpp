/*
 * Hands out the one kept settings object, creating an empty one if none is there.
 */
#include "game/board/GameConfig.h"

#include "frame/settings/AssetUtils.h"

namespace Lumo {

GameConfig& GameConfig::Instance() {
    auto& asset = Torvane::SDK::AssetUtils::Kept<GameConfig>();
    if (!asset) asset = std::make_unique<GameConfig>();
    return *asset;
}

}  // namespace Lumo
