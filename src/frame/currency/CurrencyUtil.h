#pragma once

#include "platform/scene/Node.h"

namespace Torvane::SDK {

enum class CurrencyUsage { Coin, Money };

/// Puts the currency's picture on its node's image, and the coin's name in place of "{0}" in its node's label.
///
///     <CurrencyUtil currencyUsage="Money" upper="true"/>
class CurrencyUtil : public platform::Component {
public:
    /// Chooses the picture only; a label always gets the coin's name.
    CurrencyUsage currencyUsage = CurrencyUsage::Coin;
    bool upper = false;

protected:
    void Configure(const platform::Attributes& attributes) override;
    void Start() override;
};

}  // namespace Torvane::SDK
