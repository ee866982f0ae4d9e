/*
 * Turns resource paths into files below the content folder and keeps what it has loaded. The
 * constructor reads the run's settings and the alias files first, since the lookups go through
 * Resolve. Sprites and folder listings are cached under the resolved path, so an alias and its
 * target share one entry. Settings and other texts are read afresh on each call.
 */
#include "platform/resources/Resources.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

#include "platform/draw/Sprite.h"
#include "platform/storage/Files.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// The preset problem serves text that parses but is something other than an object, such as a
// list.
Json ParseObject(const std::string& text, const std::string& name) {
    std::string problem = "it is no JSON object";
    auto json = Json::Parse(text, &problem);
    if (!json || !json->IsObject()) throw std::runtime_error(fmt::format("{} cannot be read: {}", name, problem));
    return std::move(*json);
}

/// Sorted; none when there is no such folder.
std::set<fs::path> FilesIn(const fs::path& folder, std::string_view ending) {
    std::set<fs::path> files;
    std::error_code missing;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ending) files.insert(entry.path());
    }
    return files;
}

// A leading slash matters because joining an absolute path to a folder drops the folder. The test
// for two dots is a plain search, so a name like "a..b" is refused too.
bool StaysInside(const std::string& path) {
    return !path.starts_with('/') && path.find("..") == std::string::npos;
}

}  // namespace

Resources::Resources(fs::path contentDir, const std::string& settings)
    : m_contentDir(std::move(contentDir)),
      m_replacements(settings.empty() ? Json() : ParseObject(settings, "the settings")) {
    if (!fs::is_directory(m_contentDir)) {
        throw std::runtime_error(fmt::format("the game's content is missing from {}", m_contentDir.string()));
    }
    // The files come in sorted order, so when two of them define the same alias, the one whose
    // name sorts last wins.
    for (const fs::path& file : FilesIn(m_contentDir / "aliases", ".json")) {
        const Json aliases = ParseObject(ReadFile(file).value_or(""), file.string());
        for (const auto& [alias, path] : aliases.Members()) m_aliases[alias] = path.Text();
    }
}

fs::path Resources::FindContentDir() {
    // Goes up two levels from the executable: /opt/game/bin/run gives /opt/game/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

SpritePtr Resources::LoadSprite(const std::string& path) {
    const std::string& real = Resolve(path);
    const auto [entry, isNew] = m_sprites.try_emplace(real);
    if (isNew) entry->second = Sprite::FromBaked(m_contentDir / "pictures", real);
    return entry->second;
}

std::vector<SpritePtr> Resources::LoadSprites(const std::string& folder) {
    const std::string& real = Resolve(folder);
    if (!StaysInside(real)) return {};
    const auto [entry, isNew] = m_folders.try_emplace(real);
    if (!isNew) return entry->second;
    for (const fs::path& file : FilesIn(m_contentDir / "pictures" / real, ".png")) {
        // Going through LoadSprite shares the sprite with callers that ask for it by its own path.
        entry->second.push_back(LoadSprite(real + '/' + file.stem().string()));
    }
    return entry->second;
}

Json Resources::LoadSettings(const std::string& asset) const {
    const auto text = ReadText("settings", asset, ".json");
    Json settings = text ? ParseObject(*text, "the settings asset " + asset) : Json();
    // Replaces whole top-level members; a nested object is not merged. It also works without a
    // shipped asset, as the replacements then start from a null value.
    for (const auto& [name, value] : m_replacements[asset].Members()) settings.Set(name, value);
    return settings;
}

std::optional<fs::path> Resources::Locate(std::string_view kind, const std::string& path,
                                          std::string_view ending) const {
    const std::string& real = Resolve(path);
    fs::path file = m_contentDir / kind / (real + std::string(ending));
    std::error_code unreachable;
    if (!StaysInside(real) || !fs::is_regular_file(file, unreachable)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::ReadText(std::string_view kind, const std::string& path,
                                               std::string_view ending) const {
    const auto file = Locate(kind, path, ending);
    return file ? ReadFile(*file) : std::nullopt;
}

// Follows one alias only, not an alias of an alias. The result may refer to the argument itself,
// so the argument must outlive it.
const std::string& Resources::Resolve(const std::string& path) const {
    const auto alias = m_aliases.find(path);
    return alias == m_aliases.end() ? path : alias->second;
}

}  // namespace platform
