/*
 * Carries the non-template half of the mapping between C++ records and `Json`. A record hands its
 * fields to `FieldList::Add`, which names them from the macro's source text; `Write` and `Read`
 * then walk that list and call each field's type-erased functions. Scalars end up in `ReadScalar`,
 * where a value of the wrong kind is thrown by `detail::ThrowMismatch`. Two helpers bound what a
 * server sends, and one flattens an object into a query.
 */
#include "platform/json/Record.h"

#include <fmt/core.h>

#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"

namespace platform {
namespace {

std::string_view KindName(const Json& json) {
    // Indexed by the number of the kind, so the names must stand in the order of the enumeration.
    constexpr std::string_view kNames[] = {"null",   "a truth value", "an integer", "a number",
                                           "a text", "an array",      "an object"};
    return kNames[static_cast<int>(json.GetKind())];
}

template <class T>
T Require(std::optional<T> value, std::string_view expected, const Json& json) {
    if (!value) detail::ThrowMismatch(expected, json);
    return std::move(*value);
}

void ReadScalar(const Json& json, bool& value) {
    value = Require(json.AsBool(), "a truth value", json);
}

void ReadScalar(const Json& json, float& value) {
    value = Require(json.AsFloat(), "a number", json);
}

void ReadScalar(const Json& json, double& value) {
    value = Require(json.AsDouble(), "a number", json);
}

void ReadScalar(const Json& json, std::string& value) {
    value = Require(json.AsString(), "a text", json);
}

// Takes a value of any kind as it is, so this overload cannot fail.
void ReadScalar(const Json& json, Json& value) {
    value = json;
}

/// Takes one expression off a list of them; a comma inside parentheses does not end it.
std::string_view PopExpression(std::string_view& list) {
    std::size_t end = 0;
    // Parentheses are counted so that `id, platform::Named("default", isDefault)` gives two
    // expressions: the second comma is met at depth 1 and passed over.
    for (int depth = 0; end < list.size() && (list[end] != ',' || depth > 0); ++end) {
        depth += (list[end] == '(') - (list[end] == ')');
    }
    const std::string_view expression = list.substr(0, end);
    // The last expression has no comma after it, so the step is held to the length of the list.
    list.remove_prefix(std::min(end + 1, list.size()));
    return TrimView(expression);
}

}  // namespace

void BoundServerDocument(Json& document, std::string_view context) {
    document.KeepFirst(kMostServerItems, context,
                       [](std::string_view context, const std::string& where, std::size_t held) {
                           Log::Warning(fmt::format("{}: {} held {} items; the first {} are kept", context,
                                                    where.empty() ? "the whole" : where, held, kMostServerItems));
                       });
}

std::vector<std::string> SplitServerList(std::string_view text, char separator, std::size_t most,
                                         std::string_view context) {
    // The whole text is split before the cut, so the log can give the full number of parts.
    std::vector<std::string> parts = Split(text, separator);
    if (parts.size() <= most) return parts;
    Log::Warning(fmt::format("{} held {} items; the first {} are kept", context, parts.size(), most));
    parts.resize(most);
    return parts;
}

std::string ToQuery(const Json& object) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : object.Members()) {
        pairs.push_back(name + "=" + (value.IsBool() ? DefaultText(*value.AsBool()) : value.Text()));
    }
    return Join(pairs, "&");
}

FieldList::FieldList() = default;
FieldList::~FieldList() = default;

void FieldList::Add(std::string_view names, std::initializer_list<FieldRef> fields) {
    for (FieldRef field : fields) {
        // Popped even for a field that `Named` has already named, or the later names would slip by
        // one field.
        const std::string_view nameInCode = PopExpression(names);
        // The name is a view into `names`, not a copy, so that text must outlive the list; the
        // macros pass a string literal.
        if (field.name.empty()) field.name = nameInCode;
        m_fields.push_back(field);
    }
}

Json FieldList::Write() const {
    Json object = Json::Object();
    for (const FieldRef& field : m_fields) object.Set(field.name, field.write(field.address));
    return object;
}

// Members that match no field are ignored. A throw leaves the fields before the bad one already
// changed.
void FieldList::Read(const Json& json) const {
    if (!json.IsObject()) detail::ThrowMismatch("an object", json);
    for (const FieldRef& field : m_fields) {
        const Json* member = json.FindIgnoreCase(field.name);
        if (!member || member->IsNull()) continue;
        try {
            field.read(*member, field.address);
        } catch (const JsonError& error) {
            // Each level of nesting puts its field's name in front, so a bad `id` within `tier`
            // reads "tier: id: expected a text, found an array".
            throw JsonError(fmt::format("{}: {}", field.name, error.what()));
        }
    }
}

namespace detail {

void ThrowMismatch(std::string_view expected, const Json& found) {
    throw JsonError(fmt::format("expected {}, found {}", expected, KindName(found)));
}

const std::vector<Json>& ItemsOf(const Json& json) {
    if (!json.IsArray()) ThrowMismatch("an array", json);
    return json.Items();
}

const std::vector<Json::Member>& MembersOf(const Json& json) {
    if (!json.IsObject()) ThrowMismatch("an object", json);
    return json.Members();
}

// Yields the full 64 bits; the integer codec in the header checks the range of the narrower type.
std::int64_t IntegerOf(const Json& json) {
    return Require(json.AsInt64(), "an integer", json);
}

template <class T>
Json ScalarCodec<T>::Write(const T& value) {
    return value;
}

template <class T>
void ScalarCodec<T>::Read(const Json& json, T& value) {
    ReadScalar(json, value);
}

// The header only declares the bodies of `ScalarCodec`, so a type without a line here fails to
// link. A new scalar also needs a `ReadScalar` overload and a `JsonCodec` in the header.
template struct ScalarCodec<bool>;
template struct ScalarCodec<float>;
template struct ScalarCodec<double>;
template struct ScalarCodec<std::string>;
template struct ScalarCodec<Json>;

}  // namespace detail
}  // namespace platform
