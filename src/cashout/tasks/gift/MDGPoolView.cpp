#include "cashout/tasks/gift/MDGPoolView.h"

#include "cashout/tasks/common/TaskProgram.h"
#include "cashout/tasks/gift/MDGNumberScrollTool.h"
#include "frame/animation/Entrance.h"
#include "platform/graphics/Text.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

void MDGPoolView::Awake() {
    Find("Main")->GetOrAdd<TvViewEnterScale>();
    m_counter = Find("Main/Amount")->GetOrAdd<MDGNumberScrollTool>();
}

void MDGPoolView::SetBonus(int num) {
    m_counter->SetNumber(num);
}

void MDGPoolView::SetContribution(float num) {
    Find<Text>("Main/contribution")->SetText(CashSentence("GiftContribution", GroupedText(Widen(DisplayedCash(num)))));
}

}  // namespace Torvane::SDK
