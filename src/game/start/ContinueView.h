#pragma once

#include "game/viewkit/BaseView.h"

namespace Lumo {

/// Offers the saved board or a fresh one.
class ContinueView final : public SDKWrapper::BaseView<ContinueView> {
    void Awake() override;

    void Play(bool fromArchive);
};

}  // namespace Lumo
