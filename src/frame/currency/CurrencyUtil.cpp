/*
 * Fills in a node's currency picture and coin name when the component starts, using the two
 * attributes read in Configure. Image and label are each optional.
 */
#include "frame/currency/CurrencyUtil.h"

#include "frame/currency/AssetUtil.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {

void CurrencyUtil::Configure(const platform::Attributes& attributes) {
    currencyUsage = attributes.Choice("currencyUsage", {"Coin", "Money"}, currencyUsage);
    upper = attributes.Flag("upper", upper);
}

void CurrencyUtil::Start() {
    if (auto* image = GetNode()->Get<platform::Image>()) {
        image->SetSprite(AssetUtil::GetCurrencySprite(currencyUsage == CurrencyUsage::Money ? "USD" : "GOLD"));
    }
    if (auto* label = GetNode()->Get<platform::Text>()) {
        // Translated first, since upper-casing would change the key that is looked up.
        const std::string name = platform::Translate(TvCurrencyConfig::Required().coin.name);
        // The label's own text is the pattern: "Win {0}" with the name "Coins" and upper set
        // becomes "Win COINS".
        label->SetText(platform::Format(label->GetText(), upper ? platform::ToUpper(name) : name));
    }
}

}  // namespace Torvane::SDK
