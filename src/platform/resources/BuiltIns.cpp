#include "platform/audio/AudioSource.h"
#include "platform/resources/Templates.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"

namespace platform {

void RegisterBuiltIns(Templates& templates) {
    templates.Register<AudioSource>();
    templates.Register<Camera>();
    templates.Register<Canvas>();
}

}  // namespace platform
