#pragma once

#include "game/viewkit/IUListView.h"
#include "platform/base/Color.h"
#include "platform/draw/Sprite.h"

namespace Lumo {

/// One level of the list. In a template, `sprites` and `colors` each list the passed, the current and the locked look.
class LevelItem final : public SDKWrapper::IUListItemView {
public:
    /// The data is the level's number.
    void SetData(const std::any& data, const SDKWrapper::ItemListener& onClickListener) override;

private:
    enum Status { Passed, Current, Locked, StatusCount };

    void Configure(const platform::Attributes& attributes) override;
    void Start() override;

    Status GetStatus() const;
    void OnClicked();

    std::array<platform::SpritePtr, StatusCount> m_statuSprites;
    std::array<platform::Color, StatusCount> m_statuColors;
    int m_level = 0;
    SDKWrapper::ItemListener m_onClickListener;
};

}  // namespace Lumo
