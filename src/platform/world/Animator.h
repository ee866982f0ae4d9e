#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace platform {

/// Named states, each of which plays a tween, and transitions between them that follow bool parameters. It begins
/// in the first state. When it stops running, a tween in progress is undone; it plays anew when the animator runs.
class Animator : public Component {
public:
    using Motion = std::function<Tween()>;

    void AddState(std::string name, Motion motion);
    /// An empty `from` is any state. Each condition names a parameter that must be on, or off as "!name"; with no
    /// condition the transition is taken when the state's tween has ended. The first that applies is taken.
    void AddTransition(std::string from, std::string to, std::vector<std::string> conditions = {});

    /// Takes effect in the next frame.
    void SetBool(const std::string& name, bool on);
    bool GetBool(const std::string& name) const { return m_parametersOn.contains(name); }

    /// From its beginning. Throws when there is no such state.
    void Play(const std::string& state);
    const std::string& State() const { return m_state; }

protected:
    void Configure(const Attributes& attributes) override;
    void Update() override;
    void OnDisable() override;

private:
    struct Transition {
        std::string from;
        std::string to;
        std::vector<std::string> conditions;
    };

    bool Applies(const Transition& transition) const;
    void ReadState(const Attributes& attributes);

    std::map<std::string, Motion> m_states;
    std::vector<Transition> m_transitions;
    std::set<std::string> m_parametersOn;
    std::string m_state;
    Tween m_motion;
    bool m_playing = false;
};

}  // namespace platform
