#pragma once

#include <string>

#include "platform/draw/Sprite.h"

// What the reward games hand to their views. None of it goes to the server.
namespace Torvane::SDK {

/// Marks what a widget can be filled with.
struct IData {};

/// One award of a reward popup.
struct AccountData : IData {
    std::string id;
    std::string proid;
    platform::SpritePtr img;
    /// The picture's address.
    std::string img_drs;
    /// The kind of award, such as "GOLD".
    std::string type;
    float count = 0;
};

/// A quota that is earned by watching ads.
struct AdInfoData {
    int adInterval = 0;
    int adCurrent = 0;
    int adLimit = 0;
};

struct WinData {
    /// The index of the prize in the prize list.
    int id = 0;
    float award = 0;
};

struct BaseData {
    int code = 0;
    std::string msg;
};

}  // namespace Torvane::SDK
