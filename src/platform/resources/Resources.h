#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace platform {

class Sprite;

/// The baked content, by resource path. A path may be an alias of another; none leads out of the content.
class Resources {
public:
    /// `settings` is JSON keyed by asset name whose members replace the shipped ones.
    Resources(std::filesystem::path contentDir, const std::string& settings);

    /// The content that lies beside the running program.
    static std::filesystem::path FindContentDir();

    /// Null when there is no such picture. Pictures are shared and stay for the run.
    std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
    /// The pictures of a folder, by name. The folder is read once; the content does not change while the game runs.
    std::vector<std::shared_ptr<const Sprite>> LoadSprites(const std::string& folder);
    /// The settings asset of that name with the run's replacements; null when there is none.
    Json LoadSettings(const std::string& asset) const;

    /// The file of a resource, where `kind` is a folder of the content ("sounds"); nothing when it is missing.
    std::optional<std::filesystem::path> Locate(std::string_view kind, const std::string& path,
                                                std::string_view ending) const;
    std::optional<std::string> ReadText(std::string_view kind, const std::string& path, std::string_view ending) const;

private:
    const std::string& Resolve(const std::string& path) const;

    std::filesystem::path m_contentDir;
    Json m_replacements;
    std::map<std::string, std::string> m_aliases;
    std::map<std::string, std::shared_ptr<const Sprite>> m_sprites;
    std::map<std::string, std::vector<std::shared_ptr<const Sprite>>> m_folders;
};

}  // namespace platform
