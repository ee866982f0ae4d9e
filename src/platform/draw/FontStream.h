#pragma once

#include <SDL_rwops.h>

#include <filesystem>

namespace platform {

/// A stream over a font file for the typeface library, which reads a glyph's outline in many small pieces here and
/// there in the file: a buffered file stream would seek and refill its one buffer for nearly each. This one keeps a few
/// blocks of the file, read at their place in one call each, which unlike a mapping of the file leaves little of it
/// resident. Null when the file cannot be read; closing the stream closes the file.
SDL_RWops* OpenFontStream(const std::filesystem::path& path);

}  // namespace platform
