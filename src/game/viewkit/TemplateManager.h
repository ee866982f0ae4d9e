#pragma once

#include <memory>
#include <string>

namespace platform {
struct Element;
class Node;
class Sprite;
}  // namespace platform

/// Templates by resource path. Each is read once a run, and so is the answer that there is none.
namespace SDKWrapper::TemplateManager {

/// Null when there is no such template.
const platform::Element* Load(const std::string& path);
/// A copy under `parent`, or the scene's root; null when there is no such template.
platform::Node* New(const std::string& name, platform::Node* parent = nullptr);

/// The picture on the template's root. A missing template is logged and gives null.
std::shared_ptr<const platform::Sprite> LoadSprite(const std::string& path);
/// The same: a picture is its own texture.
std::shared_ptr<const platform::Sprite> LoadTexture(const std::string& path);

}  // namespace SDKWrapper::TemplateManager
