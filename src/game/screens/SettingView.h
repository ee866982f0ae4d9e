/*
 * Declares the settings popup, opened through the static Show and closed by its own buttons.
 */
#pragma once

#include "game/viewkit/BaseView.h"

namespace Lumo {

class SettingView final : public SDKWrapper::BaseView<SettingView> {
public:
    static void Show();

private:
    void Awake() override;

    void GoHome();
    void Close();
};

}  // namespace Lumo
