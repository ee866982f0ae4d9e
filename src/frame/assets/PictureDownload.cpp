/*
 * Turns a web address into a drawable picture: the request is sent, the reply's bytes are decoded,
 * and the result or an error text goes to the caller's callback. With a window the decoding runs
 * on other threads and is polled once a frame, so no frame waits for it.
 */
#include "frame/assets/PictureDownload.h"

#include <future>

#include "platform/draw/Preparing.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/Url.h"
#include "platform/web/WebClient.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr int kTimeoutSeconds = 10;

using Decoding = std::shared_ptr<std::future<SpritePtr>>;

void AwaitDecoding(const Decoding& decoding, const std::function<void(SpritePtr)>& done) {
    // A wait of zero seconds only asks whether the result is there; calling get too early would
    // block the frame.
    if (decoding->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        TheScheduler().After(NextFrame(), [decoding, done] { AwaitDecoding(decoding, done); });
        return;
    }
    SpritePtr picture;
    try {
        picture = decoding->get();
    } catch (const std::future_error&) {
        // The window closed before the picture was decoded.
    }
    done(picture);
}

}  // namespace

void DecodePicture(std::string name, std::string bytes, std::function<void(SpritePtr)> done) {
    PicturePreparer* preparer = PicturePreparer::Current();
    if (!preparer) return done(Sprite::FromEncoded(std::move(name), bytes));
    AwaitDecoding(std::make_shared<std::future<SpritePtr>>(preparer->Decode(std::move(name), std::move(bytes))), done);
}

void DownloadPicture(const std::string& url, PictureDone done) {
    if (!IsWebUrl(url)) {
        // Refused in the next frame, not here, so that this answer too comes after DownloadPicture
        // has returned.
        TheScheduler().After(NextFrame(), [done] { done(nullptr, "not a web address"); });
        return;
    }
    TheWeb().Send({.url = url, .timeoutSeconds = kTimeoutSeconds}, [url, done](const WebResponse& response) {
        if (response.Failed()) return done(nullptr, response.ErrorText());
        DecodePicture(url, response.body,
                      [done](const SpritePtr& picture) { done(picture, picture ? "" : "not a picture"); });
    });
}

}  // namespace Torvane::SDK
