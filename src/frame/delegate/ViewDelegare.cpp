/*
 * Keeps the closing callbacks, without equal duplicates, and runs them with the reason when
 * OnDestroy is called.
 */
#include "frame/delegate/ViewDelegare.h"

namespace Torvane::SDK {

void ViewDelegare::OnDestroy(DismissReason dismissReason) {
    onDesBack(dismissReason);
}

void ViewDelegare::RegistDestroyBack(DestroyBack cb) {
    if (!onDesBack.Contains(cb)) onDesBack.Add(std::move(cb));
}

void ViewDelegare::RemoveDestroyBack(const DestroyBack& cb) {
    onDesBack.Remove(cb);
}

}  // namespace Torvane::SDK
