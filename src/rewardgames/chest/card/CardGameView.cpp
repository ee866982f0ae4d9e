/*
 * Adds two open buttons to the shared one-play view, both starting the same play, and takes a win
 * straight to the result dialog.
 */
#include "rewardgames/chest/card/CardGameView.h"

#include "platform/ui/Button.h"

namespace Torvane::SDK {

using platform::Button;

void CardGameView::Awake() {
    OnePlayView::Awake();
    mBoxBtn = Find<Button>("BoxBtn");
    mOpenBtn = Find<Button>("OpenBtn");
    for (Button* button : {mBoxBtn, mOpenBtn}) button->onClick.Add(this, &CardGameView::OnOpenBtn_Click);
}

void CardGameView::Show(const Adv& adv, DataSourcePtr source, DelegatePtr viewImp) {
    OnePlayView::Show(adv, std::move(source), std::move(viewImp));
    // The open button's first child marks a video, so a free card hides it.
    platform::Node* videoMark = mOpenBtn->GetNode()->Child(0);
    videoMark->SetActive(NeedsVideo());
}

void CardGameView::OnWon(const Adv& adv) {
    TrackResultShown();
    OpenResult(adv);
    Close();
}

}  // namespace Torvane::SDK
