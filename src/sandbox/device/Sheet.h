#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Node.h"
#include "sandbox/device/PhoneState.h"

namespace sandbox {

/// The full-screen page that stands for another app's screen. While it is up, the app is paused and out of focus.
class Sheet final : public platform::Component {
public:
    struct Page {
        std::string title;
        std::string picture;
        std::string heading;
        std::string body;
        /// The label of the button that completes the page.
        std::string action = platform::Translate("sandbox.backToGame");
        /// A video offers the action only at its end, but can be closed at any time.
        bool isVideo = false;

        /// Just before the app is paused.
        platform::Action onOpened;
        platform::Action onPictureTapped;
        /// Once the app runs again. `completed`: the video played to its end, or the action was taken.
        std::function<void(bool completed)> onClosed;
    };

    /// Opens with the next frame, or when the sheets asked for earlier have closed.
    static void Present(Page page, AdMode mode);

    Sheet(Page page, AdMode mode) : m_page(std::move(page)), m_mode(mode) {}

private:
    static void OpenNext();

    void Awake() override;
    void Update() override;
    void ShowProgress();
    double VideoSeconds() const;
    bool HasVideoEnded() const;
    void Close(bool completed);

    Page m_page;
    AdMode m_mode;
    double m_elapsed = 0;
};

}  // namespace sandbox
