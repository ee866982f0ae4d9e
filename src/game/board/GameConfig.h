#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/draw/Sprite.h"
#include "platform/json/Record.h"

namespace Lumo {

/// A power that is drawn with a picture of its own and a crown.
struct DotSkin {
    int pow = 0;
    platform::SpritePtr skinSprite;
    platform::SpritePtr crownSprite;
    LUMO_FIELDS(pow, skinSprite, crownSprite)
};

/// For reference only: the board works a level's powers out from its number.
struct LevelInfo {
    int index = 0;
    int target = 0;
    int minPow = 0;
    int maxPow = 0;
    LUMO_FIELDS(index, target, minPow, maxPow)
};

/// The puzzle's settings asset.
struct GameConfig {
    /// Without the asset it is an empty one, which leaves the dots without colour.
    static GameConfig& Instance();

    /// From power 1 on, repeating.
    std::vector<platform::Color> dotColors;
    std::vector<LevelInfo> levelInfos;
    std::vector<DotSkin> dotSkins;
    platform::SpritePtr normalDot;
    /// The link length that fires the cash gun. The board rewrites it as a game goes on.
    float bigWinCount = 10;
    LUMO_FIELDS(dotColors, levelInfos, dotSkins, normalDot, bigWinCount)
};

}  // namespace Lumo
