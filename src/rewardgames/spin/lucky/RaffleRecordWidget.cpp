/*
 * Fills the ticket history popup. Awake sets up the list with a callback that reads m_records by
 * index, and Show replaces those records before it tells the list how many rows there are.
 */
#include "rewardgames/spin/lucky/RaffleRecordWidget.h"

#include "core/tracking/AppsFlyerEventTracker.h"
#include "core/tracking/eventGameTrack.h"
#include "platform/graphics/Text.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "rewardgames/spin/lucky/RowList.h"

namespace Torvane::SDK {

using namespace platform;

constexpr char kRowTemplate[] = "TvRaffleView/Prefab/RaffleRecordItem";
constexpr Vec2 kCellSize{625, 100};

void RaffleRecordItem::Show(const RecordData& data) {
    Find<Text>("title")->SetText(data.title);
    Find<Text>("round")->SetText(data.round);
    Find<Text>("no")->SetText(data.no);
    Find<Text>("luckyNo")->SetText(data.luckyNo);
}

void RaffleRecordWidget::Awake() {
    m_list = SetUpRowList(*this, kRowTemplate, kCellSize, [this](Node& row, std::size_t index) {
        // Refuses a row for which there is no record.
        if (index >= m_records.size()) return false;
        row.GetOrAdd<RaffleRecordItem>()->Show(m_records[index]);
        return true;
    });
    Find<Button>("bg/closeBtn")->onClick.Add(this, &RaffleRecordWidget::Hide);
}

void RaffleRecordWidget::Show(const std::vector<RecordData>& data) {
    Show();
    // This has to come before InitItem, or rows would be filled from the tickets of the last
    // opening.
    m_records = data;
    m_list->InitItem(static_cast<int>(data.size()));
    // The notice for an empty history is switched both ways, as the popup can be opened again with
    // other data.
    Find("bg/empty")->SetActive(data.empty());
    AppsFlyerEventTracker::Track(eventGameTrack::Lucky_Recordpage_show);
}

}  // namespace Torvane::SDK
