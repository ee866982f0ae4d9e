/*
 * A popup with a single button, whose click is bound straight to Remove.
 */
#pragma once

#include "game/viewkit/BaseView.h"
#include "platform/ui/Button.h"

namespace Lumo {

/// Introduces the levels.
class TLPreview final : public SDKWrapper::BaseView<TLPreview> {
    void Awake() override { Find<platform::Button>("Root/m_goBtn")->onClick.Add(this, &TLPreview::Remove); }
};

}  // namespace Lumo
