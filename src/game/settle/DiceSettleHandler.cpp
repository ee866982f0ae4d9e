/*
 * Offers the award times the face of a die and lets the player roll for another face. The face
 * kept by the DiceCtrl is the multiple, so a roll changes the offer only once the die has come to
 * rest. Awake must have found the die before Init or Multiple() runs, since both use it unchecked.
 * A click remembers the old amount, and OnRolled counts from it to the new one.
 */
#include "game/settle/DiceSettleHandler.h"

#include "game/adapter/SDKAdapter.h"
#include "game/common/Util.h"
#include "game/settle/DiceCtrl.h"
#include "game/settle/TvButton.h"
#include "game/sound/SoundManager.h"
#include "platform/graphics/Text.h"

namespace SDKWrapper {

using namespace platform;

namespace {

constexpr int kFirstFace = 2;
constexpr int kLowestRoll = 4;
constexpr int kHighestRoll = 6;
constexpr float kCountSeconds = 1;

}  // namespace

void DiceSettleHandler::Awake() {
    m_diceCtrl = Find<DiceCtrl>("offer/m_diceBtn/m_diceCtrl");
}

void DiceSettleHandler::Init(std::string gameCode, const Torvane::SDK::TvGameSettleData& gameSettleData,
                             SettleSourcePtr dataSource, Action closeAction, Action giveUpAction) {
    BaseSettleHandler::Init(std::move(gameCode), gameSettleData, std::move(dataSource), std::move(closeAction),
                            std::move(giveUpAction));
    Find<TvButton>("offer/m_diceBtn")->AddOnlyClickEvent({this, &DiceSettleHandler::OnDiceClicked});
    // The opening face is 2, so an award of 1.5 is first offered as 3.00.
    m_diceCtrl->SetNumber(kFirstFace);
    ShowOffer(GameAward().total * kFirstFace);
}

int DiceSettleHandler::Multiple() const {
    return m_diceCtrl->GetNumber();
}

void DiceSettleHandler::OnAmountChanged(double amount) {
    DoubleText()->SetText(Symbol() + BareText(Multiple() * amount));
}

void DiceSettleHandler::OnDiceClicked() {
    // Tracked and the hint hidden before the check below, so a tap that is ignored during a roll
    // or a claim still counts.
    SDKAdapter::Track("game_dicebox_dice");
    Find("offer/m_hand")->SetActive(false);
    if (m_diceRunning || IsClaiming()) return;

    auto& sounds = Lumo::SoundManager::Instance();
    sounds.PlayOnlySe("Audio/tap");
    m_diceRunning = true;
    // The upper bound is exclusive, hence the + 1: a roll gives 4, 5 or 6, never the opening 2.
    // The first roll therefore raises the offer, while a later one may lower it.
    const int face = TheRandom().Below(kLowestRoll, kHighestRoll + 1);
    sounds.PlayOnlySe("Audio/dice");
    // The old amount is worked out now, because Multiple() has the new face by the time OnRolled
    // runs. With a total of 1.5 and a roll from 2 to 5, the text counts from 3.00 to 7.50.
    m_diceCtrl->RollNumber(face, Bind([this, previous = GameAward().total * Multiple()] { OnRolled(previous); }));
}

void DiceSettleHandler::OnRolled(double previousAmount) {
    if (Multiple() == kHighestRoll) Lumo::SoundManager::Instance().PlayOnlySe("Audio/win6");
    Lumo::Util::NumberTo(previousAmount, GameAward().total * Multiple(), kCountSeconds,
                         Bind(&DiceSettleHandler::ShowOffer));
    // Another roll is accepted from here on, while the amount is still counting.
    m_diceRunning = false;
}

void DiceSettleHandler::ShowOffer(double amount) {
    DoubleText()->SetText(Symbol() + FixedText(amount, 2));
}

}  // namespace SDKWrapper
