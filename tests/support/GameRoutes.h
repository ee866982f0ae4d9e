#pragma once

/// The calls that begin and end a reward game, which most tests script or count.
inline constexpr char kBegin[] = "/game/event/begin";
inline constexpr char kEnd[] = "/game/event/end";
