#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json/Enum.h"
#include "platform/json/Json.h"

/// Lists a record's fields, in the order they are written. The list drives `ToJson`, `FromJson` and `ToQuery`.
///
///     struct Tier {
///         std::optional<std::string> id;  // null while unset
///         bool isDefault = false;
///         LUMO_FIELDS(id, platform::Named("default", isDefault))
///     };
///
/// A field is a text, truth value, number, enumeration, `Json`, record, or an optional, shared pointer, vector or map
/// of those. Any other type becomes one by specialising `JsonCodec`.
#define LUMO_FIELDS(...)                                \
    template <class LumoFieldList>                      \
    void ListFields(LumoFieldList& lumoFieldList) {     \
        lumoFieldList.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }

/// For a record that derives from another; the fields of `Base` come first.
#define LUMO_DERIVED_FIELDS(Base, ...)                  \
    template <class LumoFieldList>                      \
    void ListFields(LumoFieldList& lumoFieldList) {     \
        Base::ListFields(lumoFieldList);                \
        lumoFieldList.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }

namespace platform {

/// A document does not fit the type it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `static Json Write(const T&)` and `static void Read(const Json&, T&)`. `Read` is never given null, and throws
/// `JsonError`.
template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

/// Reads over `value`, so what the document lacks or holds as null stays as it was. Throws `JsonError`.
template <class T>
void ReadJson(const Json& json, T& value) {
    if (!json.IsNull()) JsonCodec<T>::Read(json, value);
}

/// Nothing when the document is null or does not fit; `error` then says why.
template <class T>
std::optional<T> FromJson(const Json& json, std::string* error = nullptr) {
    try {
        if (json.IsNull()) throw JsonError("expected a value, found null");
        std::optional<T> value(std::in_place);
        ReadJson(json, *value);
        return value;
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    const std::optional<Json> json = Json::Parse(text, error);
    return json ? FromJson<T>(*json, error) : std::nullopt;
}

/// The most items of a list, or members of a map, that the game takes from a server. No list that the server means
/// to send comes near it, while a peer's list of millions would cost every screen dearly.
inline constexpr std::size_t kMostServerItems = 1000;

/// Cuts every list and map of `document`, which came from a server, to `kMostServerItems`, and logs each cut, with
/// `context` naming the document.
void BoundServerDocument(Json& document, std::string_view context);

/// The parts of a server's text that `separator` parts, at most `most` of them; logs what is dropped, with `context`
/// naming the text.
std::vector<std::string> SplitServerList(std::string_view text, char separator, std::size_t most,
                                         std::string_view context);

/// `FromJsonText` for a text that came from a server, bounded as `BoundServerDocument` does.
template <class T>
std::optional<T> FromServerText(std::string_view text, std::string_view context, std::string* error = nullptr) {
    std::optional<Json> json = Json::Parse(text, error);
    if (!json) return std::nullopt;
    BoundServerDocument(*json, context);
    return FromJson<T>(*json, error);
}

/// name=value for each member of an object, joined by "&". Nothing is escaped, and null is the empty text.
std::string ToQuery(const Json& object);

/// One field of one record with its type erased, so that all records share the code that walks them.
struct FieldRef {
    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, FieldRef>) FieldRef(T& field)
        : address(&field), write(&Write<T>), read(&Read<T>) {}

    std::string_view name;
    void* address;
    Json (*write)(const void*);
    void (*read)(const Json&, void*);

private:
    template <class T>
    static Json Write(const void* field) {
        return JsonCodec<T>::Write(*static_cast<const T*>(field));
    }
    template <class T>
    static void Read(const Json& json, void* field) {
        JsonCodec<T>::Read(json, *static_cast<T*>(field));
    }
};

/// Gives a field another name in the document than it has in the code.
inline FieldRef Named(std::string_view name, FieldRef field) {
    field.name = name;
    return field;
}

class FieldList {
public:
    FieldList();
    ~FieldList();

    /// `names` is the source text of `fields`.
    void Add(std::string_view names, std::initializer_list<FieldRef> fields);
    Json Write() const;
    void Read(const Json& json) const;

private:
    std::vector<FieldRef> m_fields;
};

template <class T>
concept Record = requires(T& record, FieldList& fields) {
    record.ListFields(fields);
};

namespace detail {

[[noreturn]] void ThrowMismatch(std::string_view expected, const Json& found);
const std::vector<Json>& ItemsOf(const Json& json);
const std::vector<Json::Member>& MembersOf(const Json& json);
std::int64_t IntegerOf(const Json& json);

template <class T>
struct ScalarCodec {
    static Json Write(const T& value);
    static void Read(const Json& json, T& value);
};

/// For what may be absent: an optional or a pointer.
template <class Holder>
struct NullableCodec {
    static Json Write(const Holder& holder) { return holder ? ToJson(*holder) : Json(); }
};

}  // namespace detail

template <>
struct JsonCodec<bool> : detail::ScalarCodec<bool> {};
template <>
struct JsonCodec<float> : detail::ScalarCodec<float> {};
template <>
struct JsonCodec<double> : detail::ScalarCodec<double> {};
template <>
struct JsonCodec<std::string> : detail::ScalarCodec<std::string> {};
template <>
struct JsonCodec<Json> : detail::ScalarCodec<Json> {};

template <std::integral T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value) {
        const std::int64_t wide = detail::IntegerOf(json);
        if (!std::in_range<T>(wide)) detail::ThrowMismatch("a smaller integer", json);
        value = static_cast<T>(wide);
    }
};

/// Written as its number; read from that or from a member's name.
template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    static Json Write(E value) { return static_cast<std::int64_t>(value); }
    static void Read(const Json& json, E& value) {
        if constexpr (DescribedEnum<E>) {
            if (const std::optional<E> named = ParseEnum<E>(json.Text())) {
                value = *named;
                return;
            }
        }
        std::underlying_type_t<E> number{};
        ReadJson(json, number);
        value = static_cast<E>(number);
    }
};

template <Record T>
struct JsonCodec<T> {
    static Json Write(const T& record) {
        FieldList fields;
        const_cast<T&>(record).ListFields(fields);
        return fields.Write();
    }
    static void Read(const Json& json, T& record) {
        FieldList fields;
        record.ListFields(fields);
        fields.Read(json);
    }
};

template <class T>
struct JsonCodec<std::optional<T>> : detail::NullableCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value) {
        if (!value) value = T();
        ReadJson(json, *value);
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> : detail::NullableCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        auto fresh = std::make_shared<std::remove_const_t<T>>();
        ReadJson(json, *fresh);
        value = std::move(fresh);
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& items) {
        Json array = Json::Array();
        for (const auto& item : items) array.Push(ToJson<T>(item));
        return array;
    }
    static void Read(const Json& json, std::vector<T>& items) {
        items.clear();
        for (const Json& entry : detail::ItemsOf(json)) {
            T item{};
            ReadJson(entry, item);
            items.push_back(std::move(item));
        }
    }
};

/// Keys are texts or integers. Where the order of the members matters, hold a `Json` instead.
template <class Key, class T, class Order>
struct JsonCodec<std::map<Key, T, Order>> {
    static Json Write(const std::map<Key, T, Order>& map) {
        Json object = Json::Object();
        for (const auto& [key, value] : map) object.Set(ToJson(key).Text(), ToJson(value));
        return object;
    }
    static void Read(const Json& json, std::map<Key, T, Order>& map) {
        map.clear();
        for (const auto& [name, value] : detail::MembersOf(json)) {
            Key key{};
            ReadJson(Json(name), key);
            ReadJson(value, map[key]);
        }
    }
};

}  // namespace platform
