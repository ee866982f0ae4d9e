#pragma once

#include "game/viewkit/IUListView.h"
#include "platform/base/Color.h"
#include "platform/draw/Sprite.h"

namespace Lumo {

/// One level of the list, a stop on a winding trail. In a template, `sprites` and `colors` each list the passed, the
/// current and the locked look, and `sway` is how far, in pixels, the stops wind to either side.
class LevelItem final : public SDKWrapper::IUListItemView {
public:
    /// The data is the level's number.
    void SetData(const std::any& data, const SDKWrapper::ItemListener& onClickListener) override;

private:
    enum Status { Passed, Current, Locked, StatusCount };

    void Configure(const platform::Attributes& attributes) override;
    void Start() override;

    Status GetStatus() const;
    /// The stop's distance from the middle, in pixels; every level has its own, wherever the list shows it.
    float SideOf(int level) const;
    /// Runs the trail from this stop to the next one up, which is a whole item higher.
    void LayTrail();
    void OnClicked();

    std::array<platform::SpritePtr, StatusCount> m_statuSprites;
    std::array<platform::Color, StatusCount> m_statuColors;
    float m_sway = 0;
    int m_level = 0;
    SDKWrapper::ItemListener m_onClickListener;
};

}  // namespace Lumo
