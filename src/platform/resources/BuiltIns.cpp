#include "platform/audio/AudioSource.h"
#include "platform/resources/Templates.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"

namespace platform {

void RegisterBuiltIns(Templates& templates) {
    templates.Register<AudioSource>();
    templates.Register<Camera>();
    templates.Register<Canvas>();
    templates.Register<Button>();
}

}  // namespace platform
