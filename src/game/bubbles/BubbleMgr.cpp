/*
 * Copies a template node into a chest bubble for a dot and lists it, so that Clear can later
 * destroy the ones nobody opened. A bubble leaves the list when its view reports destroy or when
 * Remove takes it. Awake must run before Instance and Show are used, as it fills the slot and
 * finds the template.
 */
#include "game/bubbles/BubbleMgr.h"

#include "game/bubbles/BubbleCtrl.h"
#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

using namespace platform;

/// From the middle of the dot, in world units.
constexpr Vec2 kBubbleOffset{0, -0.44f};

BubbleMgr& BubbleMgr::Instance() {
    return *Slot<Ref<BubbleMgr>>();
}

void BubbleMgr::Awake() {
    Slot<Ref<BubbleMgr>>() = this;
    m_ori = Find("Bubble");
}

void BubbleMgr::Show(Node* parent, Lumo::DotCtrl* dot, OnStatusChanged onStatusChanged) {
    Node* node = m_ori->Copy(parent);
    node->SetPosition(kBubbleOffset * kPixelsPerUnit);
    node->SetActive(true);

    const Ref<BubbleCtrl> bubble = node->Get<BubbleCtrl>();
    const auto relay = [onStatusChanged, forget = Bind([this, bubble] { Forget(bubble); })](ViewStatus status) {
        Call(onStatusChanged, status);
        if (status == ViewStatus::destroy) forget();
    };
    bubble->Init(/*level=*/0, dot, relay, /*autoOpen=*/false);
    m_bubbleCtrls.push_back(bubble);
}

void BubbleMgr::Remove(BubbleCtrl* bubble) {
    if (!bubble || !bubble->IsAlive()) return;
    Forget(bubble);
    bubble->GetNode()->Destroy();
}

void BubbleMgr::Clear() {
    // The list is emptied first. A bubble that is being opened drops out of it too, but its node
    // lives on until its own view callback calls Remove.
    for (BubbleCtrl* bubble : std::exchange(m_bubbleCtrls, {})) {
        if (bubble && !bubble->IsOpening()) bubble->GetNode()->Destroy();
    }
}

void BubbleMgr::Forget(const BubbleCtrl* bubble) {
    // Entries whose bubble was destroyed elsewhere are swept out as well.
    std::erase_if(m_bubbleCtrls, [bubble](const Ref<BubbleCtrl>& listed) { return !listed || listed.Get() == bubble; });
}

}  // namespace SDKWrapper
