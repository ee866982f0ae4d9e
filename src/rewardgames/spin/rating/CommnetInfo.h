#pragma once

#include <string>

#include "platform/json/Record.h"

namespace Torvane::SDK {

/// What the player has answered to the rating prompt so far.
struct CommnetInfo {
    static constexpr int kMostPrompts = 3;

    /// A fresh record when none is stored or it cannot be read.
    static CommnetInfo Load();
    /// Counts one more answer, dated now in that pattern, and stores the record.
    void SaveAnswer(std::string_view datePattern);

    int DaysSinceAnswer() const;
    /// Tracks `event` followed by the number of this prompt, from 1.
    void TrackNumbered(const std::string& event) const;

    std::string date;
    /// The stars given; 0 until the player has rated.
    int result = 0;
    /// How many prompts were answered.
    int index = 0;
    LUMO_FIELDS(date, result, index)
};

}  // namespace Torvane::SDK
