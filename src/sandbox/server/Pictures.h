#pragma once

#include <filesystem>

#include "sandbox/server/Http.h"

namespace sandbox {

inline constexpr std::string_view kPicturePath = "/pictures/";

/// The file of that name in `folder`. Only letters, digits, "-" and "_" followed by ".png" name a picture.
HttpResponse ServePicture(const std::filesystem::path& folder, std::string_view name);

}  // namespace sandbox
