/*
 * Keeps a rolling log of the last 60 lines, each stamped with the driver's stepped seconds; a line
 * is printed, if wanted, before the oldest is dropped.
 */
#include "simulation/Diary.h"

#include <fmt/core.h>

namespace simulation {
namespace {

constexpr std::size_t kLinesKept = 60;

}  // namespace

void Diary::Note(std::string_view what) {
    m_lines.push_back(fmt::format("{:9.2f} {}\n", m_driver.SecondsStepped(), what));
    if (m_aloud) fmt::print(stderr, "{}", m_lines.back());
    if (m_lines.size() > kLinesKept) m_lines.pop_front();
}

std::string Diary::Latest() const {
    std::string text;
    for (const std::string& line : m_lines) text += line;
    return text;
}

}  // namespace simulation
