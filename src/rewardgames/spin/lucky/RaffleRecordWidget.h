/*
 * Declares the ticket history popup and its row, which keeps no data and just writes a record into
 * its texts.
 */
#pragma once

#include "frame/view/BaseWidget.h"
#include "rewardgames/spin/lucky/RaffleRecords.h"

namespace Torvane::SDK {

class UIScrollView;

class RaffleRecordItem final : public platform::Component {
public:
    void Show(const RecordData& data);
};

/// The popup that lists the player's tickets.
class RaffleRecordWidget final : public BaseWidget {
public:
    using BaseWidget::Show;
    void Show(const std::vector<RecordData>& data);

protected:
    void Awake() override;

private:
    UIScrollView* m_list = nullptr;
    // A copy, so that rows filled later do not depend on the caller's vector.
    std::vector<RecordData> m_records;
};

}  // namespace Torvane::SDK
