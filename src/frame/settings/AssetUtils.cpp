#include "frame/settings/AssetUtils.h"

#include <filesystem>

#include "platform/resources/Resources.h"
#include "platform/text/Strings.h"

namespace platform {

Json JsonCodec<SpritePtr>::Write(const SpritePtr& sprite) {
    return sprite ? Json(sprite->Name()) : Json();
}

void JsonCodec<SpritePtr>::Read(const Json& json, SpritePtr& sprite) {
    if (!json.IsString()) detail::ThrowMismatch("the path of a picture", json);
    sprite = TheResources().LoadSprite(json.Text());
}

Json JsonCodec<Color>::Write(Color color) {
    return Json::Array({color.r, color.g, color.b, color.a});
}

void JsonCodec<Color>::Read(const Json& json, Color& color) {
    if (const std::optional<Color> named = Color::Parse(json.Text())) {
        color = *named;
        return;
    }
    if (!json.IsArray()) detail::ThrowMismatch("a colour", json);
    std::size_t index = 0;
    for (float* channel : {&color.r, &color.g, &color.b, &color.a}) ReadJson(json[index++], *channel);
}

}  // namespace platform

namespace Torvane::SDK {
namespace {

/// "Assets\Resources\Sdk" gives "Sdk/".
std::string FolderWithinResources(const std::string& resourcesPath) {
    using platform::Replace;
    constexpr std::string_view kRoot = "Resources";
    std::string path = Replace(Replace(resourcesPath + "\\", "\\\\", "\\"), "\\", "/");
    if (const std::size_t root = path.rfind(kRoot); root != std::string::npos) path.erase(0, root);
    return Replace(path, kRoot, "").substr(1);
}

}  // namespace

bool AssetUtils::Load(const std::string& fileName, const std::string& resourcesPath, platform::FieldRef asset) {
    if (fileName.empty() || resourcesPath.empty()) return false;
    const platform::Resources& resources = platform::TheResources();
    platform::Json json = resources.LoadSettings(fileName);
    if (json.IsNull())
        json = resources.LoadSettings(std::filesystem::path(FolderWithinResources(resourcesPath)) / fileName);
    if (json.IsNull()) return false;

    try {
        asset.read(json, asset.address);
    } catch (const platform::JsonError& error) {
        throw std::runtime_error("Bad settings for " + fileName + ": " + error.what());
    }
    return true;
}

}  // namespace Torvane::SDK
