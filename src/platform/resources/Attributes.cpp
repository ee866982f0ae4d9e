/*
 * Turns the text attributes of a template's element into typed values and refuses what it cannot
 * understand. The typed getters go through `Read`, which marks the attribute as read; an absent
 * one gives the fallback or an empty result, a malformed one throws through `Fail`.
 * `RequireAllRead` must come after the getters, since it throws for an attribute that none of them
 * asked for. `EachChild` applies that whole cycle to each matching child.
 */
#include "platform/resources/Attributes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "platform/resources/Element.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// The number must fill the text: "12px" stops at the "p" and fails, as do an empty text, a leading
// blank and a value out of range.
template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

/// Each word of a value separated by blanks, in order, without copying it.
template <class Visit>
void EachWord(std::string_view value, Visit visit) {
    // For "4  8" the first word ends at 1 and the next begins at 3. Its end is `npos`, which
    // `substr` cuts to the text and which ends the search. A text of blanks alone visits nothing.
    for (auto begin = value.find_first_not_of(' '); begin != std::string_view::npos;) {
        const auto end = value.find(' ', begin);
        visit(value.substr(begin, end - begin));
        begin = value.find_first_not_of(' ', end);
    }
}

}  // namespace

// One flag for each attribute, at the same index as in the element.
Attributes::Attributes(const Element& element) : m_element(element), m_read(element.attributes.size()) {}

// Does not mark the attribute, so one that is only tested here still counts as unread.
bool Attributes::Has(std::string_view name) const {
    return m_element.Attribute(name) != nullptr;
}

std::string Attributes::String(std::string_view name, std::string_view fallback) const {
    const std::string* value = Read(name);
    return value ? *value : std::string(fallback);
}

bool Attributes::Flag(std::string_view name, bool fallback) const {
    // The position in the list is the answer, so "false" must come first. Any other word, such as
    // "yes", throws.
    return IndexAmong(name, {"false", "true"}, fallback ? 1 : 0) == 1;
}

int Attributes::Integer(std::string_view name, int fallback) const {
    const std::string* value = Read(name);
    // Parses into `fallback` itself, which therefore keeps its value when the attribute is absent.
    if (value && !ParseWhole(*value, fallback)) Fail(name, "is not a whole number");
    return fallback;
}

float Attributes::Number(std::string_view name, float fallback) const {
    const std::string* value = Read(name);
    if (value && !ParseWhole(*value, fallback)) Fail(name, "is not a number");
    return fallback;
}

// Read in place, since every node of a template has several.
Vec2 Attributes::Pair(std::string_view name, Vec2 fallback) const {
    const std::string* value = Read(name);
    if (!value) return fallback;
    std::array<float, 2> numbers{};
    std::size_t count = 0;
    EachWord(*value, [&](std::string_view word) {
        float number = 0;
        if (!ParseWhole(word, number)) Fail(name, "is not a list of numbers");
        if (count < numbers.size()) numbers[count] = number;
        // Counts on past the second number without storing it, so that the check below can refuse
        // a third.
        ++count;
    });
    if (count > numbers.size()) Fail(name, "takes one or two numbers");
    if (count == 0) return fallback;
    // A single number serves both axes: "8" gives 8 and 8, "8 4" gives 8 and 4.
    return {numbers.front(), numbers[count - 1]};
}

std::vector<float> Attributes::Numbers(std::string_view name) const {
    std::vector<float> numbers;
    const std::string* value = Read(name);
    if (!value) return numbers;
    EachWord(*value, [&](std::string_view word) {
        // Parses straight into the new element at the end of the vector.
        if (!ParseWhole(word, numbers.emplace_back())) Fail(name, "is not a list of numbers");
    });
    return numbers;
}

std::vector<std::string> Attributes::Words(std::string_view name) const {
    std::vector<std::string> words;
    const std::string* value = Read(name);
    if (value) EachWord(*value, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

Vec2 Attributes::Anchor(std::string_view name) const {
    // Three rows of three, from the bottom left.
    const int place = Choice(
        name, {"bottom-left", "bottom", "bottom-right", "left", "centre", "right", "top-left", "top", "top-right"}, 4);
    // The remainder is the column and the quotient the row, each halved to run from 0 to 1:
    // "right" is place 5, so column 2 and row 1 give (1, 0.5).
    return Vec2(place % 3, place / 3) / 2.f;
}

Rect Attributes::Insets(std::string_view name) const {
    const std::vector<float> m = Numbers(name);
    switch (m.size()) {
        case 0: return {};
        case 1:
        // With one number front and back are the same element, so it serves all four sides; "4 8"
        // puts 4 at left and right, 8 at top and bottom.
        case 2: return {{m.front(), m.back()}, {m.front(), m.back()}};
        // The text runs left, top, right, bottom, but the result pairs left with bottom and right
        // with top: "1 2 3 4" becomes {{1, 4}, {3, 2}}.
        case 4: return {{m[0], m[3]}, {m[2], m[1]}};
        default: Fail(name, "takes one number, two (x y) or four (left top right bottom)");
    }
}

Axes Attributes::AxesOf(std::string_view name, Axes fallback) const {
    return Choice(name, {"none", "x", "y", "all"}, fallback);
}

Color Attributes::Colour(std::string_view name, Color fallback) const {
    const std::string* value = Read(name);
    if (!value) return fallback;
    const auto color = Color::Parse(*value);
    if (!color) Fail(name, "is not a colour");
    return *color;
}

// Null means only that the attribute is absent; a path that loads nothing throws.
std::shared_ptr<const Sprite> Attributes::Picture(std::string_view name) const {
    const std::string* path = Read(name);
    if (!path) return nullptr;
    auto sprite = TheResources().LoadSprite(*path);
    if (!sprite) Fail(name, "names no picture");
    return sprite;
}

void Attributes::EachChild(std::string_view tag, const std::function<void(const Attributes&)>& read) const {
    for (const Element& child : m_element.children) {
        // Children with another tag are passed over without complaint.
        if (child.tag != tag) continue;
        // Lives only for this turn of the loop, so `read` must not keep a reference to it.
        const Attributes attributes(child);
        read(attributes);
        attributes.RequireAllRead();
    }
}

// Gives the origin, the tag and, where there is one, the node's name, as in "template menu:
// <button start>: ...".
void Attributes::Fail(std::string_view problem) const {
    const std::string* node = m_element.Attribute("name");
    throw std::runtime_error(
        fmt::format("template {}: <{}{}>: {}", m_element.origin, m_element.tag, node ? " " + *node : "", problem));
}

void Attributes::Fail(std::string_view name, std::string_view problem) const {
    const std::string* value = m_element.Attribute(name);
    Fail(fmt::format("{}=\"{}\" {}", name, value ? *value : "", problem));
}

void Attributes::RequireAllRead() const {
    const auto unread = std::find(m_read.begin(), m_read.end(), false);
    // Only the first unread attribute is reported; its place among the flags is its place in the
    // element.
    if (unread != m_read.end()) Fail(m_element.attributes[unread - m_read.begin()].first, "means nothing here");
}

// The first attribute of that name wins; a second one would stay unmarked and be reported by
// `RequireAllRead`.
const std::string* Attributes::Read(std::string_view name) const {
    for (std::size_t i = 0; i < m_read.size(); ++i) {
        if (m_element.attributes[i].first != name) continue;
        m_read[i] = true;
        return &m_element.attributes[i].second;
    }
    return nullptr;
}

// Words must match exactly, case included. The fallback is returned as given, without a check
// against the list.
int Attributes::IndexAmong(std::string_view name, std::initializer_list<std::string_view> names, int fallback) const {
    const std::string* value = Read(name);
    if (!value) return fallback;
    const auto* found = std::find(names.begin(), names.end(), *value);
    if (found != names.end()) return static_cast<int>(found - names.begin());

    std::string problem = "is none of:";
    // Lists every accepted word, so that the message itself shows what may be written.
    for (const std::string_view known : names) problem += fmt::format(" {}", known);
    Fail(name, problem);
}

}  // namespace platform
