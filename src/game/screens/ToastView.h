#pragma once

#include <optional>
#include <string>

#include "platform/scene/Node.h"

namespace SDKWrapper {

/// The game's own toast.
class ToastView final : public platform::Component {
public:
    /// `flip` mirrors its place about the screen's middle. One that is showing takes the new text and keeps its time.
    static void Show(const std::string& str, bool flip, float duration);

    /// Puts it over everything that is less than 100 above its parent canvas.
    void SortingOrder();

private:
    void Awake() override;
    void Start() override { SortingOrder(); }

    void PopUp(const std::string& str, bool flip, float duration);

    platform::Node* toast = nullptr;
    std::optional<float> yPos;
    bool running = false;
};

}  // namespace SDKWrapper
