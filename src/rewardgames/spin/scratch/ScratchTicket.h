#pragma once

#include "frame/currency/Balances.h"
#include "platform/draw/Sprite.h"
#include "platform/json/Enum.h"
#include "platform/scene/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

class EraseProgress;
class ScratchCard;
class TvCurrencyIconConfig;

/// The themes of a card. A member's name leads to its cover and to its four symbols.
LUMO_ENUM(Cover, Building, Chest, Decoration, Gem, Pool, Step, Stone, Tool, Tree, Wood);

/// One of the scratch game's two cards: nine cells under a cover, and a strip that names the prize.
class ScratchTicket {
public:
    ScratchTicket() = default;
    /// Leaves the cover idle.
    ScratchTicket(platform::Node& card, bool coverHasAlpha);

    static platform::SpritePtr CoverOf(Cover theme);

    /// An intact, idle cover over three winning symbols and three grey pairs.
    void Dress(Cover theme);
    /// Lets the cover take the pointer.
    void MakePlayable();

    /// Any reward that is neither coins nor cash is shown as the prop that is remembered for the game.
    void ShowPrize(const Balances& prize);
    /// For the card behind, which leaves a prop's number to the time when it is in front.
    void PreviewPrize(const Balances& prize);

    platform::Node* node = nullptr;
    ScratchCard* Card = nullptr;
    EraseProgress* Progress = nullptr;

private:
    void SetRewardsIcon(Cover theme);
    void ShowProp();

    platform::Image* coverIcon = nullptr;
    platform::Text* rewardContent = nullptr;
    TvCurrencyIconConfig* cashIcon = nullptr;
};

}  // namespace Torvane::SDK
