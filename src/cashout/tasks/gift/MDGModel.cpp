#include "cashout/tasks/gift/MDGModel.h"

#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Numbers.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr char kIsStart[] = "MDG_IS_START";
constexpr char kStartDateTime[] = "MDG_START_DATE_TIME";
constexpr char kEndDateTime[] = "MDG_END_DATE_TIME";
constexpr char kCurDateTime[] = "MDG_CUR_DATE_TIME";
constexpr char kRealCash[] = "MDG_REAL_CASH";
constexpr char kDisplayCash[] = "MDG_DISPLAY_CASH";
constexpr char kBonus[] = "MDG_BONUS";
constexpr char kTaskCountPrefix[] = "MDG_TASK_ITEM_COUNT";
// Players' stores hold this spelling.
constexpr char kTaskFinished[] = "MDG_TSAK_FINSHED";
constexpr char kPrizeWheel[] = "MDG_PRIZE_WHEEL";

constexpr int kFirstBonus = 1000;

std::optional<DateTime> StoredDate(const char* key) {
    return DateTime::Parse(ThePrefs().GetString(key));
}

float Logged(float realCash) {
    Log::Info("真实金额：" + NumberText(realCash));
    return realCash;
}

}  // namespace

bool MDGModel::IsStart() const {
    return ThePrefs().GetBool(kIsStart);
}

void MDGModel::SetIsStart(bool started) {
    ThePrefs().SetBool(kIsStart, started);
}

std::optional<DateTime> MDGModel::StartDateTime() const {
    return StoredDate(kStartDateTime);
}

void MDGModel::SetStartDateTime(DateTime time) {
    ThePrefs().SetString(kStartDateTime, time.Format());
}

std::optional<DateTime> MDGModel::EndDateTime() const {
    return StoredDate(kEndDateTime);
}

void MDGModel::SetEndDateTime(DateTime time) {
    ThePrefs().SetString(kEndDateTime, time.Format());
}

std::optional<DateTime> MDGModel::CurDateTime() const {
    return StoredDate(kCurDateTime);
}

void MDGModel::SetCurDateTime(DateTime time) {
    ThePrefs().SetString(kCurDateTime, time.Format());
}

bool MDGModel::HasRunOut() const {
    const std::optional<DateTime> current = CurDateTime();
    const std::optional<DateTime> end = EndDateTime();
    return current && end && *current >= *end;
}

float MDGModel::RealCash() const {
    return Logged(ThePrefs().GetFloat(kRealCash));
}

void MDGModel::SetRealCash(float cash) {
    ThePrefs().SetFloat(kRealCash, Logged(cash));
}

float MDGModel::DisplayCash() const {
    return ThePrefs().GetFloat(kDisplayCash);
}

void MDGModel::SetDisplayCash(float cash) {
    ThePrefs().SetFloat(kDisplayCash, cash);
}

int MDGModel::Bonus() const {
    return ThePrefs().GetInt(kBonus, kFirstBonus);
}

void MDGModel::SetBonus(int bonus) {
    ThePrefs().SetInt(kBonus, bonus);
}

int MDGModel::GetTaskItemCount(const std::string& id) const {
    return ThePrefs().GetInt(kTaskCountPrefix + id);
}

void MDGModel::SetTaskItemCount(const std::string& id, int count) {
    ThePrefs().SetInt(kTaskCountPrefix + id, count);
}

bool MDGModel::TaskFinshed() const {
    return ThePrefs().GetBool(kTaskFinished);
}

void MDGModel::SetTaskFinshed(bool finished) {
    ThePrefs().SetBool(kTaskFinished, finished);
    ThePrefs().Save();
}

bool MDGModel::IsPrizeWheel() const {
    return ThePrefs().GetBool(kPrizeWheel);
}

void MDGModel::SetIsPrizeWheel(bool stopped) {
    ThePrefs().SetBool(kPrizeWheel, stopped);
}

}  // namespace Torvane::SDK
