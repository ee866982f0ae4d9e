/*
 * Looks up and replaces the attributes of an element, kept as a list in which SetAttribute leaves
 * a name at most once, the newest last.
 */
#include "platform/resources/Element.h"

namespace platform {

const std::string* Element::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

void Element::SetAttribute(const std::string& name, std::string value) {
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
    if (!value.empty()) attributes.emplace_back(name, std::move(value));
}

}  // namespace platform
