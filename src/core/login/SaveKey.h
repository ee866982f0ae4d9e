/*
 * Constants shared by the code that writes a setting and the code that reads it back, often in a
 * later launch; changing a text orphans the values already stored on devices.
 */
#pragma once

/// The SDK's keys in the settings store.
namespace Torvane::SDK::SaveKey {

inline constexpr char COMMENT[] = "comment";
inline constexpr char OFFLINE_TIME[] = "offlinetime";
inline constexpr char SCRATCH_PLAY_FIRST[] = "GameScratchPlayFirst";
inline constexpr char MULTIPLE_INS[] = "MultipleIns";
inline constexpr char HAS_SIGN_DAYS[] = "HAS_SIGN_DAYS";
inline constexpr char HAS_SIGN_TODAY[] = "HAS_SIGN_TODAY";
inline constexpr char NoviceFinish[] = "NoviceFinish";
inline constexpr char MDGFinish[] = "MDGFinish";
inline constexpr char AdSuccessTimes[] = "AdSuccessTimes";
// Seconds over all launches, stored as a float.
inline constexpr char GamePlayTime[] = "GamePlayTime";
inline constexpr char GameUploadMinute[] = "GameUploadMinute";

}  // namespace Torvane::SDK::SaveKey
