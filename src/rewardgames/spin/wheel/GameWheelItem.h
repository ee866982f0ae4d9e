#pragma once

#include "frame/currency/Balances.h"
#include "frame/settings/TvPropConfig.h"
#include "platform/scene/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

class TvCurrencyIconConfig;

/// One segment of the prize wheel. Its template hangs straight down from the hub, and its wedge fills clockwise.
class GameWheelItem final : public platform::Component {
public:
    /// Shows the prize. The first call also gives the segment its place and colour, for good.
    void SetData(const Balances& prize, int index, int count);
    /// Makes the shown prop the one that the result dialog shows for the wheel.
    void SetProp() const;
    /// Lights the wedge up for a second.
    void Highlight();

    const Balances& Data() const { return m_data; }
    /// Degrees that the wheel turns clockwise from rest to bring this segment under the pointer.
    float ItemAngle() const { return m_itemAngle; }

private:
    void Awake() override;
    void ShowPrize();
    void Place(int index, float halfAngle);

    platform::Image* BgImage = nullptr;
    platform::Image* mCircle = nullptr;
    platform::Text* mNum = nullptr;
    TvCurrencyIconConfig* mIcon = nullptr;

    Balances m_data;
    TvPropConfig::PropInfo mPropInfo;
    float m_itemAngle = 0;
    bool isInit = false;
};

}  // namespace Torvane::SDK
