/*
 * Fills the table of makers that Templates looks in when an element asks for a component. An entry
 * is filed under the short name of its class, so renaming a class here also changes what templates
 * must write.
 */
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Line.h"
#include "platform/graphics/Particles.h"
#include "platform/graphics/Revolving.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Templates.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/world/Animator.h"
#include "platform/world/Collider.h"

namespace platform {

// Called from the constructor of Templates, so these names are there before a template is built.
// Registering a name again replaces its maker. A new component needs its include and its line
// here, or AddComponent fails on its tag.
void RegisterBuiltIns(Templates& templates) {
    templates.Register<AudioSource>();
    templates.Register<Camera>();
    templates.Register<Canvas>();
    templates.Register<Image>();
    templates.Register<Line>();
    templates.Register<Particles>();
    templates.Register<Revolving>();
    templates.Register<Text>();
    templates.Register<Button>();
    templates.Register<Toggle>();
    templates.Register<TextField>();
    templates.Register<ScrollView>();
    templates.Register<Stack>();
    templates.Register<Grid>();
    templates.Register<Collider>();
    templates.Register<Animator>();
}

}  // namespace platform
