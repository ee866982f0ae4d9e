#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/draw/Sprite.h"
#include "platform/scene/Node.h"

namespace Torvane::SDK {

using SpriteCallback = std::function<void(platform::SpritePtr)>;

/// Loads the app's resources and the pictures that the server names.
class Assets {
public:
    /// T is `platform::Sprite` or `platform::AudioClip`. A path is tried once a run, even if nothing is there.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path);

    /// A new copy under `parent` (the scene's root by default); null when the template is missing.
    static platform::Node* LoadTemplate(const std::string& path, platform::Node* parent = nullptr);

    /// The T of a new copy of the template, added if it has none.
    template <class T>
    static T* LoadView(const std::string& path, platform::Node* parent = nullptr) {
        platform::Node* node = LoadTemplate(path, parent);
        try {
            return node ? node->GetOrAdd<T>() : nullptr;
        } catch (...) {
            node->Destroy();
            throw;
        }
    }

    template <class T>
    static T* LoadWidget(const std::string& name, const std::string& path, platform::Node* parent = nullptr) {
        T* widget = LoadView<T>(path, parent);
        if (widget) widget->GetNode()->SetName(name);
        return widget;
    }

    /// The folder of the app's stores, ending in "/".
    static std::string getDataPath();

    /// `action` gets the picture at an http or https address, or null; at once if it was fetched before.
    static void LoadFromWWW(const std::string& url, SpriteCallback action);
};

}  // namespace Torvane::SDK
