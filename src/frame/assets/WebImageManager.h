#pragma once

#include <deque>
#include <map>
#include <string>

#include "frame/assets/Assets.h"

namespace Torvane::SDK {

/// Fetches remote pictures one at a time and keeps them on disk for later runs.
class WebImageManager final : public platform::Component {
public:
    /// Null before the SDK's scene is there.
    static WebImageManager* Instance();

    /// Delivers the picture later, if `context` is still there. A picture that cannot be had calls nobody; only an
    /// empty `url` gives null, at once.
    void LoadImage(const std::string& url, SpriteCallback completeAction, platform::Node* context);

protected:
    void Awake() override;

private:
    struct Task {
        /// A web address, or "file://" and the path of a cache file.
        std::string Url;
        SpriteCallback callback;
        platform::Ref<platform::Node> context;
    };

    std::string FileUrl(const std::string& fileName) const;
    void StartQueue();
    void ReadCacheFile(const std::string& url);
    void Complete(const std::string& url, platform::SpritePtr fetched);
    void Deliver(const std::string& url, const platform::SpritePtr& picture);

    std::string ImageCachePath;
    std::deque<Task> taskList;
    std::map<std::string, platform::SpritePtr> imageCache;
    bool working = false;
};

}  // namespace Torvane::SDK
