#pragma once

#include <string>
#include <vector>

#include "core/tracking/TrackArgs.h"
#include "frame/events/GameEventManager.h"

/// Hears the events that are tracked in the current run, each as "name key=value key=value".
class EventRecorder : public platform::Object {
public:
    EventRecorder() {
        using namespace Torvane::SDK;
        GameEventManager::AddEvent(eventType::AppsFlyerEvent, {this, &EventRecorder::OnTracked});
    }

    /// Those since it was last asked.
    std::vector<std::string> Take() { return std::exchange(m_events, {}); }

private:
    void OnTracked(const Torvane::SDK::GameEventArgs& args) {
        std::string& line = m_events.emplace_back(args[0].Text());
        if (const auto* map = args[1].Get<Torvane::SDK::EventMap>()) {
            for (const auto& [key, value] : map->Entries()) line += ' ' + key + '=' + value;
        }
    }

    std::vector<std::string> m_events;
};
