/*
 * Shows the gift's button and countdown on the host's screen and opens the program. Awake hides
 * both and waits for the sign-in event, which subscribes OnTick to the program's clock; the first
 * suitable tick then reveals them.
 */
#include "cashout/tasks/gift/TvMDGView.h"

#include "cashout/tasks/gift/MDGController.h"
#include "cashout/tasks/gift/MDGTime.h"
#include "core/facade/TvSDK.h"
#include "frame/delegate/ViewImp.h"
#include "frame/events/GameEventManager.h"
#include "frame/view/Global.h"
#include "platform/graphics/Text.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

MDGController& Program() {
    return Global::GetController<MDGController>();
}

void OpenProgram() {
    TvSDK::MDG::show(std::make_shared<ViewImp>());
}

}  // namespace

void TvMDGView::Awake() {
    m_openButton = Find("open_btn");
    m_leaveTime = Find<Text>("leavetime");
    Find<Button>("open_btn")->onClick.Add(&OpenProgram);
    m_openButton->SetActive(false);
    m_leaveTime->GetNode()->SetActive(false);
    GameEventManager::AddEvent(eventType::LoginABServer, {this, &TvMDGView::FollowCountdown});
}

void TvMDGView::Start() {
    TvSDK::MDG::AddMDGStateListener(Bind([](bool available) {
        if (available && Program().IsWanted()) OpenProgram();
    }));
    // A program that was initialised before this point has already sent its news, so the steps are
    // made up for here.
    if (!MDGModel::Inst().isInit || !MDGModel::Inst().AutoOpen) return;
    FollowCountdown();
    OpenProgram();
}

void TvMDGView::FollowCountdown() {
    Program().AddTimeListener({this, &TvMDGView::OnTick});
}

void TvMDGView::OnTick(DateTime current, DateTime /*start*/, DateTime end) {
    // Nothing is revealed while the entrance is off or the end has come. With 90 seconds left the
    // text reads "0:01:30".
    if (!Program().IsEntranceOn() || end <= current) return;
    m_openButton->SetActive(true);
    m_leaveTime->GetNode()->SetActive(true);
    m_leaveTime->SetText(CountdownText(end.SecondsSince(current)));
}

}  // namespace Torvane::SDK
