#pragma once

#include <string>
#include <vector>

#include "platform/base/TypeName.h"
#include "platform/json/Record.h"

namespace platform {
class Node;
}

namespace Torvane::SDK {

/// Templates that a game puts in place of the SDK's own.
struct TvTemplateConfig {
    struct TemplateInfo {
        int index = 0;
        /// A view's class name without its namespaces.
        std::string viewType;
        std::string templatePath;
        LUMO_FIELDS(index, viewType, platform::Named("template", templatePath))
    };

    /// Null, with an error in the log, while the asset is missing.
    static TvTemplateConfig* Instance();

    /// A new copy of the view's template under `parent`; null when none is listed.
    platform::Node* FindView(std::string_view viewType, platform::Node* parent = nullptr) const;
    template <class T>
    platform::Node* FindView(platform::Node* parent = nullptr) const {
        return FindView(platform::ShortName<T>(), parent);
    }

    std::vector<TemplateInfo> templateInfos;
    LUMO_FIELDS(templateInfos)
};

}  // namespace Torvane::SDK
