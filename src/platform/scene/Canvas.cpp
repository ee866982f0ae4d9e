#include "platform/scene/Canvas.h"

#include "platform/resources/Attributes.h"

namespace platform {

void Canvas::Configure(const Attributes& attributes) {
    m_order = attributes.Integer("order", m_order);
}

}  // namespace platform
