#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

/// One element of a template, with every `use`, `repeat` and parameter already worked in.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    /// The resource path of the template that it stands in, for error messages.
    std::string origin;

    /// Null when it is not given.
    const std::string* Attribute(std::string_view name) const;
    /// An empty value takes the attribute away.
    void SetAttribute(const std::string& name, std::string value);
    /// An element whose tag begins with a capital is a component of its parent, not a node.
    bool IsComponent() const { return tag.front() >= 'A' && tag.front() <= 'Z'; }
};

}  // namespace platform
