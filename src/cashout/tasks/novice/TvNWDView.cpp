/*
 * Keeps the host's entry button in step with the novice program. Awake finds the parts and hides
 * them; Start subscribes to the program's events, and each listener then switches the button or
 * its red dot.
 */
#include "cashout/tasks/novice/TvNWDView.h"

#include "cashout/tasks/novice/NWDController.h"
#include "core/facade/TvSDK.h"
#include "frame/delegate/ViewImp.h"
#include "frame/view/Global.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

void TvNWDView::Awake() {
    m_openButton = Find("open_btn");
    // The red dot has to stay the button's first child.
    m_redDot = m_openButton->Child(0);
    Find<platform::Button>("open_btn")->onClick.Add([] { TvSDK::Novice::show(std::make_shared<ViewImp>()); });
    m_openButton->SetActive(false);
    m_redDot->SetActive(false);
}

void TvNWDView::Start() {
    TvSDK::Novice::AddStateListener(Bind([this](bool shown) { m_openButton->SetActive(shown && !m_withdrawn); }));
    TvSDK::Novice::AddDoneListener(Bind([this] {
        // Remembered, because a later state event would otherwise bring the button back.
        m_withdrawn = true;
        m_openButton->SetActive(false);
    }));
    Global::GetController<NWDController>().AddTaskFinish(
        {this, [this](bool allDone) { m_redDot->SetActive(allDone); }});
    // Makes up for a state event that came before this component subscribed.
    if (NWDModel::Inst().isInit) m_openButton->SetActive(true);
}

}  // namespace Torvane::SDK
