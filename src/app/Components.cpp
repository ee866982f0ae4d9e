#include "app/Components.h"

#include "platform/resources/Templates.h"

namespace app {

void RegisterComponents([[maybe_unused]] platform::Templates& templates) {}

}  // namespace app
