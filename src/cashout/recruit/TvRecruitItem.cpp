#include "cashout/recruit/TvRecruitItem.h"

#include <algorithm>

#include "cashout/recruit/TvRecruitController.h"
#include "core/tracking/AppsFlyerEventTracker.h"
#include "frame/interaction/Drift.h"
#include "frame/log/NXDebug.h"
#include "frame/popups/GameToastController.h"
#include "frame/view/Global.h"
#include "platform/base/Random.h"
#include "platform/graphics/Image.h"
#include "platform/json/Record.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kPictureSeconds = 1;
constexpr float kToastSeconds = 3;
/// The pictures that a recruiting bubble takes turns to show.
constexpr std::size_t kMostPictures = 8;

}  // namespace

void TvRecruitItem::SetData(const RecruitData& data, const Boundary& bound) {
    mData = data;
    mBound = bound;
    mCamera = Global::UIRoot()->Get<Camera>();
    mIcon = Find<Image>("plate/mIcon");
    mRoom = mIcon->GetNode()->Size();
    Find<Button>("plate")->onClick.Add(this, &TvRecruitItem::OnClick);

    const Vec2 lowest = WorldPoint({mBound.left, mBound.bottom});
    const Vec2 highest = WorldPoint(kDesignSize - Vec2(mBound.right, mBound.top));
    minX = lowest.x;
    minY = lowest.y;
    maxX = highest.x;
    maxY = highest.y;

    LoadPictures();
    GetNode()->SetWorldPosition({TheRandom().Between(minX, maxX), TheRandom().Between(minY, maxY)});
}

Vec2 TvRecruitItem::WorldPoint(Vec2 screenPoint) const {
    const Affine toWorld = Camera::Projection(mCamera->OrthographicSize()).Inverse();
    return toWorld * Vec2(screenPoint.x, kDesignSize.y - screenPoint.y);
}

void TvRecruitItem::LoadPictures() {
    bool isFirst = true;
    for (const std::string& address : SplitServerList(mData.icon, ',', kMostPictures, "A recruit's pictures")) {
        const auto onPicture = [this, isFirst](const SpritePtr& picture) {
            if (!picture) return;
            spList.push_back(picture);
            if (isFirst) Appear(picture);
        };
        Assets::LoadFromWWW(address, Bind(onPicture));
        isFirst = false;
    }
}

void TvRecruitItem::Appear(const SpritePtr& picture) {
    mIcon->SetSprite(picture);
    mIcon->SetNativeSize();
    // The picture is the server's: one that is larger than its room would cover the plate and the board.
    Node* icon = mIcon->GetNode();
    const Vec2 room = mRoom / icon->Size();
    icon->SetSize(icon->Size() * std::min({1.f, room.x, room.y}));

    Show();
    ChooseDirection();
    ChangeIcon();
}

void TvRecruitItem::ChooseDirection() {
    const float radians = Drift::RandomHeading();
    move = Drift::Course(radians, {{minX, minY}, {maxX, maxY}});
    NXDebug::Log(Format("move speed:({0}, {1}) angle:{2}", move.x, move.y, radians));
}

void TvRecruitItem::Update() {
    const Vec2 position = GetNode()->WorldPosition() + move * TheClock().DeltaTime();
    GetNode()->SetWorldPosition(position);
    move = Drift::Bounced(move, position, {{minX, minY}, {maxX, maxY}});
}

void TvRecruitItem::ChangeIcon() {
    DelayRun(kPictureSeconds, [this] {
        ChangeIcon();
        ShowNextPicture();
    });
}

void TvRecruitItem::ShowNextPicture() {
    auto picture = std::ranges::find(spList, mIcon->GetSprite());
    if (picture == spList.end()) return;
    mIcon->SetSprite(++picture == spList.end() ? spList.front() : *picture);
}

void TvRecruitItem::OnClick() {
    AppsFlyerEventTracker::Track(Format("Recruitid_{0}_entrance_click", mData.game));
    Hide();
    // A join closes the icon for good, since a refusal or a closed page may have brought it back before.
    Global::GetController<TvRecruitController>().OnIconClick(mData, Bind([this] { Close(); }),
                                                             Bind(&TvRecruitItem::OnNotJoined));
}

void TvRecruitItem::OnNotJoined(const std::string& error) {
    if (!error.empty())
        Global::GetController<GameToastController>().ShowMidTip(platform::Translate("Network error."), kToastSeconds);
    Show();
}

}  // namespace Torvane::SDK
