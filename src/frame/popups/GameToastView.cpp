#include "frame/popups/GameToastView.h"

#include <algorithm>
#include <cmath>

#include "frame/popups/GameToastController.h"
#include "frame/view/Global.h"
#include "platform/graphics/Text.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr float kWidestLine = 700;
constexpr float kLineHeight = 40;

/// What the template leaves free around the tip's text.
Vec2 PaddingOf(const Node& tip, const Text& text) {
    return tip.Size() - text.GetNode()->Size();
}

float UnbrokenWidth(const Node& tip, Text& text) {
    return std::ceil(text.PreferredWidth()) + PaddingOf(tip, text).x;
}

/// A text that still asks for more wraps or shrinks, as its template says.
void FitWidth(Node& tip, Text& text) {
    tip.SetSize({std::min(UnbrokenWidth(tip, text), kWidestLine), tip.Size().y});
}

}  // namespace

void GameToastView::Show(const std::string& content, float duration, int type) {
    if (type == kMiddle) Global::GetController<GameToastController>().ShowMidTip(content, duration);
    if (type == kLowerMiddle) Global::GetController<GameToastController>().ShowMidDownTip(content, duration);
}

void GameToastView::Awake() {
    midTipObj = Find("middleTip");
    midTip = Find<Text>("middleTip/text");
    midDownTipObj = Find("middleDownTip");
    midDownTip = Find<Text>("middleDownTip/text");
}

void GameToastView::ShowMidTip(const std::string& content, float duration) {
    midTipObj->SetActive(true);
    midTip->SetText(content);
    FitWidth(*midTipObj, *midTip);
    midTipObj->SetSize({midTipObj->Size().x, std::ceil(midTip->PreferredSize().y) + PaddingOf(*midTipObj, *midTip).y});

    DelayRun(duration, [this] { midTipObj->SetActive(false); });
}

void GameToastView::ShowMidDownTip(const std::string& content, float duration) {
    midDownTipObj->SetActive(true);
    midDownTip->SetText(content);
    const auto comma = content.find(',');
    if (comma != std::string::npos && UnbrokenWidth(*midDownTipObj, *midDownTip) > kWidestLine) {
        midDownTip->SetText(std::string(content).insert(comma, "\n"));
    }
    FitWidth(*midDownTipObj, *midDownTip);
    const auto lines = 1 + std::ranges::count(midDownTip->GetText(), '\n');
    midDownTipObj->SetSize({midDownTipObj->Size().x, kLineHeight * static_cast<float>(lines)});

    DelayRun(duration, [this] {
        midTipObj->SetActive(false);
        midDownTipObj->SetActive(false);
    });
}

}  // namespace Torvane::SDK
