/*
 * Serves picture requests through a queue with one fetch running at a time. A request becomes a
 * task for the web address or, once the picture is known, for its cache file. StartQueue fetches
 * the front task, Complete stores the result, Deliver answers the waiting tasks with the same
 * address, and Complete starts the next fetch. Awake must run before LoadImage, as it sets the
 * folder that the file addresses are built from.
 */
#include "frame/assets/WebImageManager.h"

#include <algorithm>

#include "frame/assets/PictureDownload.h"
#include "platform/crypto/Crypto.h"
#include "platform/draw/Bitmap.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/web/Url.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr const char* kCacheFolder = "ImageCache";

// The digest turns an address with slashes and query marks into a plain file name. The ending is
// fixed because Complete encodes the pixels as PNG, whatever format arrived.
std::string FileNameOf(const std::string& url) {
    return Md5Hex(url) + ".png";
}

std::string StoreNameOf(const std::string& fileName) {
    return std::string(kCacheFolder) + '/' + fileName;
}

}  // namespace

WebImageManager* WebImageManager::Instance() {
    return Slot<Ref<WebImageManager>>();
}

void WebImageManager::Awake() {
    Slot<Ref<WebImageManager>>() = this;
    ImageCachePath = (TheFiles().Path() / kCacheFolder).string();
}

void WebImageManager::LoadImage(const std::string& url, SpriteCallback completeAction, Node* context) {
    if (url.empty()) return Call(completeAction, nullptr);
    // The address is the server's word. A "file://" task is only ever made below, for a file of the cache.
    if (!IsWebUrl(url)) return;

    const std::string fileName = FileNameOf(url);
    const bool isCached = imageCache.contains(url) || TheFiles().Exists(StoreNameOf(fileName));
    taskList.push_back({isCached ? FileUrl(fileName) : url, std::move(completeAction), context});
    StartQueue();
}

std::string WebImageManager::FileUrl(const std::string& fileName) const {
    return "file://" + ImageCachePath + '/' + fileName;
}

void WebImageManager::StartQueue() {
    if (working || taskList.empty()) return;
    working = true;

    const std::string url = taskList.front().Url;
    if (IsWebUrl(url)) {
        DownloadPicture(url, Bind([this, url](SpritePtr picture, const std::string&) { Complete(url, picture); }));
    } else {
        // Put off by a frame because a cache hit could otherwise run the callback inside
        // LoadImage.
        TheScheduler().After(NextFrame(), Bind([this, url] { ReadCacheFile(url); }));
    }
}

void WebImageManager::ReadCacheFile(const std::string& url) {
    // Null here does not mean failure: Complete finds the picture in imageCache.
    if (imageCache.contains(url)) return Complete(url, nullptr);

    // The part after the last slash is the file name, so an address ending in "/ImageCache/ab.png"
    // gives the store name "ImageCache/ab.png".
    const std::string name = StoreNameOf(url.substr(url.rfind('/') + 1));
    DecodePicture(url, TheFiles().Read(name).value_or(""), Bind([this, url, name](const SpritePtr& picture) {
                      // A damaged file would stand in the way of a fresh download for good.
                      if (!picture) TheFiles().Remove(name);
                      Complete(url, picture);
                  }));
}

void WebImageManager::Complete(const std::string& url, SpritePtr fetched) {
    // Cleared before the callbacks, so one that calls LoadImage may start the next fetch itself;
    // the StartQueue below then finds working set and returns.
    working = false;
    const bool isNew = fetched && imageCache.emplace(url, fetched).second;
    if (isNew && IsWebUrl(url)) {
        TheFiles().Write(StoreNameOf(FileNameOf(url)),
                         [pixels = fetched->LoadPixels()] { return pixels->EncodePng(); });
    }

    const auto known = imageCache.find(url);
    Deliver(url, known != imageCache.end() ? known->second : nullptr);
    StartQueue();
}

void WebImageManager::Deliver(const std::string& url, const SpritePtr& picture) {
    // The tasks leave the list before any callback runs, since a callback may queue more.
    const auto isServed = [&](const Task& task) { return task.Url == url; };
    std::vector<Task> served;
    // Walking backwards answers the newest request first.
    std::copy_if(taskList.rbegin(), taskList.rend(), std::back_inserter(served), isServed);
    std::erase_if(taskList, isServed);

    for (const Task& task : served) {
        if (picture && task.context) Guard([&] { Call(task.callback, picture); });
    }
}

}  // namespace Torvane::SDK
