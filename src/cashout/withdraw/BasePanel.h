#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

class TPPannelDelgate {
public:
    virtual ~TPPannelDelgate() = default;

    virtual void DidShow() = 0;
    virtual void DidHide() = 0;
};

/// A page of the cash-out window. It starts inactive, and so wakes when it is first shown.
class BasePanel : public platform::Component {
public:
    virtual void Hide();
    /// Slides in from below.
    virtual void Show();

    std::shared_ptr<TPPannelDelgate> pannelDelgate;

protected:
    /// An override must call this one, which wires the back control.
    void Awake() override;

private:
    platform::Button* backObj = nullptr;
};

}  // namespace Torvane::SDK
