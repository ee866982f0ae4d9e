/*
 * Keeps the open views in one table by name and gives them drawing orders within their band.
 * AddView enters a view and OnDestroy takes it out, and both dispatch ViewUpdate with a pointer to
 * the live table, so a handler sees the state at that moment. Closing goes through the virtual
 * Close, and the entry itself is left to OnDestroy. SetLayer writes viewLayer and sortLayer, which
 * later band queries read.
 */
#include "frame/view/BaseView.h"

#include <algorithm>

#include "frame/events/GameEventManager.h"
#include "frame/log/NXDebug.h"
#include "frame/util/GameUtils.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Canvas.h"

namespace Torvane::SDK::View {

using namespace platform;

namespace {

struct Register {
    BaseView::ViewTable viewDic;
    /// The latest widget of each class that GetWidget made.
    std::map<std::string, Ref<Node>> mchildWidDic;
};

BaseView::ViewTable& Views() {
    return Slot<Register>().viewDic;
}

// Null both for a name without an entry and for an entry whose view is gone, so callers need a
// single test.
BaseView* ViewNamed(const std::string& name) {
    const auto found = Views().find(name);
    return found != Views().end() ? found->second.Get() : nullptr;
}

void Announce() {
    GameEventManager::Dispatch(eventType::ViewUpdate, {&BaseView::OpenViews()});
}

}  // namespace

const BaseView::ViewTable& BaseView::OpenViews() {
    return Views();
}

void BaseView::AddView(const std::string& name) {
    m_registeredName = name;
    Views()[name] = this;
    Announce();
}

void BaseView::RemoveView(const std::string& name) {
    Views().erase(name);
}

void BaseView::OnDestroy() {
    // A live view under this name is a successor, opened since this one was closed.
    if (ViewNamed(m_registeredName) || Views().erase(m_registeredName) == 0) return;
    NXDebug::Log("关闭UI:" + m_registeredName);
    Announce();
}

bool BaseView::CheckView(const std::string& name) {
    const BaseView* view = ViewNamed(name);
    return view && view->GetNode()->IsActive();
}

std::vector<std::string> BaseView::CheckView(const std::vector<std::string>& names) {
    std::vector<std::string> open = names;
    // Filtering a copy keeps the caller's order and any duplicates.
    std::erase_if(open, [](const std::string& name) { return !CheckView(name); });
    return open;
}

void BaseView::CloseAll() {
    CloseAllBut({});
    // With the table emptied here, the erase in a closed view's OnDestroy finds nothing and
    // returns 0, which keeps it from announcing.
    Views().clear();
}

void BaseView::CloseAllBut(const std::vector<std::string>& names) {
    // Over a copy, since a view may open or close others as it goes.
    for (const auto& [name, view] : ViewTable(Views())) {
        if (view && std::ranges::find(names, name) == names.end()) view->Close();
    }
}

void BaseView::CloseNamed(const std::string& name) {
    if (BaseView* view = ViewNamed(name)) view->Close();
}

std::vector<BaseView*> BaseView::ViewsOfBand(ViewLayer layer) {
    std::vector<BaseView*> views;
    for (const auto& [name, view] : Views()) {
        if (view && view->viewLayer == layer) views.push_back(view);
    }
    // Views with equal orders stay in the table's order, by name.
    std::ranges::stable_sort(views, {}, &BaseView::sortLayer);
    return views;
}

int BaseView::GetTopLayer(ViewLayer layer) {
    const std::vector<BaseView*> views = ViewsOfBand(layer);
    // A top view at 503 gives 504; an empty Middle band gives 500.
    return views.empty() ? static_cast<int>(layer) : views.back()->sortLayer + 1;
}

void BaseView::SetLayer(ViewLayer layer) {
    viewLayer = layer;
    std::vector<BaseView*> peers = ViewsOfBand(layer);
    // Without this, a view already on top would count as its own peer and climb by one at each
    // call.
    std::erase(peers, this);

    const int base = static_cast<int>(layer);
    int next = peers.empty() ? base : peers.back()->sortLayer + 1;
    const auto reached = static_cast<ViewLayer>(next);
    // The first test lets a view take 500 in an empty Middle band. If the top Low view is at 499,
    // next is 500, which is Middle: three peers then become 300, 301 and 302, and this view gets
    // 303.
    if (reached != layer && (reached == ViewLayer::Middle || reached == ViewLayer::Hight)) {
        // The band has grown into the one above it: close the gaps that earlier views have left.
        next = base;
        for (BaseView* peer : peers) peer->SetSortLayer(next++);
    }
    SetSortLayer(next);
}

int BaseView::SortLayer() {
    // The canvas has the last word; the stored number is refreshed because ViewsOfBand sorts by
    // it.
    if (const Canvas* canvas = GetNode()->Get<Canvas>()) sortLayer = canvas->Order();
    return sortLayer;
}

void BaseView::SetSortLayer(int order) {
    if (Canvas* canvas = GetNode()->Get<Canvas>()) canvas->SetOrder(order);
    sortLayer = order;
}

void BaseView::Close() {
    if (IsAlive()) GetNode()->Destroy();
}

void BaseView::Hide() {
    GetNode()->SetActive(false);
}

void BaseView::Show() {
    GetNode()->SetActive(true);
}

Job BaseView::DelayRun(float seconds, Action action) {
    return action ? After(RealSeconds(seconds), std::move(action)) : Job();
}

void BaseView::AdoptWidget(Node& widget, Node* parent) {
    widget.SetParent(parent);
    widget.SetScale(1);
    GameUtils::resetRectTransform(&widget);
    Slot<Register>().mchildWidDic[widget.Name()] = &widget;
}

}  // namespace Torvane::SDK::View
