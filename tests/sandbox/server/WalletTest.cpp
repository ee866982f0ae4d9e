/*
 * Exercises the withdrawal, tier and invitation routes of the sandbox server and checks both the
 * answer codes and the balances left behind. Withdraw and WithdrawFixed differ in the path and in
 * the member that carries the type; both go through Apply, which hands back the envelope's code.
 * Balances are set straight on the server, and the virtual clock is moved where a review, a day or
 * a waiting time has to pass.
 */
#include "sandbox/server/routes/InvitationRoutes.h"
#include "sandbox/server/routes/WalletRoutes.h"
#include "support/GameServerTest.h"

namespace {

using namespace sandbox;

class SandboxWallet : public GameServerTest {
protected:
    /// Returns the envelope's code.
    int Withdraw(int assetType, float total, const char* method = "Paypal", const char* payee = "me@example.com") {
        return Apply("/zhanghu/qiafan", {"zichanleixing", assetType}, total, method, payee);
    }
    int WithdrawFixed(int type, float total) {
        return Apply("/zhanghu/gudingqiafan", {"tixianleixing", type}, total, "Paypal", "me@example.com");
    }

private:
    int Apply(const char* path, const Json::Member& type, float total, const char* method, const char* payee) {
        const Json body = Json::Object({type, {"total", total}, {"zhifufangshi", method}, {"shoukuanzhanghao", payee}});
        // An envelope without an integer code makes value() throw, so a malformed answer fails the
        // test.
        return Post(path, body)["code"].AsInt().value();
    }
};

TEST_F(SandboxWallet, AWithdrawalIsDebitedThenReviewedThenPaid) {
    server->SetBalance(Currency::Cash, 5.5);
    EXPECT_EQ(Withdraw(8, 3), 0);
    // The first 3 leaves 2.5 of the 5.5, so the same request again is short of funds and takes
    // nothing.
    EXPECT_EQ(Withdraw(8, 3), 1001);
    EXPECT_EQ(Cash(), 2.5);

    // Asks the server anew on each call, so the status read after the clock moves is the current
    // one: 1 during the review, 3 once it is over.
    const auto history = [&] { return Get("/zhanghu/qiafan", "zichanleixing=8&tixianleixing=0")["data"]; };
    EXPECT_EQ(history()["list"].Dump(), R"([{"id":"1","zichanleixing":8,"zhifufangshi":"Paypal","total":3,)"
                                        R"("status":1,"tixianshijian":"1773057600"}])");
    clock->Advance(kReviewSeconds);
    EXPECT_EQ(history()["list"][0]["status"].AsInt(), 3);
    EXPECT_EQ(history()["total"].AsDouble(), 3);
    EXPECT_EQ(Get("/zhanghu/qiafan", "zichanleixing=0&tixianleixing=0")["data"]["list"].Size(), 0U);
    EXPECT_EQ(Get("/zhanghu/qiafan", "zichanleixing=8&tixianleixing=5")["data"]["list"].Size(), 0U);
}

TEST_F(SandboxWallet, AConvertedTotalDebitsTheTiersOwnAmount) {
    server->SetBalance(Currency::Cash, 4);
    server->SetBalance(Currency::Coins, 1'200'000);
    server->SetExchangeRates({1, 15432.1});
    // The totals are in converted money: 3 * 15432.1 takes 3 from the cash of 4, and 15432.1,
    // worth 1, takes 1,000,000 of the 1,200,000 coins.
    EXPECT_EQ(Withdraw(8, 3 * 15432.1F), 0);
    EXPECT_EQ(Withdraw(0, 15432.1F), 0);
    EXPECT_EQ(Cash(), 1);
    EXPECT_EQ(Coins(), 200'000);
    EXPECT_EQ(server->Withdrawals().back().payout, Amount::Whole(3));
}

TEST_F(SandboxWallet, RefusalsCostNothing) {
    server->SetBalance(Currency::Cash, 100);
    // The balance of 100 would cover each total below, so none of these refusals is about funds.
    EXPECT_EQ(Withdraw(8, 10), 1002);
    EXPECT_EQ(Withdraw(8, 4), 400);
    EXPECT_EQ(Withdraw(8, -3), 400);
    EXPECT_EQ(Withdraw(77, 3), 400);
    EXPECT_EQ(Withdraw(8, 3, "Pigeon"), 400);
    EXPECT_EQ(Withdraw(8, 3, "CashApp", ""), 400);
    EXPECT_EQ(WithdrawFixed(0, 3), 400);
    EXPECT_EQ(WithdrawFixed(4, 5), 1002);
    EXPECT_EQ(Cash(), 100);
    EXPECT_TRUE(server->Withdrawals().empty());
}

TEST_F(SandboxWallet, TheTierListsTellWhatAWithdrawalWillMeet) {
    server->SetBalance(Currency::Cash, 10);
    const auto tiers = [&] { return Get("/zhanghu/qiaduoshaofan")["data"]; };
    for (const char* list : {"CASH", "COIN", "MICRO", "INVITE", "NEWEST"}) {
        EXPECT_EQ(tiers()[list][0]["extensions"]["match"].AsBool(), true) << list;
    }
    EXPECT_EQ(tiers()["CASH"][3]["extensions"]["match"].AsBool(), false);

    // The fourth cash tier is closed at first and open after this call and two further days with a
    // sign-in on each. The 10 set above still has to cover its total.
    Post("/game/invitation");
    for (int day = 0; day < 2; ++day) {
        clock->Advance(kSecondsPerDay);
        SignIn();
    }
    EXPECT_EQ(tiers()["CASH"][3]["extensions"]["match"].AsBool(), true);
    EXPECT_EQ(Withdraw(8, tiers()["CASH"][3]["total"].AsFloat().value()), 0);
}

TEST_F(SandboxWallet, EachEarnedPrizeIsPaidOnceAndLeavesTheBalanceAlone) {
    server->WithPlayer([](Account& player) { GrantGiftCard(player, Amount::Whole(7)); });
    EXPECT_EQ(Post("/game/invitation")["data"]["invited"].Size(), 0U);
    clock->Advance(kInventedFriendsSeconds - 1);
    EXPECT_NE(WithdrawFixed(3, 1), 0);
    clock->Advance(1);

    // A program's prize asked for again is answered as its claim was; a second gift card needs a second win.
    const std::tuple<int, float, int> prizes[] = {{2, 5, 0}, {3, 1, 0}, {4, 7, 1002}, {5, 1, 0}};
    for (const auto& [type, total, again] : prizes) {
        EXPECT_EQ(WithdrawFixed(type, total), 0) << type;
        EXPECT_EQ(WithdrawFixed(type, total), again) << type;
    }
    // Eight requests leave four entries: three repeats are answered with 0 but add no payout, and
    // the second gift card is refused.
    EXPECT_EQ(server->Withdrawals().size(), 4U);
    EXPECT_EQ(Cash(), 0);
}

TEST_F(SandboxWallet, AnInvitedPlayerCountsForTheFirstInviterOnly) {
    const Json invitation = Json::Object({{"code", SignIn()["yaoqinma"]}});
    EXPECT_EQ(Put("/game/invitation", invitation)["code"].AsInt(), 400);

    // The requests that follow are the guest's, until the plain SignIn() below returns to the
    // first player.
    const std::string guest = SignIn("tablet")["uk"].Text();
    Put("/game/invitation", invitation);
    Put("/game/invitation", Json::Object({{"code", "SOMEONE"}}));
    Put("/game/end/a%2Ftask");

    SignIn();
    const Json invited = Post("/game/invitation")["data"]["invited"][0];
    EXPECT_EQ(invited["uid"].Text(), guest);
    EXPECT_EQ(invited["games"][0]["level"].AsInt(), 1);
}

}  // namespace
