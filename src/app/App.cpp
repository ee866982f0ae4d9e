#include "app/App.h"

#include "app/Components.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "sandbox/device/Device.h"

namespace app {
namespace {

using namespace platform;

void Put(const std::string& path) {
    if (!TheTemplates().Instantiate(path)) throw std::runtime_error("template " + path + " is missing");
}

}  // namespace

App::App(Environment environment) : m_runtime(std::move(environment)) {
    RegisterComponents(TheTemplates());
    if (TheResources().LoadSettings("Sandbox")["playMoney"].AsBool().value_or(false)) sandbox::ShowPlayMoneyMark();
    Put("Scene/TorvaneSDK");
}

}  // namespace app
