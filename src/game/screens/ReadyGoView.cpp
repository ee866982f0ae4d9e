/*
 * Plays two words in turn, each shrinking from triple size as it fades in, and then runs the
 * caller's action. With both words the action comes after 2 * (0.3 + 0.4 + 0.3) = 2 seconds.
 */
#include "game/screens/ReadyGoView.h"

#include <array>

#include "platform/tween/Tweens.h"

namespace Lumo {

using namespace platform;

namespace {

constexpr float kStartScale = 3;
constexpr float kFadeSeconds = 0.3f;
constexpr float kHoldSeconds = 0.4f;

}  // namespace

void ReadyGoView::Begin(Action action, bool readyGo) {
    const std::array words{Find("m_ready"), Find("m_go")};
    m_sequence.Kill();
    // Without the words this also hides any that a killed sequence left showing, since its
    // completion will not run.
    for (Node* word : words) word->SetActive(readyGo);
    if (!readyGo) return Call(action);

    m_sequence = Sequence(this);
    for (Node* word : words) {
        word->SetAlpha(0);
        word->SetScale(kStartScale);
        m_sequence.Then(FadeTo(word, 1, kFadeSeconds))
            .With(ScaleTo(word, 1, kFadeSeconds))
            .Wait(kHoldSeconds)
            .Then(FadeTo(word, 0, kFadeSeconds));
    }
    m_sequence.OnComplete([words, action = std::move(action)] {
        for (Node* word : words) word->SetActive(false);
        Call(action);
    });
}

}  // namespace Lumo
