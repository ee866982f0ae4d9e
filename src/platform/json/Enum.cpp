/*
 * Reads the text of an enumeration's member list into name and value pairs, once in the
 * constructor, then answers lookups in both directions by linear search.
 */
#include "platform/json/Enum.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace platform {

EnumTable::EnumTable(std::string_view declaration) {
    for (const std::string& member : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(member, '=');
        std::string name = Trim(sides[0]);
        // A blank piece, as after a trailing comma, is no member.
        if (name.empty()) continue;
        // Counts as the language does: "Low = 300, Middle" gives Middle 301, and a first member
        // without a value gets 0.
        const std::optional<int> value = sides.size() > 1    ? ParseInt(sides[1])
                                         : m_members.empty() ? 0
                                                             : m_members.back().value + 1;
        if (!value) throw std::logic_error("The value of the enumeration member " + name + " is no integer literal");
        m_members.push_back({std::move(name), *value});
    }
}

EnumTable::~EnumTable() = default;

std::string EnumTable::NameOf(int value) const {
    // Of several members with one value, the first declared gives the name.
    const auto found = std::ranges::find(m_members, value, &Member::value);
    return found == m_members.end() ? NumberText(value) : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(m_members, name, &Member::name);
    return found == m_members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace platform
