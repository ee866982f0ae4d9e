/*
 * Holds the throw that Ref makes when it is empty.
 */
#include "platform/base/Object.h"

#include <stdexcept>

namespace platform {

void ThrowEmptyRef() {
    throw std::logic_error("an object was used that is destroyed or was never there");
}

}  // namespace platform
