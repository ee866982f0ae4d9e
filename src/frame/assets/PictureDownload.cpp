#include "frame/assets/PictureDownload.h"

#include "platform/runtime/Runtime.h"
#include "platform/web/Url.h"
#include "platform/web/WebClient.h"

namespace Torvane::SDK {

using namespace platform;

constexpr int kTimeoutSeconds = 10;

void DownloadPicture(const std::string& url, PictureDone done) {
    if (!IsWebUrl(url)) {
        TheScheduler().After(NextFrame(), [done] { done(nullptr, "not a web address"); });
        return;
    }
    TheWeb().Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, [url, done](const WebResponse& response) {
        if (response.Failed()) return done(nullptr, response.ErrorText());
        const SpritePtr picture = Sprite::FromEncoded(url, response.body);
        done(picture, picture ? "" : "not a picture");
    });
}

}  // namespace Torvane::SDK
