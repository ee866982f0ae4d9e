#pragma once

#include "cashout/pieces/FittedPicture.h"
#include "cashout/pieces/IView.h"
#include "platform/graphics/Text.h"

namespace Torvane::SDK {

/// Tells what was won, over the popup or over the panel.
class RewardNotice : public DataView<AccountData> {
public:
    /// Also hands a prop over to the game.
    void _RefreshData(const AccountData& data) override;

protected:
    void _Init() override;
    virtual void OnClaim() = 0;

private:
    FittedPicture* m_Image = nullptr;
    platform::Text* m_Count = nullptr;
    platform::Node* m_pieceBadge = nullptr;
    /// Stands in for a reward without a picture, where an earlier reward's would mislead.
    platform::SpritePtr m_placeholder;
};

}  // namespace Torvane::SDK
