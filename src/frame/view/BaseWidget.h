#pragma once

#include "frame/assets/Assets.h"
#include "frame/events/GameEventQuorin.h"
#include "platform/base/TypeName.h"

namespace Torvane::SDK {

/// The base of a screen's sub-panels. Unlike a view, it is in no register and no band.
class BaseWidget : public GameEventQuorin {
public:
    /// A new T from the template at `path`, filling the UI root; null when the template is missing.
    template <class T>
    static T* GetWidget(const std::string& path, platform::Node* /*parent*/) {
        T* widget = Assets::LoadWidget<T>(platform::ShortName<T>(), path);
        if (widget) FillUIRoot(*widget->GetNode());
        return widget;
    }

    virtual void Close() { GetNode()->Destroy(); }
    virtual void Hide() { GetNode()->SetActive(false); }
    virtual void Show() { GetNode()->SetActive(true); }

    /// In real time; dropped when the widget is hidden or closed first.
    platform::Job DelayRun(float seconds, platform::Action action);

private:
    static void FillUIRoot(platform::Node& widget);
};

}  // namespace Torvane::SDK
