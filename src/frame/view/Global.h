#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/Object.h"
#include "platform/base/TypeName.h"

namespace platform {
class Node;
}

namespace Torvane::SDK {

class BaseController;

/// The run's screen controllers, one of each class, and the node that their views hang under.
class Global {
public:
    Global();
    ~Global();

    static Global& Inst();

    /// Does nothing when there is a T already.
    template <class T>
    static void RegistController() {
        const std::string name = platform::ShortName<T>();
        if (!Inst().controllDic.contains(name)) Inst().controllDic.emplace(name, std::make_shared<T>());
    }

    /// Throws `std::out_of_range` for a class that was never registered.
    template <class T>
    static T& GetController() {
        return dynamic_cast<T&>(Inst().ControllerNamed(platform::ShortName<T>()));
    }

    /// "TorvaneSDK/UICamera"; null in a scene without it.
    static platform::Node* UIRoot();

private:
    BaseController& ControllerNamed(const std::string& name) const;

    std::map<std::string, std::shared_ptr<BaseController>> controllDic;
    platform::Ref<platform::Node> uiroot;
};

}  // namespace Torvane::SDK
