#pragma once

#include "platform/input/Probe.h"
#include "rewardgames/spin/rating/CommentView.h"
#include "support/GameRoutes.h"
#include "support/GameTest.h"

/// For the slot machine and the prize wheel, which are played alike.
class SpinnerTest : public GameTest {
protected:
    /// Through the facade, until the view is up.
    void OpenGame(const std::string& group) {
        Open(group);
        WaitFor("Root/btnspin");
        Wait(0.6);
    }

    void SpinToResult() {
        TapWhenReady("Root/btnspin");
        WaitFor("BoxSettleView");
    }

    /// Without doubling.
    void Claim() {
        WaitUntil([] { return IsShown("btn_claim") || IsShown("btn_close2"); });
        TapWhenReady(IsShown("btn_claim") ? "btn_claim" : "btn_close2");
        WaitOutResult();
    }

    /// Also puts away the rating prompt that a claim may bring.
    void WaitOutResult() {
        WaitUntilGone("BoxSettleView");
        Torvane::SDK::View::BaseView::Close<Torvane::SDK::CommentView>();
    }

    /// The server settles the next play as it likes, but the client is told these rewards.
    void NextRewards(platform::Json rewards) {
        Network().Next(kEnd, sandbox::Script::Set({{"data.adv.rewards", std::move(rewards)},
                                                   {"data.adv.ads.reality.video", 0},
                                                   {"data.adv.doubled", 0}}));
    }

    void NextWin(const std::string& id) {
        using platform::Json;
        NextRewards(
            Json::Array({Json::Object({{"id", id}, {"zichanleixing", 0}, {"currency", "GOLD"}, {"total", "5"}})}));
    }
};
