#pragma once

#include "core/server/SocialRecords.h"
#include "frame/interaction/Boundary.h"
#include "frame/view/BaseWidget.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform

namespace Torvane::SDK {

/// One partner's icon. It stays hidden until its first picture has arrived, and while its page is up.
class TvRecruitItem final : public BaseWidget {
public:
    void SetData(const RecruitData& data, const Boundary& bound);
    /// Shows the next picture each second, until the icon is first hidden.
    void ChangeIcon();
    void OnClick();

protected:
    void Update() override;

private:
    /// From design pixels, counted from the screen's bottom left.
    platform::Vec2 WorldPoint(platform::Vec2 screenPoint) const;
    void LoadPictures();
    void Appear(const platform::SpritePtr& picture);
    void ChooseDirection();
    void ShowNextPicture();
    void OnNotJoined(const std::string& error);

    platform::Image* mIcon = nullptr;
    /// The most that a picture may take on the plate, in design pixels.
    platform::Vec2 mRoom{};
    platform::Ref<platform::Camera> mCamera;
    RecruitData mData;
    Boundary mBound;
    /// In the order of their arrival.
    std::vector<platform::SpritePtr> spList;

    // In world units.
    platform::Vec2 move{};
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
};

}  // namespace Torvane::SDK
