#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/json/Record.h"

namespace Torvane::SDK {

LUMO_ENUM(TvRedeemType, None, Paypal, Amazon, PagSeguro, GoPay, OVO, Dana, MoMo, ViettelPay, AirPay, ZaloPay, TrueMoney,
          RabbitLinePay, Qiwi, Webmoney, YandexMoney, eNETs, CashApp);

struct SpriteAsset {
    /// As it is shown in texts.
    std::string name;
    platform::SpritePtr sprite;
    LUMO_FIELDS(name, sprite)
};

/// The cash of the players of one language.
struct CurrencyLocalization {
    int languageIndex = 0;
    std::string language;
    std::string symbol;
    platform::SpritePtr redeemTypeSprite;
    TvRedeemType redeemType = TvRedeemType::None;
    /// What the server's cash amounts are multiplied by for display.
    float exchangeRate = 1;
    platform::SpritePtr sprite;
    LUMO_FIELDS(languageIndex, language, symbol, redeemTypeSprite, redeemType, exchangeRate, sprite)

    /// Without the binary noise of the product, which a display that cuts decimals would turn into a lost cent.
    double Convert(double serverAmount) const;
};

/// How coins and cash are shown.
struct TvCurrencyConfig {
    /// Null, with an error in the log, while the asset is missing.
    static TvCurrencyConfig* Instance();
    /// Throws while the asset is missing.
    static TvCurrencyConfig& Required();
    /// The entry by which cash is converted for display; null while it is shown as the server tells it.
    static const CurrencyLocalization* LocalCurrency();

    /// The cash entry, with the picture of the local currency; null when the asset has none.
    const SpriteAsset* money();
    /// The entry of the run's language, else the first. Throws `std::out_of_range` when there is none at all.
    const CurrencyLocalization& GetCurrencyLocalization() const;

    SpriteAsset coin;
    std::optional<SpriteAsset> tempMoneyForSetting;
    /// Whether cash amounts are converted by the exchange rate.
    bool enableLocalization = false;
    std::vector<CurrencyLocalization> currencyLocalizations;
    LUMO_FIELDS(coin, tempMoneyForSetting, enableLocalization, currencyLocalizations)
};

}  // namespace Torvane::SDK
