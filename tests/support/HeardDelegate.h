/*
 * Writes each callback down as one line of text, in the order heard, so that a test can compare a
 * view's whole conversation with a list of strings.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/delegate/ViewDelegare.h"

/// A view delegate that notes what it hears, as in "OnFailed NetError" and "OnSettleCompleted 12".
class HeardDelegate final : public Torvane::SDK::ViewDelegare {
public:
    using Awards = std::vector<Torvane::SDK::Balances>;

    void OnFailed(Torvane::SDK::ResultType reason) override { calls.push_back("OnFailed " + platform::NameOf(reason)); }
    void OnShow() override { calls.push_back("OnShow"); }
    void OnOpen() override { calls.push_back("OnOpen"); }
    void OnSettleCompleted(const Awards& awards) override { Note("OnSettleCompleted", awards); }
    void OnDoubleCompleted(const Awards& awards) override { Note("OnDoubleCompleted", awards); }
    void OnDestroy(Torvane::SDK::DismissReason reason) override {
        calls.push_back("OnDestroy " + platform::NameOf(reason));
    }
    void OnInsFinish() override { calls.push_back("OnInsFinish"); }

    /// Those since it was last asked.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Reading this directly leaves the calls in place, whereas Take empties it.
    std::vector<std::string> calls;

private:
    // Totals follow the name in order: awards of 12 and 5 give "OnDoubleCompleted 12 5", and no
    // awards give the bare name.
    void Note(std::string call, const Awards& awards) {
        for (const auto& award : awards) call += ' ' + award.total;
        calls.push_back(std::move(call));
    }
};
