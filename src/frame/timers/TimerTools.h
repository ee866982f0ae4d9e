#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/Node.h"

namespace Torvane::SDK {

/// Stopwatches, by any name, that count the seconds of game time which have begun: 1 right after the start.
class TimerTools final : public platform::Component {
public:
    /// Null before the SDK's scene is there.
    static TimerTools* _ins();

    /// Leaves one that runs already alone.
    void StartCountTime(const std::string& type);
    /// 0 for one that does not run.
    int GetCountTime(const std::string& type) const;
    /// `callback` gets the count, unless no such stopwatch runs.
    void StopCountTime(const std::string& type, const std::function<void(int)>& callback);

protected:
    void Awake() override;

private:
    struct Stopwatch {
        int seconds = 0;
        platform::Job counting;
    };

    platform::Routine Count(std::string type);

    std::map<std::string, Stopwatch> m_stopwatches;
};

}  // namespace Torvane::SDK
