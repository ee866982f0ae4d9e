#pragma once

#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/storage/Prefs.h"

namespace Lumo {

/// The puzzle's stored settings and counters. Nothing is cached: every read and write goes to the settings store.
class GameArchive {
public:
    /// The level being played, in both modes. Raising it past MaxLevel raises that too.
    static int Level() { return Store().GetInt("LEVEL", 1); }
    static void SetLevel(int value);

    /// Levels up to it are open.
    static int MaxLevel() { return Store().GetInt("MAX_LEVEL", 1); }
    static void SetMaxLevel(int value) { Store().SetInt("MAX_LEVEL", value); }

    /// Chest rewards given up, counted from 1.
    static int PopNoCount() { return Store().GetInt("SDK_POP_GIVE_UP_COUNT", 1); }
    static void SetPopNoCount(int value) { Store().SetInt("SDK_POP_GIVE_UP_COUNT", value); }

    static bool AudioMute() { return Store().GetBool("KRP_AUDIO_MUTE", false); }
    static void SetAudioMute(bool value) { Store().SetBool("KRP_AUDIO_MUTE", value); }

    static bool VibrateMute() { return Store().GetBool("KRP_VIBRATE_MUTE", false); }
    static void SetVibrateMute(bool value) { Store().SetBool("KRP_VIBRATE_MUTE", value); }

    /// Counted from 1.
    static int ChestSettleCount() { return Store().GetInt("CHEST_SETTLE_COUNT", 1); }
    static void SetChestSettleCount(int value) { Store().SetInt("CHEST_SETTLE_COUNT", value); }

    /// True until the first board has opened.
    static bool FirstLaunch() { return Store().GetBool("FIRST_OPEN", true); }
    static void SetFirstLaunch(bool value) { Store().SetBool("FIRST_OPEN", value); }

    /// How often the chest bubble's guide is still to be shown.
    static int BubbleGuide() { return Store().GetInt("BUBBLE_GUIDE", 3); }
    static void SetBubbleGuide(int value) { Store().SetInt("BUBBLE_GUIDE", value); }

    /// Gun rewards given up, counted from 1.
    static int GunNoCount() { return Store().GetInt("GUN_GIVE_UP_COUNT", 1); }
    static void SetGunNoCount(int value) { Store().SetInt("GUN_GIVE_UP_COUNT", value); }

    /// True once the tutorial is done or switched off.
    static bool PlayGuide() { return Store().GetBool("PLAY_GUIDE", false); }
    static void SetPlayGuide(bool value) { Store().SetBool("PLAY_GUIDE", value); }

    static int GunLevel() { return Store().GetInt("GUN_LEVEL", 0); }
    static void SetGunLevel(int value) { Store().SetInt("GUN_LEVEL", value); }

    /// At the present GunLevel; each level has its own.
    static int GunExp() { return Store().GetInt(GunExpKey(), 0); }
    static void SetGunExp(int value) { Store().SetInt(GunExpKey(), value); }

    /// The owned skins' numbers as a JSON array.
    static std::string GunSkins() { return Store().GetString("GUN_SKINS"); }
    static void SetGunSkins(std::string_view value) { Store().SetString("GUN_SKINS", value); }

    /// The highest power ever reached.
    static int BestNumber() { return Store().GetInt("BEST_NUMBER", 1); }
    static void SetBestNumber(int value) { Store().SetInt("BEST_NUMBER", value); }

    /// The latest new best power, in whichever game it was reached.
    static int BestPowEachRound() { return Store().GetInt("BEST_POW_EACH_ROUND", 1); }
    static void SetBestPowEachRound(int value) { Store().SetInt("BEST_POW_EACH_ROUND", value); }

    /// The saved Endless board; see Grid.
    static std::string GameInfo() { return Store().GetString("GAME_INFO"); }
    static void SetGameInfo(std::string_view value) { Store().SetString("GAME_INFO", value); }

    static int SkinIndex() { return Store().GetInt("SKIN_INDEX", 0); }
    static void SetSkinIndex(int value) { Store().SetInt("SKIN_INDEX", value); }

    static int AdCount() { return Store().GetInt("AD_COUNT", 0); }
    static void SetAdCount(int value) { Store().SetInt("AD_COUNT", value); }

    static int LinkCount() { return Store().GetInt("LINK_COUNT", 0); }
    static void SetLinkCount(int value) { Store().SetInt("LINK_COUNT", value); }

    static int GunShotCount() { return Store().GetInt("GUN_SHOT_COUNT", 0); }
    static void SetGunShotCount(int value) { Store().SetInt("GUN_SHOT_COUNT", value); }

    /// Minutes left on the countdown of the levels.
    static int TimeRemain() { return Store().GetInt("TIME_REMAIN", 72 * 60); }
    static void SetTimeRemain(int value) { Store().SetInt("TIME_REMAIN", value); }

private:
    static platform::Prefs& Store() { return platform::ThePrefs(); }
    static std::string GunExpKey() { return "GUN_EXP" + std::to_string(GunLevel()); }
};

}  // namespace Lumo
