#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/TypeName.h"
#include "platform/scene/Node.h"

namespace platform {

class Sprite;

/// A template as it was read. It stays for the run.
using Template = Element;

/// Makes nodes from the XML templates of the content; docs/templates.md describes them.
class Templates {
public:
    Templates();
    ~Templates();

    /// Lets templates name T, by its short class name unless another is given.
    template <class T>
    void Register(std::string name = ShortName<T>()) {
        m_makers[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// Null when there is no such template; throws when it is broken.
    const Template* Load(const std::string& path);
    /// A copy under `parent` (the scene's root by default). When building or waking it fails, nothing of it stays.
    Node* Build(const Template& source, Node* parent = nullptr);
    /// Load and Build; null when there is no such template.
    Node* Instantiate(const std::string& path, Node* parent = nullptr);

    /// With a window, has the pictures that the template names decoded ahead of its first frame; else does nothing.
    void PreparePicturesOf(const std::string& path);

    /// Makes `xml` the template at `path`, in place of the content's. It must not have been loaded yet.
    void Define(const std::string& path, std::string xml);

private:
    std::unique_ptr<Node> MakeNode(const Element& element) const;
    void AddComponent(Node& node, const std::string& type, const Attributes& attributes) const;
    static void Place(Node& node, const Attributes& attributes);

    std::map<std::string, std::unique_ptr<Component> (*)()> m_makers;
    std::map<std::string, std::string> m_defined;
    std::map<std::string, std::unique_ptr<Element>> m_loaded;
    std::map<std::string, std::vector<std::shared_ptr<const Sprite>>> m_pictures;
};

Templates& TheTemplates();

/// Registers the platform's own components.
void RegisterBuiltIns(Templates& templates);

}  // namespace platform
