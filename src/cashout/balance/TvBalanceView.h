#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

/// The coins and the cash on the host's screen, and how far the cash is from the first tier that can be withdrawn.
class TvBalanceView final : public platform::Component {
public:
    /// Shows the parts whose entrances are on.
    void OnLoginSuccess();
    void OnMoneyClicked();
    void OnCoinClicked();

private:
    void Awake() override;
    /// At rest the amounts are the stored ones, even when the game that was paid closed before it showed its prize.
    void Update() override;

    void ShowAmounts(const std::string& cashPrefix);
    void OnAccountChange();
    void OnTiersChange();
    void MoveBar();

    platform::Node* moneyObj = nullptr;
    platform::Node* coinObj = nullptr;
    platform::Image* m_progressBar = nullptr;
    platform::Text* m_tipsText = nullptr;
    /// 0 until a tier is known.
    double m_targetCash = 0;
    std::string cashUnit = "$";
    /// The coins and the cash that are on show, as stored.
    std::pair<double, double> m_shown{-1, -1};
};

}  // namespace Torvane::SDK
