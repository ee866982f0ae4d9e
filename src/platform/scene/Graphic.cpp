/*
 * Reads a graphic's colour and grey flag from its attributes, with the present values as
 * fallbacks.
 */
#include "platform/scene/Graphic.h"

#include "platform/resources/Attributes.h"

namespace platform {

void Graphic::Configure(const Attributes& attributes) {
    m_color = attributes.Colour("color", m_color);
    m_grey = attributes.Flag("grey", m_grey);
}

}  // namespace platform
