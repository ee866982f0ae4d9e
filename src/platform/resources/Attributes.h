#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Axes.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform {

struct Element;
class Sprite;

/// Reads the attributes of a template's element. A value that makes no sense, and an attribute that nobody reads,
/// are errors that name the template and the element.
class Attributes {
public:
    explicit Attributes(const Element& element);

    bool Has(std::string_view name) const;
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    int Integer(std::string_view name, int fallback = 0) const;
    float Number(std::string_view name, float fallback = 0) const;
    /// "x y", or one number for both.
    Vec2 Pair(std::string_view name, Vec2 fallback = {}) const;
    /// Separated by blanks.
    std::vector<float> Numbers(std::string_view name) const;
    std::vector<std::string> Words(std::string_view name) const;
    /// One of nine places ("top-left", "centre", ...) as shares of a rectangle; the centre when it is not given.
    Vec2 Anchor(std::string_view name) const;
    /// One number, "x y" or "left top right bottom": `min` is at the left and bottom, `max` at the right and top.
    Rect Insets(std::string_view name) const;
    Axes AxesOf(std::string_view name, Axes fallback = Axes::None) const;
    Color Colour(std::string_view name, Color fallback = kWhite) const;
    /// Null when it is not given.
    std::shared_ptr<const Sprite> Picture(std::string_view name) const;

    /// The member of E whose place the value has among `names`.
    template <class E>
    E Choice(std::string_view name, std::initializer_list<std::string_view> names, E fallback) const {
        return static_cast<E>(IndexAmong(name, names, static_cast<int>(fallback)));
    }

    /// For a component that is described by elements inside its own.
    void EachChild(std::string_view tag, const std::function<void(const Attributes&)>& read) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
    void RequireAllRead() const;

private:
    const std::string* Read(std::string_view name) const;
    int IndexAmong(std::string_view name, std::initializer_list<std::string_view> names, int fallback) const;

    const Element& m_element;
    mutable std::vector<bool> m_read;
};

}  // namespace platform
