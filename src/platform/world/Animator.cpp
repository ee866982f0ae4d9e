/*
 * Plays one named state at a time as a tween and moves between states by bool parameters.
 * `Configure` turns each state of a template into a function that builds its tween, so nothing is
 * built until `Play` calls it. `Update` starts the current state if it is not yet playing, then
 * takes at most one transition. `OnDisable` clears `m_playing` but keeps the state's name and the
 * parameters, so the next `Update` begins the same state again.
 */
#include "platform/world/Animator.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "platform/resources/Attributes.h"
#include "platform/tween/Tweens.h"

namespace platform {
namespace {

constexpr float kDefaultSeconds = 0.3f;

/// One step of a state in a template: where a part goes, and how.
struct Pose {
    std::string path;
    // A target that the template leaves out stays empty, and `Strike` adds no tween for it: a pose
    // with only `alpha` fades the part and leaves its place, scale and angle alone.
    std::optional<Vec2> position;
    std::optional<Vec2> scale;
    std::optional<float> angle;
    std::optional<float> alpha;
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    bool withPrevious = false;
};

Ease ReadEase(const Attributes& attributes) {
    return attributes.Choice(
        "ease",
        {"linear",      "in-sine",      "out-sine",     "in-out-sine", "in-quad",     "out-quad",     "in-out-quad",
         "in-cubic",    "out-cubic",    "in-out-cubic", "in-quart",    "out-quart",   "in-out-quart", "in-quint",
         "out-quint",   "in-out-quint", "in-expo",      "out-expo",    "in-out-expo", "in-circ",      "out-circ",
         "in-out-circ", "in-back",      "out-back",     "in-out-back", "in-bounce",   "out-bounce",   "in-out-bounce"},
        Ease::OutQuad);
}

Pose ReadPose(const Attributes& attributes) {
    Pose pose{.path = attributes.String("part"),
              .seconds = attributes.Number("seconds", kDefaultSeconds),
              .ease = ReadEase(attributes),
              .withPrevious = attributes.Flag("with")};
    if (attributes.Has("pos")) pose.position = attributes.Pair("pos");
    if (attributes.Has("scale")) pose.scale = attributes.Pair("scale");
    if (attributes.Has("angle")) pose.angle = attributes.Number("angle");
    if (attributes.Has("alpha")) pose.alpha = attributes.Number("alpha");
    return pose;
}

Tween Strike(Node* part, const Pose& pose) {
    // The wait gives the step its full length even without a target, so a pose with only `seconds`
    // is a pause.
    Sequence together = Sequence(part).Wait(pose.seconds);
    if (pose.position) together.With(MoveAnchoredTo(part, *pose.position, pose.seconds).Eased(pose.ease));
    if (pose.scale) together.With(ScaleTo(part, *pose.scale, pose.seconds).Eased(pose.ease));
    if (pose.angle) together.With(RotateTo(part, *pose.angle, pose.seconds).Eased(pose.ease));
    if (pose.alpha) together.With(FadeTo(part, *pose.alpha, pose.seconds).Eased(pose.ease));
    return together;
}

}  // namespace

void Animator::AddState(std::string name, Motion motion) {
    if (m_states.empty()) m_state = name;
    m_states[std::move(name)] = std::move(motion);
}

void Animator::AddTransition(std::string from, std::string to, std::vector<std::string> conditions) {
    m_transitions.push_back({std::move(from), std::move(to), std::move(conditions)});
}

void Animator::SetBool(const std::string& name, bool on) {
    if (on) {
        m_parametersOn.insert(name);
    } else {
        m_parametersOn.erase(name);
    }
}

void Animator::Play(const std::string& state) {
    const auto found = m_states.find(state);
    if (found == m_states.end()) {
        throw std::runtime_error(fmt::format("the animator of {} has no state \"{}\"", GetNode()->Path(), state));
    }
    // The same state starts over from where its parts stood before; another state takes over from
    // where they are now. The lookup comes first, so an unknown name leaves the running tween
    // alone.
    state == m_state ? m_motion.RewindAndKill() : m_motion.Kill();
    m_state = state;
    // While the animator is not running only the name is kept, and a later `Update` starts the
    // state.
    m_playing = IsRunning();
    if (m_playing && found->second) m_motion = found->second();
}

void Animator::Configure(const Attributes& attributes) {
    // States are read before transitions, so a transition may name a state that stands further
    // down in the template.
    attributes.EachChild("state", [this](const Attributes& state) { ReadState(state); });
    attributes.EachChild("transition", [this](const Attributes& transition) {
        const std::string from = transition.String("from");
        const std::string to = transition.String("to");
        if (!from.empty() && !m_states.contains(from)) transition.Fail("from", "is no state");
        if (!m_states.contains(to)) transition.Fail("to", "is no state");
        AddTransition(from, to, transition.Words("when"));
    });
}

void Animator::Update() {
    // Must come before the transitions: a state not yet started has no active tween, which
    // `Applies` would take for one that has ended.
    if (!m_playing && !m_states.empty()) Play(m_state);
    const auto next = std::ranges::find_if(m_transitions, [this](const Transition& t) { return Applies(t); });
    if (next != m_transitions.end()) Play(next->to);
}

void Animator::OnDisable() {
    m_motion.RewindAndKill();
    m_playing = false;
}

bool Animator::Applies(const Transition& transition) const {
    // Without the first test, a transition from any state would restart its target in each frame
    // while its conditions hold.
    if (transition.to == m_state || (!transition.from.empty() && transition.from != m_state)) return false;
    if (transition.conditions.empty()) return !m_motion.IsActive();
    return std::ranges::all_of(transition.conditions, [this](const std::string& condition) {
        // A name that was never set counts as off: with only `ready` on, the conditions `ready`
        // and `!busy` both hold.
        return condition.starts_with('!') ? !GetBool(condition.substr(1)) : GetBool(condition);
    });
}

void Animator::ReadState(const Attributes& attributes) {
    const int passes = attributes.Has("loop") ? kEndless : 1;
    const Loop loop = attributes.Choice("loop", {"restart", "yoyo"}, Loop::Restart);
    std::vector<Pose> poses;
    attributes.EachChild("pose", [&](const Attributes& pose) { poses.push_back(ReadPose(pose)); });

    AddState(attributes.String("name"), [this, passes, loop, poses = std::move(poses)] {
        const Sequence sequence(this);
        for (const Pose& pose : poses) {
            const Tween step = Strike(Find(pose.path), pose);
            pose.withPrevious ? sequence.With(step) : sequence.Then(step);
        }
        return sequence.Looped(passes, loop);
    });
}

}  // namespace platform
