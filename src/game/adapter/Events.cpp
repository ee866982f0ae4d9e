/*
 * Hands out the events of a single Events object in a runtime slot, so that those who listen and
 * those who raise reach the same handlers.
 */
#include "game/adapter/Events.h"

#include "platform/runtime/Runtime.h"

namespace SDKWrapper {

Events::Event<double, double>& Events::onBalanceModified() {
    return platform::Slot<Events>().m_onBalanceModified;
}

Events::Event<int, int>& Events::onPropModified() {
    return platform::Slot<Events>().m_onPropModified;
}

Events::Event<bool>& Events::onAdShow() {
    return platform::Slot<Events>().m_onAdShow;
}

Events::Event<bool>& Events::onRewardViewUpdate() {
    return platform::Slot<Events>().m_onRewardViewUpdate;
}

Events::Event<>& Events::onSignedIn() {
    return platform::Slot<Events>().m_onSignedIn;
}

}  // namespace SDKWrapper
