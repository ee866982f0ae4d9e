/*
 * Fills one row of the withdrawal history: a title by asset type, the amount, the local date, and
 * a picture with a term for the status. Configure takes the pictures from the node's attributes,
 * and SetData chooses among them. The history panel uses IsSettled for its sum, so the sum counts
 * the same records that a row shows as paid.
 */
#include "cashout/withdraw/HistoryItem.h"

#include "cashout/withdraw/WithdrawTexts.h"
#include "cashout/withdraw/WithdrawType.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Attributes.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr int kStatusReceived = 0;
constexpr int kStatusInReview = 1;
constexpr int kStatusSettled = 3;
/// Of a time in seconds; one in milliseconds begins with the same.
constexpr std::size_t kTimeDigits = 10;

// Turns a Unix time given as text into local time. Cutting to ten digits brings milliseconds down
// to seconds: 1234567890123 becomes 1234567890, the same second.
std::string LocalTimeText(std::string_view unixTime) {
    const std::string_view digits = unixTime.substr(0, kTimeDigits);
    // Text that is empty, too short or not all digits gives the wording for a missing date. What
    // passes is ten digits, which fit 64 bits, so the parse below has a value.
    if (digits.size() < kTimeDigits || !IsDigits(digits)) return Translate("Withdraw.NoDate");

    const std::int64_t zone = TheEnvironment().wallClock->ZoneMilliseconds();
    // Both parts are in milliseconds; a zone one hour ahead adds 3600000.
    return DateTime::FromUnixMilliseconds(ParseInt64(digits).value() * 1000 + zone).Format();
}

}  // namespace

bool HistoryItem::IsSettled(const WithdrawRecordItemData& record) {
    return record.status == kStatusSettled;
}

void HistoryItem::Configure(const Attributes& attributes) {
    statuSettled = attributes.Picture("statuSettled");
    statuAudit = attributes.Picture("statuAudit");
    statuFailed = attributes.Picture("statuFailed");
}

void HistoryItem::SetData(const WithdrawRecordItemData& record) {
    const bool forCoins = record.zichanleixing == WithdrawType::COIN;
    const std::string coinName = Translate(TvCurrencyConfig::Required().coin.name);
    Find<Text>("titleText")->SetText(forCoins ? Format(Translate("Redeem {0}s"), coinName) : Translate("Cash out"));
    Find<Text>("amountText")->SetText("+ $" + NumberText(WithdrawTexts::Finite(record.total)));
    Find<Text>("dateText")->SetText(LocalTimeText(record.tixianshijian));

    switch (record.status) {
        // Received and in review look the same to the player. Any value but 0, 1 and 3 falls to
        // the default and reads as failed.
        case kStatusReceived:
        case kStatusInReview: return ShowStatus(statuAudit, "Withdraw.InReview");
        case kStatusSettled: return ShowStatus(statuSettled, "Withdraw.Paid");
        default: return ShowStatus(statuFailed, "Withdraw.Failed");
    }
}

void HistoryItem::ShowStatus(const SpritePtr& picture, std::string_view term) {
    Find<Image>("statuImage")->SetSprite(picture);
    Find<Text>("statuText")->SetTerm(term);
}

}  // namespace Torvane::SDK
