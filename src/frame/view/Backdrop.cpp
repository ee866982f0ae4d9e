/*
 * Keeps a list of the backdrops on screen and sets their opacity by their place in it. Enabling
 * one appends it and disabling one removes it, and both then restyle the whole list. Listeners of
 * `OnShown` are told last, when the list and the opacities are already up to date.
 */
#include "frame/view/Backdrop.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Graphic.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

/// Over another window.
constexpr float kStackedAlpha = 0.975f;

/// The backdrops on screen, in the order they were shown.
std::vector<Ref<Backdrop>>& Shown() {
    return Slot<std::vector<Ref<Backdrop>>>();
}

/// A type of its own, for its slot.
struct Openings {
    Signal<> shown;
};

void Restyle() {
    // Dead references must go first: they cannot be dimmed, and one at the front would make the
    // first living backdrop count as stacked.
    std::erase_if(Shown(), [](const Ref<Backdrop>& backdrop) { return !backdrop; });
    for (std::size_t i = 0; i < Shown().size(); ++i) Shown()[i]->Dim(i > 0);
}

}  // namespace

platform::Signal<>& Backdrop::OnShown() {
    return Slot<Openings>().shown;
}

bool Backdrop::AnyShown() {
    // Tests each reference, since a destroyed backdrop can stay listed until the next `Restyle`.
    return std::ranges::any_of(Shown(), [](const Ref<Backdrop>& backdrop) { return bool(backdrop); });
}

void Backdrop::Awake() {
    // The template's opacity has to be read before `Dim` overwrites it.
    if (const auto* sheet = GetNode()->Get<Graphic>()) m_ownAlpha = sheet->GetColor().a;
}

void Backdrop::Dim(bool overWindow) {
    if (auto* sheet = GetNode()->Get<Graphic>())
        sheet->SetAlpha(overWindow ? std::max(m_ownAlpha, kStackedAlpha) : m_ownAlpha);
}

void Backdrop::OnEnable() {
    Shown().emplace_back(this);
    Restyle();
    OnShown()();
}

void Backdrop::OnDisable() {
    std::erase_if(Shown(), [this](const Ref<Backdrop>& backdrop) { return backdrop.Get() == this; });
    // When the first backdrop goes, the next one moves to its place and returns to its own
    // opacity.
    Restyle();
}

}  // namespace Torvane::SDK
