#pragma once

#include <string>

#include "platform/json/Json.h"
#include "simulation/Dice.h"

namespace simulation {

/// Takes one value out of the document, at any depth and also inside JSON that is held as text, or puts one of another
/// type or an absurd one in its place. Returns what it did.
std::string Damage(platform::Json& document, Dice& dice);

}  // namespace simulation
