#include "frame/delegate/ForwardingDelegare.h"
#include "frame/delegate/ViewImp.h"
#include "support/HeardDelegate.h"
#include "support/RuntimeTest.h"

using namespace Torvane::SDK;
using testing::ElementsAre;

namespace {

void TellEverything(IViewDelegare&& delegate) {
    delegate.OnFailed(ResultType::MaxLimit);
    delegate.OnShow();
    delegate.OnOpen();
    delegate.OnSettleCompleted({{.total = "1"}});
    delegate.OnDoubleCompleted({{.total = "2"}});
    delegate.OnInsFinish();
    delegate.OnDestroy(DismissReason::UserClose);
}

struct ViewDelegareTest : RuntimeTest, platform::Object {
    void OnClosed(DismissReason reason) { caller->calls.push_back("closed " + platform::NameOf(reason)); }

    std::shared_ptr<HeardDelegate> caller = std::make_shared<HeardDelegate>();
};

TEST_F(ViewDelegareTest, OnlyTheFacadesWrapperPassesTheClosingOn) {
    std::vector<std::string> expected{"OnFailed MaxLimit",   "OnShow",      "OnOpen",          "OnSettleCompleted 1",
                                      "OnDoubleCompleted 2", "OnInsFinish", "closed UserClose"};
    View_ViewImp inner(caller);
    inner.AddDestroyBack({this, &ViewDelegareTest::OnClosed});
    inner.AddDestroyBack({this, &ViewDelegareTest::OnClosed});
    TellEverything(std::move(inner));
    EXPECT_EQ(caller->Take(), expected);

    TransferViewDelegare outer(caller);
    outer.RegistDestroyBack({this, &ViewDelegareTest::OnClosed});
    TellEverything(std::move(outer));
    expected.push_back("OnDestroy UserClose");
    EXPECT_EQ(caller->Take(), expected);

    TellEverything(TransferViewDelegare(nullptr));
}

TEST_F(ViewDelegareTest, AClosingCallbackMayDropTheWrapperThatCallsIt) {
    DelegatePtr wrapper = std::make_shared<TransferViewDelegare>(caller);
    wrapper->RegistDestroyBack([&] { wrapper.reset(); });
    wrapper->OnDestroy(DismissReason::Unknown);
    EXPECT_THAT(caller->calls, ElementsAre("OnDestroy Unknown"));
}

TEST_F(ViewDelegareTest, TheLoggingDelegateNamesReasonsAndAwards) {
    TellEverything(ViewImp());
    EXPECT_EQ(log.Count("TvSDK->ViewImp->监听"), 7);
    EXPECT_TRUE(log.Contains("监听:界面展示失败，reason=MaxLimit"));
    EXPECT_TRUE(log.Contains(R"(双倍奖励完成 奖励发送;[{"id":"","zichanleixing":0,"currency":"","total":"2"}])"));
}

}  // namespace
