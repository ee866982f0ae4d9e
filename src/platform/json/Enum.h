#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members have names at run time. A given value must be an integer literal.
///
///     LUMO_ENUM(ViewLayer, Low = 300, Middle = 500);
#define LUMO_ENUM(Name, ...) LUMO_DESCRIBED_ENUM([[maybe_unused]] inline, Name, #__VA_ARGS__, __VA_ARGS__)
/// The same inside a class.
#define LUMO_NESTED_ENUM(Name, ...) LUMO_DESCRIBED_ENUM(friend, Name, #__VA_ARGS__, __VA_ARGS__)

#define LUMO_DESCRIBED_ENUM(specifier, Name, text, ...)         \
    enum class Name { __VA_ARGS__ };                            \
    specifier const ::platform::EnumTable& DescribeEnum(Name) { \
        static const ::platform::EnumTable table(text);         \
        return table;                                           \
    }                                                           \
    static_assert(true)

namespace platform {

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);
    ~EnumTable();

    const std::vector<Member>& Members() const { return m_members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> m_members;
};

template <class E>
concept DescribedEnum = requires(E value) {
    DescribeEnum(value);
};

/// A value that is no member gives its number.
template <DescribedEnum E>
std::string NameOf(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

/// By exact member name.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In declaration order.
template <DescribedEnum E>
std::vector<E> MembersOf() {
    std::vector<E> members;
    for (const EnumTable::Member& member : DescribeEnum(E{}).Members()) members.push_back(static_cast<E>(member.value));
    return members;
}

}  // namespace platform
