#include "frame/log/CodeErrorTips.h"

#include "frame/util/SDKMiniJson.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Runtime.h"

namespace Torvane::SDK {
namespace {

struct Tips {
    std::map<int, std::string> byCode;
};

}  // namespace

std::string CodeErrorTips::GetTips(int code) {
    const auto& tips = platform::Slot<Tips>().byCode;
    if (tips.empty()) Add();
    const auto found = tips.find(code);
    return found == tips.end() ? "" : found->second;
}

void CodeErrorTips::Add() {
    auto& tips = platform::Slot<Tips>().byCode;
    tips.clear();
    const std::string text = platform::TheResources().ReadText("texts", "Config/GameErrorCode", ".json").value_or("");
    const auto entries = SDKMiniJson::Deserialize<std::vector<ErrorCodeConfig>>(text);
    if (!entries) return;
    for (const ErrorCodeConfig& entry : *entries) {
        if (!tips.emplace(entry.code, entry.message).second) {
            throw std::runtime_error("The error tips list the code " + std::to_string(entry.code) + " twice");
        }
    }
}

}  // namespace Torvane::SDK
