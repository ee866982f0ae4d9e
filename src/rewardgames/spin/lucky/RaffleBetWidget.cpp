/*
 * Lists the raffles and remembers, for each one, the last data heard and when. Rows are filled by
 * index from m_raffles, and a row reports new data back through Remember, so that scrolling away
 * and back loses neither a ticket nor the countdown.
 */
#include "rewardgames/spin/lucky/RaffleBetWidget.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"
#include "rewardgames/spin/lucky/RaffleBetItem.h"
#include "rewardgames/spin/lucky/RowList.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kRowTemplate[] = "TvRaffleView/Prefab/RaffleBetItem";
constexpr Vec2 kCellSize{660, 270};

std::int64_t UnixSeconds() {
    return TheClock().UtcMilliseconds() / 1000;
}

}  // namespace

void RaffleBetWidget::Awake() {
    m_list = SetUpRowList(*this, kRowTemplate, kCellSize, [this](Node& row, std::size_t i) { return FillRow(row, i); });
}

void RaffleBetWidget::Show(const Adv& adv, const DataSourcePtr&, const DelegatePtr&) {
    const RaffleBetData payload = PayloadOf<RaffleBetData>(adv).value_or(RaffleBetData());
    m_raffles.clear();
    for (const RaffleBetItemData& raffle : payload.raffles) m_raffles.push_back({raffle, UnixSeconds()});
    GetNode()->SetActive(!m_raffles.empty());
    // The entries must be in place by now, because FillRow looks them up by index.
    m_list->InitItem(static_cast<int>(m_raffles.size()));
}

bool RaffleBetWidget::FillRow(Node& row, std::size_t index) {
    if (index >= m_raffles.size()) return false;
    RaffleBetItemData data = m_raffles[index].data;
    // A round that ran out while it had no row comes back in its last second, so that the row asks for the next.
    const int left = TruncateToInt(static_cast<double>(data.ttl - (UnixSeconds() - m_raffles[index].heardAt)));
    // With a ttl of 100 heard at second 1000, a row filled at 1030 gets 70, and one filled at 1200
    // gets 0 instead of -100. A ttl that was negative in the reply is passed on unchanged.
    if (data.ttl >= 0) data.ttl = std::max(left, 0);

    auto* item = row.GetOrAdd<RaffleBetItem>();
    item->onRenewed = {this, &RaffleBetWidget::Remember};
    item->Show(data);
    return true;
}

void RaffleBetWidget::Remember(const RaffleBetItemData& data) {
    for (Entry& entry : m_raffles) {
        // The new time must go in with the new ttl, or the seconds already past would be taken off
        // twice.
        if (entry.data.id == data.id) entry = {data, UnixSeconds()};
    }
}

}  // namespace Torvane::SDK
