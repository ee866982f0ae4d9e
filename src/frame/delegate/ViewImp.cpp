#include "frame/delegate/ViewImp.h"

#include "frame/log/TvDebug.h"
#include "frame/util/SDKMiniJson.h"

namespace Torvane::SDK {

namespace {

void Write(const std::string& line) {
    TvDebug::Log(line, ColorType::ViewDelegare);
}

}  // namespace

void ViewImp::OnFailed(ResultType failureReason) {
    Write("ViewImp->监听:界面展示失败，reason=" + platform::NameOf(failureReason));
}

void ViewImp::OnShow() {
    Write("ViewImp->监听：界面展示成功");
}

void ViewImp::OnOpen() {
    Write("ViewImp->监听：点击打开全屏界面");
}

void ViewImp::OnSettleCompleted(const std::vector<Balances>& awards) {
    Write("ViewImp->监听：结算完成 奖励发送;" + SDKMiniJson::Serialize(awards));
}

void ViewImp::OnDoubleCompleted(const std::vector<Balances>& awards) {
    Write("ViewImp->监听：双倍奖励完成 奖励发送;" + SDKMiniJson::Serialize(awards));
}

void ViewImp::OnDestroy(DismissReason dismissReason) {
    ViewDelegare::OnDestroy(dismissReason);
    Write("ViewImp->监听：界面关闭销毁，reason=" + platform::NameOf(dismissReason));
}

void ViewImp::OnInsFinish() {
    Write("ViewImp->监听：插屏关闭");
}

}  // namespace Torvane::SDK
