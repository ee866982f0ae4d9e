#pragma once

#include "game/adapter/ViewStatus.h"
#include "game/viewkit/BaseView.h"

namespace Lumo {

/// The levels as a trail that climbs from level 1.
class LevelView final : public SDKWrapper::BaseView<LevelView> {
public:
    static constexpr int kLevelCount = 99;

    /// Nothing is reported to the callback.
    static void Show(const SDKWrapper::OnStatusChanged& onStatusChanged = {});

private:
    void Start() override;

    void Layout();
    void PlayLevel(int level);
    /// Always to the Endless game: a level is left for the saved board.
    void GoBack();
};

}  // namespace Lumo
