#pragma once

#include <string>

namespace Torvane::SDK {

/// The lucky page's money. The balance is shown in the local currency, so its prices are too.
namespace LuckyCash {

double Balance();
std::string Symbol();
/// A server's price as it is shown; never below 0.
double Price(float cost);
/// Tells the player when the balance does not cover the price.
bool CheckAffordable(float cost);

}  // namespace LuckyCash

}  // namespace Torvane::SDK
