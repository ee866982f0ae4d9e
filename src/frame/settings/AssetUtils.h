#pragma once

#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/TypeName.h"
#include "platform/draw/Sprite.h"
#include "platform/json/Record.h"
#include "platform/runtime/Runtime.h"

namespace platform {

/// In a settings asset a picture is its resource path; one that is missing reads as none.
template <>
struct JsonCodec<SpritePtr> {
    static Json Write(const SpritePtr& sprite);
    static void Read(const Json& json, SpritePtr& sprite);
};

/// Four channels from 0 to 1, or a text such as "#F0416C".
template <>
struct JsonCodec<Color> {
    static Json Write(Color color);
    static void Read(const Json& json, Color& color);
};

}  // namespace platform

namespace Torvane::SDK {

class AssetUtils {
public:
    static constexpr const char* kResourcesPath = "Assets/Resources";

    /// Null when there is no such asset; throws, naming asset and field, when it holds a value of the wrong kind. The
    /// two flags have no effect.
    template <class T>
    static std::unique_ptr<T> GetSettingsAsset(const std::string& fileName, const std::string& resourcesPath,
                                               bool /*saveAssetDatabase*/ = false,
                                               bool /*refreshAssetDatabase*/ = false) {
        auto asset = std::make_unique<T>();
        return Load(fileName, resourcesPath, *asset) ? std::move(asset) : nullptr;
    }

    /// Where the run keeps its T, the asset named after that class. Loads it, and tries again each time while it is
    /// missing.
    template <class T>
    static std::unique_ptr<T>& Kept() {
        auto& asset = platform::Slot<std::unique_ptr<T>>();
        if (!asset) asset = GetSettingsAsset<T>(platform::ShortName<T>(), kResourcesPath);
        return asset;
    }

    template <class T>
    static T& Require(T* asset) {
        if (!asset) throw std::runtime_error("The settings asset " + platform::ShortName<T>() + " is missing");
        return *asset;
    }

private:
    static bool Load(const std::string& fileName, const std::string& resourcesPath, platform::FieldRef asset);
};

}  // namespace Torvane::SDK
