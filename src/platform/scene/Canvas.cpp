/*
 * Reads a sheet's order and reports its opening and closing as one-shot motion, so that they do
 * not pass for an endless loop.
 */
#include "platform/scene/Canvas.h"

#include "platform/resources/Attributes.h"
#include "platform/runtime/Motion.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Stage.h"

namespace platform {

void Canvas::Configure(const Attributes& attributes) {
    m_order = attributes.Integer("order", m_order);
}

void Canvas::OnEnable() {
    Slot<Motion>().NoteOneShot();
}

void Canvas::OnDisable() {
    Slot<Motion>().NoteOneShot();
    TheStage().NoteLeaving(*this);
}

// A destroyed component gets no OnDisable, so the stage is told here as well.
void Canvas::OnDestroy() {
    TheStage().NoteLeaving(*this);
}

}  // namespace platform
