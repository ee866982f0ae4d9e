#pragma once

namespace platform {

/// The app's name as players read it.
inline constexpr char kProductName[] = "Lumo";

}  // namespace platform
