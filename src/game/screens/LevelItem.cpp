/*
 * Dresses one row of the level list for its level and sets it on a sine-shaped trail. Configure
 * loads a look for each status, and SetData redraws the whole row for whichever level it is
 * handed. The status is not stored but worked out from GameArchive::MaxLevel() at each use, so a
 * tap goes by the progress at that moment, while the picture keeps what held at the last SetData.
 */
#include "game/screens/LevelItem.h"

#include <cmath>

#include "frame/interaction/ButtonClickHelper.h"
#include "game/adapter/SDKAdapter.h"
#include "game/save/GameArchive.h"
#include "game/screens/LevelView.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Attributes.h"
#include "platform/resources/Resources.h"
#include "platform/text/Numbers.h"
#include "platform/tween/Tweens.h"

namespace Lumo {

using namespace platform;
using namespace SDKWrapper;

namespace {

/// One whole swing, there and back.
constexpr int kLevelsPerSwing = 8;

}  // namespace

void LevelItem::Configure(const Attributes& attributes) {
    const auto sprites = attributes.Words("sprites");
    const auto colors = attributes.Words("colors");
    // The Status values index both lists, so a template must name at least three sprites and three
    // colors, in that order.
    for (int status = 0; status < StatusCount; ++status) {
        m_statuSprites[status] = TheResources().LoadSprite(sprites.at(status));
        m_statuColors[status] = Color::Parse(colors.at(status)).value();
    }
    m_sway = attributes.Number("sway");
}

void LevelItem::Start() {
    Torvane::SDK::ButtonClickHelper::AddOnlyClickEvent(Find("m_btn"), {this, &LevelItem::OnClicked});
}

void LevelItem::SetData(const std::any& data, const ItemListener& onClickListener) {
    m_level = std::any_cast<int>(data);
    m_onClickListener = onClickListener;

    const Status status = GetStatus();
    const Vec2 stop{SideOf(m_level), 0};
    Find("m_btn")->SetAnchoredPosition(stop);
    Find<Image>("m_btn")->SetSprite(m_statuSprites[status]);
    auto* number = Find<Text>("m_btn/m_levelText");
    number->SetText(NumberText(m_level));
    number->SetColor(m_statuColors[status]);

    LayTrail();

    Node* cover = Find("m_cover");
    cover->SetAnchoredPosition(stop);
    // A pulse from an earlier SetData may still be running. It has to end before the scale is
    // reset, or it would go on resizing the cover.
    KillTweens(cover);
    cover->SetScale(1);
    cover->SetActive(status == Current);
    if (status == Current) ScaleTo(cover, 1.1f, 0.5f).Looped(kEndless, Loop::Yoyo);
}

LevelItem::Status LevelItem::GetStatus() const {
    if (m_level == GameArchive::MaxLevel()) return Current;
    return m_level < GameArchive::MaxLevel() ? Passed : Locked;
}

float LevelItem::SideOf(int level) const {
    // With eight levels to a swing, level 1 stands in the middle, level 3 (90 degrees) at +sway,
    // level 5 in the middle again, level 7 at -sway, and level 9 where level 1 does.
    return m_sway * std::sin(Radians(360.f * static_cast<float>(level - 1) / kLevelsPerSwing));
}

void LevelItem::LayTrail() {
    Node* trail = Find("trail");
    trail->SetActive(m_level < LevelView::kLevelCount);
    const Vec2 from{SideOf(m_level), 0};
    const Vec2 to{SideOf(m_level + 1), GetItemSize({}).y};
    // The trail is centred halfway between the two stops.
    trail->SetAnchoredPosition((from + to) / 2.f);
    // The trail's dots stand upright; the angle is anticlockwise.
    trail->SetAngle(-Degrees(std::atan2(to.x - from.x, to.y - from.y)));
}

void LevelItem::OnClicked() {
    // Indexed by Status, so the order must match the enum. A tap on a locked level is tracked too,
    // though the listener does not hear of it.
    constexpr std::array kEvents{"player_level_pass", "player_level_challenge", "player_level_shut"};
    const Status status = GetStatus();
    if (status != Locked) m_onClickListener(m_level);
    SDKAdapter::Track(kEvents[status]);
}

}  // namespace Lumo
