/*
 * Holds the placement texts as constants, in groups of four per game: a video, a doubled video, an
 * interstitial and a banner. These are the same four kinds of id that AdAdapter asks of a data
 * source. The constants are inline, so every source file that includes them shares one definition.
 * They are character arrays, so comparing one with another by == compares addresses; compare them
 * as std::string or std::string_view instead.
 */
#pragma once

/// The reward games' ad placements. The statistics know them by these texts, so their spelling must stay.
namespace Torvane::SDK::AdScene {

// This group mixes upper and lower case in its names, while the later groups are all upper case.
// The texts themselves are lower case throughout, and only they reach the statistics, so a
// constant can be renamed without effect there but a text cannot.
inline constexpr char BUBBLE_Video[] = "bubble_video";
// A text of its own, so that videos watched to double a reward are counted apart from the ordinary
// ones.
inline constexpr char BUBBLE_DOUBLE[] = "bubble_double";
inline constexpr char BUBBLE_INS[] = "bubble_ins";
inline constexpr char BUBBLE_Banner[] = "bubble_banner";

inline constexpr char FLOAT_VIDEO[] = "float_video";
inline constexpr char FLOAT_DOUBLE[] = "float_double";
inline constexpr char FLOAT_INS[] = "float_ins";
inline constexpr char FLOAT_BANNER[] = "float_banner";

inline constexpr char AUTO_VIDEO[] = "auto_video";
inline constexpr char AUTO_DOUBLE[] = "auto_double";
inline constexpr char AUTO_INS[] = "auto_ins";
inline constexpr char AUTO_BANNER[] = "auto_banner";

inline constexpr char SCRATCH_VIDEO[] = "scratch_video";
inline constexpr char SCRATCH_DOUBLE[] = "scratch_double";
inline constexpr char SCRATCH_INS[] = "scratch_ins";
inline constexpr char SCRATCH_BANNER[] = "scratch_banner";

inline constexpr char TURNTABLE_VIDEO[] = "turntable_video";
inline constexpr char TURNTABLE_DOUBLE[] = "turntable_double";
inline constexpr char TURNTABLE_INS[] = "turntable_ins";
inline constexpr char TURNTABLE_BANNER[] = "truntable_banner";

inline constexpr char SLOT_VIDEO[] = "slot_video";
inline constexpr char SLOT_DOUBLE[] = "slot_double";
inline constexpr char SLOT_INS[] = "slot_ins";
inline constexpr char SLOT_BANNER[] = "slot_banner";

inline constexpr char ACHIEVE_VIDEO[] = "achieve_video";
inline constexpr char ACHIEVE_DOUBLE[] = "achieve_double";
inline constexpr char ACHIEVE_INS[] = "achieve_ins";
inline constexpr char ACHIEVE_BANNER[] = "achieve_banner";

inline constexpr char CHECKIN_VIDEO[] = "checkin_video";
inline constexpr char CHECKIN_DOUBLE[] = "checkin_double";
inline constexpr char CHECKIN_INS[] = "checkin_ins";
inline constexpr char CHECKIN_BANNER[] = "checkin_banner";

inline constexpr char PICKONE_VIDEO[] = "pickone_video";
inline constexpr char PICKONE_DOUBLE[] = "pickone_double";
inline constexpr char PICKONE_INS[] = "pickone_ins";
inline constexpr char PICKONE_BANNER[] = "pickone_banner";

inline constexpr char CARD_VIDEO[] = "card_video";
inline constexpr char CARD_DOUBLE[] = "card_double";
inline constexpr char CARD_INS[] = "card_ins";
inline constexpr char CARD_BANNER[] = "card_banner";

inline constexpr char OFFLINE_VIDEO[] = "offline_video";
inline constexpr char OFFLINE_DOUBLE[] = "offline_double";
inline constexpr char OFFLINE_INS[] = "offline_ins";
inline constexpr char OFFLINE_BANNER[] = "offline_banner";

inline constexpr char PASS_VIDEO[] = "pass_video";
inline constexpr char PASS_DOUBLE[] = "pass_double";
inline constexpr char PASS_INS[] = "pass_ins";
inline constexpr char PASS_BANNER[] = "pass_banner";

// Separate from the turntable and slot groups, so figures for these placements do not mix with
// theirs. A further group needs texts that no other group uses.
inline constexpr char SPIN_VIDEO[] = "spin_video";
inline constexpr char SPIN_DOUBLE[] = "spin_double";
inline constexpr char SPIN_INS[] = "spin_ins";
inline constexpr char SPIN_BANNER[] = "spin_banner";

}  // namespace Torvane::SDK::AdScene
