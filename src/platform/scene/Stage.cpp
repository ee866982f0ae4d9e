#include "platform/scene/Stage.h"

#include "platform/draw/DrawList.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

Affine WorldProjection() {
    const Camera* camera = Camera::Main();
    return camera ? Camera::Projection(camera->OrthographicSize()) : Camera::Projection();
}

const Canvas* CanvasOn(const Node& node) {
    for (const auto& component : node.Components()) {
        const Component& candidate = *component;
        if (typeid(candidate) == typeid(Canvas)) return static_cast<const Canvas*>(&candidate);
    }
    return nullptr;
}

}  // namespace

Stage& TheStage() {
    return Slot<Stage>();
}

const std::vector<Stage::Entry>& Stage::Survey() {
    Inherited top;
    top.entry.placement.worldToScreen = WorldProjection();
    top.entry.placement.clip = {{0, 0}, kDesignSize};
    if (const Camera* camera = Camera::Main()) top.cullingMask = camera->CullingMask();

    m_unsorted.clear();
    m_depths.clear();
    Visit(*TheScene().Root(), top);

    std::sort(m_depths.begin(), m_depths.end());
    m_entries.clear();
    for (const Depth& depth : m_depths) m_entries.push_back(m_unsorted[std::get<3>(depth)]);
    return m_entries;
}

void Stage::Visit(Node& node, const Inherited& parent) {
    const int place = static_cast<int>(m_unsorted.size());
    Inherited own = parent;
    Placement& placement = own.entry.placement;

    if (const Canvas* canvas = CanvasOn(node)) {
        if (!parent.entry.onCanvas) own.cullingMask = ~0u;
        if (const Camera* camera = canvas->GetCamera()) own.cullingMask = camera->CullingMask();
        own.entry.onCanvas = true;
        own.canvasOrder = canvas->Order();
        own.canvasPlace = place;
        own.sortOrder = 0;
        placement.worldToScreen = Camera::Projection();
    }
    if (node.m_layer != 0 && !(own.cullingMask >> node.m_layer & 1)) return;

    own.entry.node = &node;
    own.entry.tangible &= !node.m_intangible;
    own.sortOrder += node.m_sortOrder;
    own.toWorld = parent.toWorld * node.ToParentIn(parent.entry.placement.rect);
    placement.toScreen = placement.worldToScreen * own.toWorld;
    placement.rect = node.LocalRectIn(parent.entry.placement.rect);
    placement.alpha *= node.m_alpha;
    if (node.m_clips) placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(placement.rect));

    m_unsorted.push_back(own.entry);
    m_depths.emplace_back(own.canvasOrder, own.canvasPlace, own.sortOrder, place);
    for (const auto& child : node.m_children) {
        if (child->m_activeInScene) Visit(*child, own);
    }
}

void Stage::Draw(DrawList& list) {
    for (const auto& [node, placement, onCanvas, tangible] : Survey()) {
        if (placement.alpha <= 0 || placement.clip.IsEmpty() || placement.toScreen.IsDegenerate()) continue;
        list.SetClip(placement.clip);
        for (const auto& component : node->Components()) {
            auto* graphic = component->IsRunning() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
            if (graphic) Guard([&, &placement = placement] { graphic->Draw(list, placement); });
        }
    }
}

Affine Stage::ToScreen(const Node& node) {
    return (node.GetAbove<Canvas>() ? Camera::Projection() : WorldProjection()) * node.ToWorld();
}

}  // namespace platform
