#pragma once

#include "platform/base/Object.h"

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

}  // namespace Torvane::SDK
