#pragma once

#include <optional>
#include <string>

#include "game/collect/CycleMgr.h"
#include "platform/draw/Sprite.h"

namespace platform {
class Text;
}

namespace SDKWrapper {

class RewardConllectItem;

/// Flies a granted reward into the balance widget, and has the balances redrawn when it lands.
class RewardCollectMgr : public platform::Component {
public:
    /// Throws in a scene without one.
    static RewardCollectMgr& Instance();
    /// For the SDK's screens, which also run in hosts that have no fly-in. Null there.
    static RewardCollectMgr* TryInstance();

    /// `type` is the asset type and `from` is in world units; `amount` is shown behind a plus sign. The icons are those
    /// of the currency settings, whatever `sprite` is. A prop does not fly.
    void Play(int type, platform::Vec2 from, const platform::SpritePtr& sprite, const std::string& amount);
    /// `completeAction` runs when the first of the three dots arrives.
    void PlayGlowDotEffect(platform::Vec2 from, platform::Action completeAction);
    /// Whether a prize is on its way to the balances, which count it once it has landed.
    bool IsFlying() const { return m_items && m_items->InUse() > 0; }
    /// The pictures on their way fly on unseen, so that the balances still count what they bring, and bring no
    /// amount. A window that opens meanwhile hides them so; so does one the flight would cross from beneath.
    void HideFlight();

protected:
    void Awake() override;

private:
    void FindTargets();
    void OnLanded(RewardConllectItem* item);
    void ShowAmount(platform::Vec2 at);
    /// The amount is drawn above every window; one that opens while it rises would read through it.
    void HideAmount();
    /// In world units.
    struct Flight {
        platform::Vec2 from;
        platform::Vec2 to;
    };
    /// Where the amount rises, given where it would hang from the point of landing; none when no place near enough
    /// leaves every text readable.
    std::optional<Flight> ClearFlight(platform::Vec2 at);
    /// Of the label, in design pixels, at full size.
    platform::Rect AmountOnScreen(platform::Vec2 at);

    platform::Node* m_amountObj = nullptr;
    platform::Node* m_amountLabel = nullptr;
    platform::Text* m_amountText = nullptr;
    std::optional<CycleMgr> m_items;
    std::optional<CycleMgr> m_dotCycleMgr;
    platform::Vec2 m_coinPos{};
    platform::Vec2 m_cashPos{};
    platform::Vec2 m_glowPos{};
    bool m_flightHidden = false;
    /// A window that opens in the frame a flight begins, such as one that follows the result it comes from, is on top.
    std::int64_t m_openingFrame = -1;
};

}  // namespace SDKWrapper
