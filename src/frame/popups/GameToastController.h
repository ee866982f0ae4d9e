#pragma once

#include "frame/popups/GameToastView.h"
#include "frame/view/BaseController.h"

namespace Torvane::SDK {

class GameToastModel final : public PublishedModel<GameToastModel> {};

class GameToastController final : public LayeredController<GameToastView> {
public:
    GameToastController();

    void ShowMidTip(const std::string& content, float duration);
    void ShowMidDownTip(const std::string& content, float duration);
};

/// Opens a web address with the system's opener; when it cannot, a tip says so and shows the address.
void OpenAddressOrSay(const std::string& address);

}  // namespace Torvane::SDK
