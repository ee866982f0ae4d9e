/*
 * Names in one place the numbers and strings that separate parts of the game must agree on: screen
 * measures, event ids, and keys for ads, pages, sounds and tracking. Being `inline constexpr`,
 * they can be included widely and still have one definition.
 */
#pragma once

namespace Lumo::Const {

// At this scale the 750 by 1334 screen measures 7.5 by 13.34 world units.
inline constexpr int PixelsPerUnit = 100;
inline constexpr int ScreenWidth = 750;
inline constexpr int ScreenHeight = 1334;

// Ids count up from the base, so the two below are 1232 and 1233. A new event needs an offset of
// its own: listeners are filed by id, and one id accepts one list of argument types.
inline constexpr int Event_Base = 1231;
/// Carries the gauge's progress (float) and the link's colour.
inline constexpr int Event_LinkCount = Event_Base + 1;
inline constexpr int Event_Score = Event_Base + 2;

// These are plain pointers, so `==` compares addresses; compare the text through a string or
// string view.
inline constexpr const char* AD_GUN_VIDEO = "video_gun";
inline constexpr const char* AD_GUN_LEVEL_UP = "video_gun_upgrade";
inline constexpr const char* INS_NEXT = "ins_next";
inline constexpr const char* INS_POP_NOTHANKS = "ins_pop_no_thanks";
inline constexpr const char* INS_GUN_NOTHANKS = "ins_gun_no_thanks";
inline constexpr const char* INS_FREE_BUBBLE = "ins_freeBubble";

inline constexpr const char* privacyPolicyURL = "https://lumo.example/privacy-policy";
inline constexpr const char* userURL = "https://lumo.example/user-agreement";

inline constexpr const char* AUDIO_LINK = "audio/connect_piece";
inline constexpr const char* AUDIO_ELIMINATE = "audio/eliminate_piece";
inline constexpr const char* AUDIO_GUN_MOVE = "audio/banknote_gun";
inline constexpr const char* AUDIO_GUN_READY = "audio/gun_ready";
inline constexpr const char* AUDIO_LEVEL_SETTLE = "audio/game_settlement";
inline constexpr const char* AUDIO_DIAMOND = "audio/collect_Diamonds";
inline constexpr const char* AUDIO_OPEN_BOX = "audio/open_box";
inline constexpr const char* AUDIO_TAP = "audio/tap";
inline constexpr const char* AUDIO_CLICK = "audio/click_Button";
inline constexpr const char* AUDIO_CLICK_CLOSE = "audio/closse_Button";
inline constexpr const char* AUDIO_GUN_LEVEL_UP = "audio/gun_levelUp";
inline constexpr const char* AUDIO_SPEND_MONEY = "audio/spend_money";

inline constexpr const char* TRACK_game_play_clearUp = "game_play_clearUp";
inline constexpr const char* TRACK_play_connect_finish = "play_connect_finish";

}  // namespace Lumo::Const
