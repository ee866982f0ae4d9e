#pragma once

#include <optional>

#include "support/EventRecorder.h"
#include "support/GameTest.h"

/// The whole app from the board on, with the steps of cashing out.
class CashOutTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    static constexpr char kAccount[] = "mira.k@example.com";
    static constexpr char kWindow[] = "TvWithdrawView";
    static constexpr char kAccountWindow[] = "TvWithdrawRequestView";

    /// Launches with these balances in the ledger.
    void StartWith(double cash, double coins = 0);
    /// Waits until the panel has come to rest.
    void OpenWindow(const std::vector<std::string>& typeAndAmount);
    /// Counted from the top of the list, as are the texts.
    void TapCard(std::string_view path, std::size_t index = 0);
    static Texts TextsOf(std::string_view path);

    void ChooseMethod(const std::string& paymentType);
    void TypeAccount(const std::string& account, const std::optional<std::string>& confirmation = {});
    static std::string Toast() { return TextOf("middleDownTip"); }
    /// The tracked events whose names begin so, since it was last asked.
    Texts Events(std::string_view prefix = "withdraw_");

private:
    std::optional<EventRecorder> m_events;
};
