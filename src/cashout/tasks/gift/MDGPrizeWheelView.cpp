#include "cashout/tasks/gift/MDGPrizeWheelView.h"

#include <cmath>
#include <numbers>

#include "frame/animation/Entrance.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

constexpr char kSliceTemplate[] = "GameMultiDayGiftView/Prefab/MDGPrizeWheelItem";
constexpr float kFullTurn = 360;
/// A slice narrower than 30 degrees no longer holds its text.
constexpr std::size_t kMostSlices = 12;

void MDGPrizeWheelItem::Init(const MDGPrizeWheelItemData& data, float degrees) {
    auto* image = GetNode()->Get<Image>();
    image->SetColor(data.color);
    image->SetFillAmount(degrees / kFullTurn);

    // The template puts the text on the upright; it belongs in the slice's middle.
    Find<Text>("Text")->SetText(data.text);
    Node* label = Find("Text");
    const float radius = label->Position().y;
    const float middle = std::numbers::pi_v<float> * degrees / kFullTurn;
    label->SetPosition({-radius * std::sin(middle), radius * std::cos(middle)});
    label->SetAngle(label->Angle() + degrees / 2);
}

void MDGPrizeWheelView::Awake() {
    Find("Main")->GetOrAdd<TvViewEnterScale>();
    m_wheel = Find("Main/Wheel");
    m_spinButton = Find<Button>("Main/SpinBtn");
    m_spinButton->onClick.Add(this, &MDGPrizeWheelView::Spin);
}

void MDGPrizeWheelView::InitWheelItems(std::vector<MDGPrizeWheelItemData> data, int target) {
    m_SpinTarget = target;
    if (data.empty()) return;
    if (data.size() > kMostSlices) {
        Log::Warning(Format("The prize wheel shows {0} of its {1} slices", kMostSlices, data.size()));
        // The slice that is won is always shown, in the last one's place when it is past them.
        const auto last = static_cast<int>(kMostSlices) - 1;
        if (target > last && static_cast<std::size_t>(target) < data.size()) {
            data[last] = std::move(data[target]);
            m_SpinTarget = last;
        }
        data.resize(kMostSlices);
    }
    m_AngleStep = kFullTurn / static_cast<float>(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        auto* slice = Assets::LoadView<MDGPrizeWheelItem>(kSliceTemplate, m_wheel);
        if (!slice) continue;
        slice->GetNode()->SetAngle((static_cast<float>(i) - 0.5f) * m_AngleStep);
        slice->Init(data[i], m_AngleStep);
    }
}

void MDGPrizeWheelView::Spin() {
    m_spinButton->onClick.Clear();
    m_spinButton->SetInteractable(false);
    if (auto* face = m_spinButton->GetNode()->Get<Image>()) face->SetGrey(true);

    // Clockwise, since the slices are counted anticlockwise from the pointer.
    const float degrees = m_NumberOfSpin * kFullTurn + m_AngleStep * static_cast<float>(m_SpinTarget);
    m_wheel->SetAngle(0);
    RotateBy(m_wheel, -degrees, m_TimeOfSpin).OnComplete(this, [this] { onSpinEnd(); });
}

}  // namespace Torvane::SDK
