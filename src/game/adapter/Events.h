/*
 * Carries the reward layer's news to whoever listens. An accessor such as onAdShow() returns the
 * event on which handlers are added and removed, and its capitalised twin OnAdShow(show) calls
 * them. The handlers are private to Event with Events as a friend, so outside code can listen but
 * has to raise through the twins.
 */
#pragma once

#include "platform/base/Signal.h"

namespace SDKWrapper {

/// The reward layer's events: `Events::onAdShow().Add({this, &Foo::OnAdShow})`.
class Events {
public:
    /// Lists an equal handler only once.
    template <class... Args>
    class Event {
    public:
        void Add(platform::Handler<Args...> handler) {
            // Adding the same handler twice therefore still gives one call for each raise.
            if (!m_handlers.Contains(handler)) m_handlers.Add(std::move(handler));
        }
        void Remove(const platform::Handler<Args...>& handler) { m_handlers.Remove(handler); }

    private:
        friend class Events;
        platform::Signal<Args...> m_handlers;
    };

    static Event<double /*coin*/, double /*cash*/>& onBalanceModified();
    static Event<int /*id*/, int /*value*/>& onPropModified();
    static Event<bool /*show*/>& onAdShow();
    static Event<bool /*isEmpty*/>& onRewardViewUpdate();
    static Event<>& onSignedIn();

    // Plain static functions, so their addresses can be given to the SDK as callbacks, as
    // SDKAdapter::Init does.
    static void OnBalanceModified(double coin, double cash) { onBalanceModified().m_handlers(coin, cash); }
    static void OnPropModified(int id, int value) { onPropModified().m_handlers(id, value); }
    static void OnAdShow(bool show) { onAdShow().m_handlers(show); }
    static void OnRewardViewUpdate(bool isEmpty) { onRewardViewUpdate().m_handlers(isEmpty); }
    static void OnSignedIn() { onSignedIn().m_handlers(); }

private:
    Event<double, double> m_onBalanceModified;
    Event<int, int> m_onPropModified;
    Event<bool> m_onAdShow;
    Event<bool> m_onRewardViewUpdate;
    Event<> m_onSignedIn;
};

}  // namespace SDKWrapper
