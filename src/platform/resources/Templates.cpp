/*
 * Builds trees of nodes from templates. Load reads a template once and keeps its elements, Build
 * turns them into nodes and hands them to a parent, and Instantiate does both. MakeNode goes
 * through an element in a fixed order: traits, components, placement, then the check that its
 * attributes were all read. Nodes point back at the elements that they were made from, so a loaded
 * template must stay where it is.
 */
#include "platform/resources/Templates.h"

#include <cctype>

#include "platform/draw/Preparing.h"
#include "platform/resources/Attributes.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateReader.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// The message in ReadTraits spells this range out, so the two must change together.
constexpr int kLayerCount = 32;

void ReadTraits(Node& node, const Attributes& attributes) {
    node.SetScale(attributes.Pair("scale", {1, 1}));
    node.SetAngle(attributes.Number("angle"));
    node.SetAlpha(attributes.Number("alpha", 1));
    node.SetSortOrder(attributes.Integer("sortOrder"));
    node.SetLayer(attributes.Integer("layer"));
    if (node.Layer() < 0 || node.Layer() >= kLayerCount) attributes.Fail("layer", "is not from 0 to 31");
    node.SetClips(attributes.Flag("clips"));
    node.SetBlocks(attributes.Flag("blocks"));
    node.SetIntangible(attributes.Flag("intangible"));
    node.SetRunsWhilePaused(attributes.Flag("runsWhilePaused"));
    node.SetActive(attributes.Flag("active", true));
}

std::string Capitalised(std::string tag) {
    // Tags such as "scrollView" become the registered "ScrollView". The cast is needed because
    // toupper is undefined for negative values, and the tag must not be empty.
    tag.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(tag.front())));
    return tag;
}

/// Any value that could be a resource path is tried: the templates name pictures under many attributes. Only a
/// picture that is there is loaded, since the pictures remember a path that has none, and most values are names,
/// colours and numbers.
void GatherPictures(const Element& element, std::vector<SpritePtr>& pictures) {
    Resources& resources = TheResources();
    for (const auto& [name, value] : element.attributes) {
        // Sorts out most values without touching the disk.
        if (value.empty() || value.find_first_of(" {}<>") != std::string::npos) continue;
        if (!resources.Locate("pictures", value, ".meta")) continue;
        if (SpritePtr sprite = resources.LoadSprite(value)) pictures.push_back(std::move(sprite));
    }
    for (const Element& child : element.children) GatherPictures(child, pictures);
}

}  // namespace

Templates& TheTemplates() {
    return Slot<Templates>();
}

Templates::Templates() {
    RegisterBuiltIns(*this);
}

Templates::~Templates() = default;

const Template* Templates::Load(const std::string& path) {
    // A missing template is remembered as null and not looked for again. A broken one throws
    // before it is stored, so the next call reads it anew.
    if (const auto loaded = m_loaded.find(path); loaded != m_loaded.end()) return loaded->second.get();

    auto element = ReadTemplate(path, [this](const std::string& wanted) -> std::optional<std::string> {
        const auto defined = m_defined.find(wanted);
        // Defined texts also stand in for templates that others use, so a definition has to come
        // before the loading of whatever uses it.
        return defined != m_defined.end() ? defined->second : TheResources().ReadText("templates", wanted, ".xml");
    });
    return (m_loaded[path] = element ? std::make_unique<Element>(std::move(*element)) : nullptr).get();
}

Node* Templates::Build(const Template& source, Node* parent) {
    std::unique_ptr<Node> made = MakeNode(source);
    // The catch block needs the plain pointer, because made has given up the node by then.
    // MakeNode stays outside the try: a tree that fails while it is being made has no parent yet
    // and goes with its unique_ptr.
    Node* node = made.get();
    try {
        return (parent ? parent : TheScene().Root())->Adopt(std::move(made));
    } catch (...) {
        node->Destroy();
        throw;
    }
}

Node* Templates::Instantiate(const std::string& path, Node* parent) {
    const Template* source = Load(path);
    return source ? Build(*source, parent) : nullptr;
}

void Templates::PreparePicturesOf(const std::string& path) {
    if (!PicturePreparer::Current()) return;
    const auto [entry, isNew] = m_pictures.try_emplace(path);
    // The elements are searched once per path; a missing template leaves an empty list.
    if (isNew) {
        if (const Template* source = Load(path)) GatherPictures(*source, entry->second);
    }
    PrepareAhead(entry->second);
}

void Templates::Define(const std::string& path, std::string xml) {
    m_defined[path] = std::move(xml);
}

std::unique_ptr<Node> Templates::MakeNode(const Element& element) const {
    const Attributes attributes(element);
    std::unique_ptr<Node> node(new Node(attributes.String("name", element.tag)));
    // Keeps a pointer and no copy, so the element must outlive the node.
    node->m_source = &element;
    ReadTraits(*node, attributes);

    // A sprite on another tag adds an Image behind the scenes: a "button" with a sprite gets an
    // Image and then a Button. The two tags excluded here get no second component for it.
    if (element.tag != "image" && element.tag != "particles" && attributes.Has("sprite")) {
        AddComponent(*node, "Image", attributes);
    }
    if (element.tag != "node") AddComponent(*node, Capitalised(element.tag), attributes);
    // Comes after the components above because it may ask a graphic for its preferred size.
    // Components written as child elements are attached later and have no say in that size.
    Place(*node, attributes);
    // Must follow everything that reads these attributes, or one still to be read would count as
    // an error.
    attributes.RequireAllRead();

    for (const Element& child : element.children) {
        if (!child.IsComponent()) {
            node->Adopt(MakeNode(child));
            continue;
        }
        const Attributes own(child);
        AddComponent(*node, child.tag, own);
        own.RequireAllRead();
    }
    return node;
}

void Templates::AddComponent(Node& node, const std::string& type, const Attributes& attributes) const {
    const auto maker = m_makers.find(type);
    if (maker == m_makers.end()) attributes.Fail("no component " + type + " is registered");
    Component* component = node.Attach(maker->second());
    // Components made from the same element share this flag, so enabled="false" on a button with a
    // sprite turns off both.
    component->m_enabled = attributes.Flag("enabled", true);
    component->Configure(attributes);
}

void Templates::Place(Node& node, const Attributes& attributes) {
    const Vec2 anchor = attributes.Anchor("anchor");
    const Axes stretch = attributes.AxesOf("stretch");
    const Rect margin = attributes.Insets("margin");

    node.SetAnchors(anchor, anchor);
    node.m_pivot = attributes.Pair("pivot", node.m_pivot);
    node.m_anchoredPosition = attributes.Pair("pos");
    node.m_sizeBeyondAnchors = attributes.Pair("size");
    // Without a given size the graphic decides, unless both axes stretch and would overwrite it
    // anyway.
    if (auto* graphic = node.Get<Graphic>(); graphic && !attributes.Has("size") && stretch != Axes::All) {
        node.m_sizeBeyondAnchors = graphic->PreferredSize();
    }

    for (const int axis : {0, 1}) {
        if (!Includes(stretch, axis)) continue;
        const float pivot = node.m_pivot[axis];
        node.m_anchorMin[axis] = 0;
        node.m_anchorMax[axis] = 1;
        // With margins of 10 and 30 and a pivot of 0.5, the size becomes -40 and the position
        // moves by 10 * 0.5 - 30 * 0.5 = -10. In a parent 200 wide the node then spans 10 to 170.
        // A given "pos" still shifts it from there.
        node.m_sizeBeyondAnchors[axis] = -margin.min[axis] - margin.max[axis];
        node.m_anchoredPosition[axis] += margin.min[axis] * (1 - pivot) - margin.max[axis] * pivot;
    }
}

}  // namespace platform
