#pragma once

namespace platform {
class Templates;
}

namespace app {

/// Makes known every component above the platform that a template names.
void RegisterComponents(platform::Templates& templates);

}  // namespace app
