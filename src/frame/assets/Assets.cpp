/*
 * Loads sprites and clips by path, copies templates into the scene, and fetches remote pictures.
 * Paths and web addresses share one map of untyped entries, so a lookup must ask for the type that
 * was stored. Resources are loaded during the call, while an unknown address is answered later
 * from the download's callback, which fills the same map.
 */
#include "frame/assets/Assets.h"

#include <fmt/core.h>

#include <any>
#include <map>

#include "frame/assets/PictureDownload.h"
#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// Resources by path and remote pictures by address. Nothing ever leaves it.
struct Cache {
    std::map<std::string, std::any> mDic;
};

/// Null also when the entry is of another type.
template <class Pointer>
Pointer As(const std::any& entry) {
    const auto* held = std::any_cast<Pointer>(&entry);
    return held ? *held : nullptr;
}

// A null result is stored too, so load runs once for a missing path. The key is the path alone:
// one first loaded as a sprite gives null when asked for as a clip.
template <class Loader>
auto LoadOnce(const std::string& path, Loader load) {
    auto& cache = Slot<Cache>().mDic;
    if (!cache.contains(path)) cache.emplace(path, load());
    return As<decltype(load())>(cache.at(path));
}

}  // namespace

template <>
SpritePtr Assets::Load<Sprite>(const std::string& path) {
    return LoadOnce(path, [&] { return TheResources().LoadSprite(path); });
}

template <>
ClipPtr Assets::Load<AudioClip>(const std::string& path) {
    return LoadOnce(path, [&] { return LoadClip(path); });
}

Node* Assets::LoadTemplate(const std::string& path, Node* parent) {
    return TheTemplates().Instantiate(path, parent);
}

std::string Assets::getDataPath() {
    return TheFiles().Path().string() + '/';
}

void Assets::LoadFromWWW(const std::string& url, SpriteCallback action) {
    if (url.empty()) return Call(action, nullptr);
    const auto& cache = Slot<Cache>().mDic;
    if (cache.contains(url)) return Call(action, As<SpritePtr>(cache.at(url)));

    DownloadPicture(url, [url, action = std::move(action)](SpritePtr picture, const std::string& error) {
        if (picture) {
            // Only a picture is stored, so a failed address is downloaded again on the next
            // request.
            Slot<Cache>().mDic.emplace(url, picture);
        } else {
            Log::Error(fmt::format("cannot load the picture at {}: {}", url, error));
        }
        Call(action, picture);
    });
}

}  // namespace Torvane::SDK
