/*
 * Flattens the scene tree into placed entries in drawing order and draws them. Survey sets the
 * values at the top, Visit hands a changed copy of them down the tree, and the sorted depth keys
 * then order the entries. Draw sends held entries to m_rehearsal rather than the list, and marks
 * each sheet that it shows with the frame, by which NoteLeaving knows whether a leaving sheet was
 * in the last picture.
 */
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

Canvas* CanvasOn(const Node& node) {
    for (const auto& component : node.Components()) {
        Component& candidate = *component;
        // Only the exact class counts here, whereas Node::Get would also accept a class derived
        // from it.
        if (typeid(candidate) == typeid(Canvas)) return static_cast<Canvas*>(&candidate);
    }
    return nullptr;
}

bool IsOnScreen(const Placement& placement) {
    return !placement.toScreen.Bounds(placement.rect).Intersection(placement.clip).IsEmpty();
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
    m_frame = Runtime::Current().GetClock().Frame();
    Visit(*TheScene().Root(), top);

    std::sort(m_depths.begin(), m_depths.end());
    m_entries.clear();
    // The key's last part is the entry's index in m_unsorted, so keys never tie and equal orders
    // fall back to tree order.
    for (const Depth& depth : m_depths) m_entries.push_back(m_unsorted[std::get<3>(depth)]);
    return m_entries;
}

void Stage::Visit(Node& node, const Inherited& parent) {
    const int place = static_cast<int>(m_unsorted.size());
    Inherited own = parent;
    Placement& placement = own.entry.placement;

    if (Canvas* canvas = CanvasOn(node)) {
        // The outermost canvas drops the mask of the main camera; a nested one keeps what it
        // inherits unless it has a camera of its own.
        if (!parent.entry.onCanvas) own.cullingMask = ~0u;
        own.entry.sheet = canvas;
        if (const Camera* camera = canvas->GetCamera()) own.cullingMask = camera->CullingMask();
        own.entry.onCanvas = true;
        own.canvasOrder = canvas->Order();
        own.canvasPlace = place;
        // Sort orders add up from the canvas down: a canvas node with 2 and a child with 3 give
        // the child 5.
        own.sortOrder = 0;
        placement.worldToScreen = Camera::Projection();
    }
    // Layer 0 always passes. With mask 4, layer 2 gives 4 >> 2 & 1 = 1 and stays, while layer 1
    // gives 0 and is left out with all below it.
    if (node.m_layer != 0 && !(own.cullingMask >> node.m_layer & 1)) return;

    own.entry.node = &node;
    // A screen held back takes the pointer all the same, so that a second tap cannot reach what lies beneath it.
    own.entry.tangible &= !node.m_intangible;
    own.entry.held |= node.m_shownFrom > m_frame;
    own.sortOrder += node.m_sortOrder;
    own.toWorld = parent.toWorld * node.ToParentIn(parent.entry.placement.rect);
    placement.toScreen = placement.worldToScreen * own.toWorld;
    placement.rect = node.LocalRectIn(parent.entry.placement.rect);
    placement.alpha *= node.m_alpha;
    // The clip is an upright box on the screen, so a rotated node clips to its bounds and not to
    // its slanted edges.
    if (node.m_clips) placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(placement.rect));

    m_unsorted.push_back(own.entry);
    m_depths.emplace_back(own.canvasOrder, own.canvasPlace, own.sortOrder, place);
    for (const auto& child : node.m_children) {
        if (child->m_activeInScene) Visit(*child, own);
    }
}

void Stage::Draw(DrawList& list) {
    const std::vector<Entry>& entries = Survey();
    const bool holdBack = m_frame > m_drawAllUntil;
    m_lastPicture = m_frame;
    m_rehearsal.Clear(list.OutputScale());
    for (const auto& [node, placement, onCanvas, tangible, held, sheet] : entries) {
        if (placement.alpha <= 0 || placement.clip.IsEmpty() || placement.toScreen.IsDegenerate()) continue;
        // What is held back is laid out all the same, so that the next frame finds its texts and covers made.
        const bool shown = !(held && holdBack);
        DrawList& into = shown ? list : m_rehearsal;
        into.SetClip(placement.clip);
        for (const auto& component : node->Components()) {
            auto* graphic = component->IsRunning() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
            if (!graphic) continue;
            Guard([&, &placement = placement] { graphic->Draw(into, placement); });
            // Only a graphic that reaches the real list and lies within its clip counts as showing
            // its sheet.
            if (shown && sheet && sheet->m_shownIn != m_frame && IsOnScreen(placement)) sheet->m_shownIn = m_frame;
        }
    }
}

void Stage::NoteLeaving(const Canvas& sheet) {
    if (sheet.m_shownIn == m_lastPicture) DrawHeldBackAtOnce();
}

void Stage::DrawHeldBackAtOnce() {
    // The next picture is this frame's, or the next one's once this one's is drawn.
    const std::int64_t frame = Runtime::Current().GetClock().Frame();
    // If frame 7 is already drawn, this gives 8; if the last picture was 7 and frame 8 is not yet
    // drawn, it gives 8 too.
    m_drawAllUntil = m_lastPicture == frame ? frame + 1 : frame;
}

Affine Stage::ToScreen(const Node& node) {
    // The projection is chosen as in Visit: anything on or under a canvas ignores the main
    // camera's size.
    return (node.GetAbove<Canvas>() ? Camera::Projection() : WorldProjection()) * node.ToWorld();
}

}  // namespace platform
