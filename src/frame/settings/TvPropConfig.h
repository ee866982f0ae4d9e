#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/json/Record.h"

namespace Torvane::SDK {

/// The catalogue of props. A pick or a look-up never fails: it gives a placeholder instead.
class TvPropConfig {
public:
    struct PropInfo {
        int id = 0;
        int weight = 0;
        std::string description;
        platform::SpritePtr icon;
        LUMO_FIELDS(id, weight, description, icon)
    };

    /// Null, with an error in the log, while the asset is missing.
    static TvPropConfig* Instance();
    /// Throws while the asset is missing.
    static TvPropConfig& Required();

    /// By weight; evenly when no prop has one.
    PropInfo GetRandomPropInfo() const;
    /// The same prop for a game code each time, until a call with `remove` has given it.
    PropInfo GetRandomPropInfo(const std::string& code, bool remove = false);

    PropInfo FindPrpoInfo(const std::string& id) const;
    /// Also makes the prop the one remembered for `code`, unless there is one already.
    PropInfo FindPrpoInfo(const std::string& code, const std::string& id, bool remove = false);

    std::vector<PropInfo> propInfos;
    LUMO_FIELDS(propInfos)

private:
    std::map<std::string, PropInfo> m_remembered;
};

}  // namespace Torvane::SDK
