#pragma once

#include "cashout/withdraw/BasePanel.h"
#include "cashout/withdraw/RowPool.h"

namespace Torvane::SDK {

struct WithdrawRecordItemData;

/// The past withdrawals of one kind, under the sum of those that were paid.
class HistoryPanel final : public BasePanel {
public:
    using BasePanel::Show;
    /// A WithdrawType, and a WithdrawWay or other fixed show type.
    void Show(int assetType, int way);

protected:
    void Awake() override;

private:
    void Fetch();
    void Layout(std::vector<WithdrawRecordItemData> records);

    platform::Text* amountText = nullptr;
    platform::Node* noDataObj = nullptr;
    platform::Node* parent = nullptr;
    RowPool m_rows;

    int type = 0;
    int withdrawType = 0;
    /// Counts the queries; only the latest one's answer is shown.
    int m_query = 0;
    bool m_awaitsReply = false;
};

}  // namespace Torvane::SDK
