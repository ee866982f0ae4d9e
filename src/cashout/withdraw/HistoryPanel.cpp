/*
 * Shows the past withdrawals of one asset type and way, with the sum of the settled ones. Show
 * stores the kind, clears the rows and asks the server; the reply fills the rows. The counter
 * m_query and the flag m_awaitsReply link the request to its reply.
 */
#include "cashout/withdraw/HistoryPanel.h"

#include "cashout/withdraw/HistoryItem.h"
#include "cashout/withdraw/WithdrawTexts.h"
#include "core/login/SDKLogin.h"
#include "core/server/ServerNet.h"
#include "platform/graphics/Text.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;
using namespace WithdrawTexts;

void HistoryPanel::Awake() {
    BasePanel::Awake();
    amountText = Find<Text>("summary/amountText");
    noDataObj = Find("noDataObj");
    parent = Find("scrollView/parent");
    m_rows = RowPool(parent->Find("itemOri"), parent);

    Find<Button>("contactBtn")->onClick.Add(this, [] {
        const auto& user = SDKLogin::VRXData();
        MailSupport("uk:" + (user ? user->uk : ""));
    });
}

void HistoryPanel::Show(int assetType, int way) {
    BasePanel::Show();
    // The same list is already on its way, so no second request is sent. Once the reply is in,
    // showing the same kind again fetches it anew.
    if (m_awaitsReply && type == assetType && withdrawType == way) return;
    type = assetType;
    withdrawType = way;
    noDataObj->SetActive(false);
    m_rows.Reset();
    parent->SetAnchoredPosition({});
    Fetch();
}

void HistoryPanel::Fetch() {
    const auto onReply = [this, query = ++m_query](const WithdrawRecordResponse& reply) {
        // Each request captures its own number. If a second kind is asked for before the first
        // reply, that reply carries 1 while m_query is 2: it is dropped, and the flag stays set
        // for the second.
        if (query != m_query) return;
        m_awaitsReply = false;
        if (reply.code != MsgAckRoot::kSuccess) return;
        // A success without data is treated as an empty list, which brings up the no-data note.
        Layout(reply.data.value_or(WithdrawRecordData()).list);
    };
    m_awaitsReply = true;
    ServerNet::WithdrawRecord({.zichanleixing = type, .tixianleixing = withdrawType}, Bind(onReply), false);
}

void HistoryPanel::Layout(std::vector<WithdrawRecordItemData> records) {
    float settled = 0;
    for (WithdrawRecordItemData& record : records) {
        if (HistoryItem::IsSettled(record)) settled += record.total;
        // The row picks its title by this field, so the record gets the type that was asked for.
        record.zichanleixing = type;
        m_rows.Take()->Get<HistoryItem>()->SetData(record);
    }
    amountText->SetText(LocalSymbol() + NumberText(LocalCash(settled)));
    noDataObj->SetActive(records.empty());
}

}  // namespace Torvane::SDK
