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

protected:
    void Awake() override;

private:
    void FindTargets();
    void OnLanded(RewardConllectItem* item);
    void ShowAmount(platform::Vec2 at);

    platform::Node* m_amountObj = nullptr;
    platform::Text* m_amountText = nullptr;
    std::optional<CycleMgr> m_items;
    std::optional<CycleMgr> m_dotCycleMgr;
    platform::Vec2 m_coinPos{};
    platform::Vec2 m_cashPos{};
    platform::Vec2 m_glowPos{};
};

}  // namespace SDKWrapper
