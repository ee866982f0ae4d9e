/*
 * Lays out one segment of the wheel and fills in its prize. SetData may run again on the same
 * segment: prize, fill and angle to the pointer are then set anew, while Place runs once, because
 * its shift of icon and text starts from where they already are.
 */
#include "rewardgames/spin/wheel/GameWheelItem.h"

#include <cmath>

#include "core/login/Vocabulary.h"
#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/util/StaticCategory.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tweens.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr Color colors[] = {
    Color::Bytes(255, 129, 226), Color::Bytes(255, 116, 136), Color::Bytes(246, 252, 81), Color::Bytes(92, 226, 63),
    Color::Bytes(24, 234, 248),  Color::Bytes(52, 155, 247),  Color::Bytes(161, 89, 0),   Color::Bytes(228, 85, 247),
};
constexpr Color kHighlight = Color::Bytes(255, 235, 0);
constexpr float kHighlightFade = 0.5f;

/// Moves a part from the wedge's edge to its middle, upright for when the wedge is at the top.
void CentreOnWedge(Node& part, float halfAngle) {
    // Turns the position clockwise about the hub by half a wedge.
    const Vec2 from = part.Position();
    const float turn = Radians(-halfAngle);
    part.SetPosition(from * std::cos(turn) + Vec2(-from.y, from.x) * std::sin(turn));
    // For eight segments the part gets 0 - 22.5 + 180 = 157.5 degrees. With the 22.5 of the first
    // segment that makes 180: upside down at the bottom, upright at the top.
    part.SetAngle(part.Angle() - halfAngle + 180);
}

}  // namespace

void GameWheelItem::Awake() {
    BgImage = Find<Image>("bg");
    mCircle = Find<Image>("neihuan");
    mNum = GetNode()->GetBelow<Text>();
    mIcon = Find("icon")->GetOrAdd<TvCurrencyIconConfig>();
}

void GameWheelItem::SetData(const Balances& prize, int index, int count) {
    m_data = prize;
    ShowPrize();

    const float share = 1.f / count;
    BgImage->SetFillAmount(share);
    mCircle->SetFillAmount(share);

    const float halfAngle = 180.f / count;
    if (!isInit) Place(index, halfAngle);
    // The first segment hangs at the bottom and needs half a turn. Of eight, the second needs 180
    // - 45 = 135 degrees, and the last 180 - 315 = -135, so the angle can be negative.
    m_itemAngle = 180 - halfAngle * index * 2;
    isInit = true;
}

void GameWheelItem::ShowPrize() {
    if (m_data.zichanleixing != AssetType::kProp) {
        mNum->SetText(StaticCategory::NumberToUnit(m_data.total, 1));
        return mIcon->SetIcon(m_data.zichanleixing);
    }
    mPropInfo = TvPropConfig::Required().FindPrpoInfo(m_data.id);
    mIcon->SetIcon(mPropInfo.icon);
    mNum->SetText(Translate(mPropInfo.description));
}

void GameWheelItem::Place(int index, float halfAngle) {
    GetNode()->SetAngle(halfAngle - halfAngle * index * 2);
    CentreOnWedge(*mIcon->GetNode(), halfAngle);
    CentreOnWedge(*mNum->GetNode(), halfAngle);
    // The colours repeat after the eighth segment.
    BgImage->SetColor(colors[index % std::size(colors)]);
}

void GameWheelItem::SetProp() const {
    TvPropConfig::Required().FindPrpoInfo(NameOf(eGameCode::roulette), std::to_string(mPropInfo.id), /*remove=*/false);
}

void GameWheelItem::Highlight() {
    // The wedge's own colour is read while the sequence is being built. After the first fade it
    // would be the highlight.
    Sequence(this)
        .Then(TintTo(BgImage, kHighlight, kHighlightFade))
        .Then(TintTo(BgImage, BgImage->GetColor(), kHighlightFade));
}

}  // namespace Torvane::SDK
