/*
 * Passes loading and copying on to the platform's template store, and reads pictures from a
 * template's attributes.
 */
#include "game/viewkit/TemplateManager.h"

#include "platform/log/Log.h"
#include "platform/resources/Attributes.h"
#include "platform/resources/Templates.h"

namespace SDKWrapper::TemplateManager {

using namespace platform;

const Template* Load(const std::string& path) {
    return TheTemplates().Load(path);
}

Node* New(const std::string& name, Node* parent) {
    return TheTemplates().Instantiate(name, parent);
}

std::shared_ptr<const Sprite> LoadSprite(const std::string& path) {
    // The picture is read from the template itself, so no node has to be made for it.
    if (const Template* source = Load(path)) return Attributes(*source).Picture("sprite");
    Log::Error("不存在这个对象，请检查路径！");
    return nullptr;
}

std::shared_ptr<const Sprite> LoadTexture(const std::string& path) {
    return LoadSprite(path);
}

}  // namespace SDKWrapper::TemplateManager
