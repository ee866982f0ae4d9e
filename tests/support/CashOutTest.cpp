/*
 * The steps of a withdrawal, from balances in the ledger over the window and the payment method to
 * the typed account, each with the wait that the next one needs. StartWith must come first, since
 * it creates the recorder that Events reads.
 */
#include "support/CashOutTest.h"

#include "platform/graphics/Text.h"
#include "platform/input/Probe.h"

using platform::Probe;

void CashOutTest::StartWith(double cash, double coins) {
    Server().SetBalance(sandbox::Currency::Cash, cash);
    Server().SetBalance(sandbox::Currency::Coins, coins);
    LaunchToBoard();
    // Created once the board is there, so the events of the launch are left out.
    m_events.emplace();
}

void CashOutTest::OpenWindow(const std::vector<std::string>& typeAndAmount) {
    Open("Withdraw", typeAndAmount);
    Wait(0.5);
}

void CashOutTest::TapCard(std::string_view path, std::size_t index) {
    // Throws when the list has fewer cards than the index asks for.
    Tap(*Probe::FindAll(path).at(index));
    Step();
}

CashOutTest::Texts CashOutTest::TextsOf(std::string_view path) {
    Texts texts;
    for (const platform::Node* node : Probe::FindAll(path)) texts.push_back(node->Get<platform::Text>()->GetText());
    return texts;
}

void CashOutTest::ChooseMethod(const std::string& paymentType) {
    Tap("withdrawTypeBtn");
    Wait(0.25);
    Tap("methods/" + paymentType);
    WaitUntilGone("typeView");
}

void CashOutTest::TypeAccount(const std::string& account, const std::optional<std::string>& confirmation) {
    Tap("accountInput");
    Type(account);
    Tap("confirmInput");
    // Without a confirmation the account is repeated; an empty one is typed as it is.
    Type(confirmation.value_or(account));
}

CashOutTest::Texts CashOutTest::Events(std::string_view prefix) {
    // Takes all events, so those with another beginning are gone for later calls too.
    Texts events = m_events->Take();
    std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
    return events;
}
