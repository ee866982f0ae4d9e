#pragma once

#include "core/ads/AdAdapter.h"
#include "core/login/LoginUserInfo.h"
#include "sandbox/server/games/DispatcherGame.h"
#include "support/ChestTest.h"
#include "support/GameRoutes.h"

/// The app with `chest` behind the dispatcher's chest, pick-one and card too.
class DispatcherTest : public ChestTest {
protected:
    DispatcherTest() {
        for (const char* code : {"plumplum__Auto", "plumplum__pickone", "plumplum__card"})
            Server().SetGame(code, chest);
    }

    /// The games that the code "multiple" goes round.
    void SetRound(std::vector<std::string> codes) {
        Server().SetGame("multiple", std::make_shared<sandbox::DispatcherGame>(std::move(codes)));
    }

    /// How often that code's game was begun.
    int Begins(std::string_view code) {
        return static_cast<int>(std::ranges::count(
            Server().Requests(kBegin), code, [](const platform::Json& request) { return request["game"].Text(); }));
    }

    /// Claims the result, and checks that the app and the ledger agree on the cash.
    void Claim() {
        TapWhenReady("btn_claim");
        Wait(0.2);
        EXPECT_NEAR(Torvane::SDK::LoginUserInfo::GetStoredAccount(Torvane::SDK::eCurrency::USD), Cash(), 1e-6);
    }

    static bool BannerIsUp() { return Torvane::SDK::AdAdapter::bannerPlaying(); }
};
