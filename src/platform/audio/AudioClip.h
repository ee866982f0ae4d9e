#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

/// A baked sound. Its samples stay on disk until a device plays it.
struct AudioClip {
    /// The last name of its resource path: "bgm" for "Audio/bgm".
    std::string name;
    /// In seconds; known without a sound device.
    float length = 0;
    std::filesystem::path file;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// Null when there is no such sound or its file is damaged. Clips are shared and stay for the run.
ClipPtr LoadClip(const std::string& path);

}  // namespace platform
