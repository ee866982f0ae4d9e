/*
 * Opens a screen of the SDK by its group name and notes what comes back from it. OpenGroup finds
 * the name in kOpeners and calls its entry, which reads text arguments from the Opening by
 * position and, for groups that take one, passes a new NotingDelegate. The notes go to the list in
 * Opening::heard, which the caller shares and can read at a later time.
 */
#include "app/drive/Openers.h"

#include <fmt/core.h>

#include "core/facade/TvSDK.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"

namespace app {
namespace {

using namespace platform;
using namespace Torvane::SDK;

// Writes down the name of each call, with the reason where there is one; the balances that come
// with a completed settlement or doubling are left out.
class NotingDelegate final : public ViewDelegare {
public:
    explicit NotingDelegate(std::shared_ptr<std::vector<std::string>> heard) : m_heard(std::move(heard)) {}

    void OnFailed(ResultType reason) override { Note(fmt::format("OnFailed {}", NameOf(reason))); }
    void OnShow() override { Note("OnShow"); }
    void OnOpen() override { Note("OnOpen"); }
    void OnSettleCompleted(const std::vector<Balances>&) override { Note("OnSettleCompleted"); }
    void OnDoubleCompleted(const std::vector<Balances>&) override { Note("OnDoubleCompleted"); }
    void OnInsFinish() override { Note("OnInsFinish"); }

    void OnDestroy(DismissReason reason) override {
        // The base class has its own part in this call, so it runs before the note is made.
        ViewDelegare::OnDestroy(reason);
        Note(fmt::format("OnDestroy {}", NameOf(reason)));
    }

private:
    void Note(std::string call) { m_heard->push_back(std::move(call)); }

    // Shared, so the list lives on for a screen that calls back after the opening is gone.
    std::shared_ptr<std::vector<std::string>> m_heard;
};

template <class Number>
Number Required(std::optional<Number> number, const std::string& text) {
    // The text serves only the message, which quotes what could not be parsed.
    if (!number) throw std::runtime_error(fmt::format("\"{}\" is not the number that is wanted here", text));
    return *number;
}

/// With an amount after the type, the outcome is heard too.
void OpenWithdraw(const Opening& o) {
    const int type = o.Integer(0, TvEnum::WITHDRAW_CASH);
    // With the type alone no callback is passed, so nothing is noted. With an amount as well, the
    // callback notes OnSuccess, or OnFailed followed by the error.
    if (o.arguments.size() < 2) return TvSDK::Withdraw::Show(type);
    TvSDK::Withdraw::ShowMicro(type, o.Number(1, 1), [heard = o.heard](bool success, const std::string& error) {
        heard->push_back(success ? "OnSuccess" : "OnFailed " + error);
    });
}

void OpenBubble(const Opening& o) {
    TvSDK::BubbleGame::Show({o.Number(0, 0), o.Number(1, 0)}, o.Delegate());
}

/// For a group whose `Show` takes nothing but the delegate.
template <void (*show)(const DelegatePtr&)>
void OpenPlain(const Opening& o) {
    show(o.Delegate());
}

/// docs/driver.md lists the groups and their arguments.
constexpr std::pair<std::string_view, void (*)(const Opening&)> kOpeners[] = {
    {"Achievement", [](const Opening& o) { TvSDK::Achievement::Show(o.Integer(0, 0) != 0, {}, o.Delegate()); }},
    {"BubbleGame", OpenBubble},
    {"FloatGame", OpenPlain<TvSDK::FloatGame::Show>},
    {"Fragment", OpenPlain<TvSDK::Fragment::Show>},
    {"InviteTask", OpenPlain<TvSDK::InviteTask::Show>},
    {"MDG", OpenPlain<TvSDK::MDG::show>},
    {"Multiple", [](const Opening& o) { TvSDK::Multiple::Show(o.Word(0, "multiple"), o.Delegate()); }},
    {"Novice", OpenPlain<TvSDK::Novice::show>},
    {"Pass", [](const Opening& o) { TvSDK::Pass::Show(o.Word(0, Translate("Level passed")), o.Delegate()); }},
    {"PopGame", OpenPlain<TvSDK::PopGame::Show>},
    {"Raffle", OpenPlain<TvSDK::Raffle::Show>},
    {"Scratch", OpenPlain<TvSDK::Scratch::Show>},
    {"SignIn", OpenPlain<TvSDK::SignIn::Show>},
    {"Slot", OpenPlain<TvSDK::Slot::Show>},
    {"Turntable", OpenPlain<TvSDK::Turntable::Show>},
    {"Withdraw", OpenWithdraw},
};

}  // namespace

DelegatePtr Opening::Delegate() const {
    return std::make_shared<NotingDelegate>(heard);
}

std::string Opening::Word(std::size_t index, std::string_view fallback) const {
    return index < arguments.size() ? arguments[index] : std::string(fallback);
}

// The fallback is for a missing argument only: one that is there but does not parse throws.
int Opening::Integer(std::size_t index, int fallback) const {
    return index < arguments.size() ? Required(ParseInt(arguments[index]), arguments[index]) : fallback;
}

float Opening::Number(std::size_t index, float fallback) const {
    return index < arguments.size() ? Required(ParseFloat(arguments[index]), arguments[index]) : fallback;
}

std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    for (const auto& [name, open] : kOpeners) names.emplace_back(name);
    return names;
}

void OpenGroup(std::string_view group, const Opening& opening) {
    std::string known;
    for (const auto& [name, open] : kOpeners) {
        if (name == group) return open(opening);
        // Each name brings its own leading blank, so the message can list them straight after the
        // colon. The comparison above is exact: "slot" does not find "Slot".
        known += fmt::format(" {}", name);
    }
    throw std::runtime_error(fmt::format("there is no group \"{}\"; there are:{}", group, known));
}

}  // namespace app
