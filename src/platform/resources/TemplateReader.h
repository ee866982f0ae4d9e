#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/resources/Element.h"

namespace platform {

/// The XML text of the template at a resource path; nothing when there is none.
using TemplateSource = std::function<std::optional<std::string>(const std::string& path)>;

/// Reads a template and those it uses into one plain tree. Nothing when it is missing; throws when it is broken.
std::optional<Element> ReadTemplate(const std::string& path, const TemplateSource& source);

}  // namespace platform
