#include "app/App.h"

#include "app/Components.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "frame/settings/TvDebugColorConfig.h"
#include "frame/settings/TvPropConfig.h"
#include "frame/settings/TvTemplateConfig.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "sandbox/device/Device.h"

namespace app {
namespace {

using namespace platform;

/// A setting that makes no sense stops the start, rather than whatever first reads it in the middle of a game.
void LoadSettings() {
    using namespace Torvane::SDK;
    SDKConfigSetting::Required();
    TvCurrencyConfig::Required();
    TvPropConfig::Required();
    TvTemplateConfig::Instance();
    TvDebugColorConfig::Instance();
}

void Put(const std::string& path) {
    if (!TheTemplates().Instantiate(path)) throw std::runtime_error("template " + path + " is missing");
}

}  // namespace

App::App(Environment environment) : m_runtime(std::move(environment)) {
    LoadSettings();
    RegisterComponents(TheTemplates());
    if (TheResources().LoadSettings("Sandbox")["playMoney"].AsBool().value_or(false)) sandbox::ShowPlayMoneyMark();
    // The loading screen opens at the first step, and the game's first picture is its backdrop: asked for now, it is
    // decoded while the scene is made and laid out, not after that first picture is painted without it.
    TheTemplates().PreparePicturesOf("RewardViews/LoadingView");
    Put("Scene/TorvaneSDK");
    Put("Scene/Game");
}

}  // namespace app
