#pragma once

#include <deque>
#include <string>

#include "app/drive/Driver.h"

namespace simulation {

/// The latest things that were done to the app, each with its second of play.
class Diary {
public:
    /// `aloud` also prints each line as it is noted, so that they outlast a crash.
    Diary(const app::Driver& driver, bool aloud) : m_driver(driver), m_aloud(aloud) {}

    void Note(std::string_view what);
    std::string Latest() const;

private:
    const app::Driver& m_driver;
    bool m_aloud;
    std::deque<std::string> m_lines;
};

}  // namespace simulation
