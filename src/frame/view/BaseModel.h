#pragma once

#include "platform/base/Object.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {

class BaseController;

/// What a screen knows. It belongs to its controller and so outlives the view.
class BaseModel : public platform::Object {
public:
    virtual void Dispose() {}
    virtual void SetController(BaseController* c) { controller = c; }

protected:
    BaseController* controller = nullptr;
};

/// A model that can be reached through its class, from the moment its controller has installed it.
template <class Model>
class PublishedModel : public BaseModel {
public:
    /// Throws before that moment.
    static Model& Inst() { return *platform::Slot<platform::Ref<Model>>(); }

    void SetController(BaseController* c) override {
        BaseModel::SetController(c);
        platform::Slot<platform::Ref<Model>>() = static_cast<Model*>(this);
    }
};

}  // namespace Torvane::SDK
