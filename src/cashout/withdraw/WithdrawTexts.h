#pragma once

#include <string>

#include "core/server/WithdrawTiers.h"

/// The figures and messages that the cash-out screens share. Cash is in the currency that the player sees.
namespace Torvane::SDK::WithdrawTexts {

/// A cash amount of the server's, as the player is to see it.
double LocalCash(float serverAmount);
double CoinBalance();
double CashBalance();
/// What the coin balance would pay at the rate of the first tier; 0 when there is no such rate.
double CoinWorth(const WithdrawTiers& coinTiers);

std::string CoinText();
std::string CashText();
std::string LocalSymbol();
/// The first tier's symbol; the local one for a list without tiers.
std::string SymbolOf(const WithdrawTiers& tiers);

/// 0 in place of a figure that has overflowed.
double Finite(double amount);
float Finite(float amount);

void Toast(const std::string& content);
void MailSupport(const std::string& body);

}  // namespace Torvane::SDK::WithdrawTexts
