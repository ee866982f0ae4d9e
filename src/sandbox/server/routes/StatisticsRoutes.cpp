#include "platform/text/Strings.h"
#include "sandbox/server/Call.h"

namespace sandbox {
namespace {

constexpr char kFieldSeparator = '\x01';
constexpr char kRecordSeparator = '\x02';
constexpr std::size_t kRecordsKept = 5000;

Json Batch(Call& call) {
    const std::string table = call.Text("tb");
    const Json& logs = call.body["logs"];
    if (!logs.IsString()) throw Refusal(ErrorCode::BadRequest, "logs is missing or malformed");

    std::deque<StatRecord>& records = call.backend.statRecords;
    for (const std::string& line : platform::Split(logs.Text(), kRecordSeparator)) {
        if (line.empty()) continue;
        records.push_back({table, platform::Split(line, kFieldSeparator)});
        if (records.size() > kRecordsKept) records.pop_front();
    }
    return {};
}

/// The body is whatever the host game likes, and the sandbox has no use for it.
Json AdStatistics(Call& /*call*/) {
    return {};
}

}  // namespace

void AddStatisticsRoutes(Catalog& catalog) {
    // The app reports its opening before it has signed in.
    catalog.AddRoute({"POST", "/stat", Batch, Route::Access::Anyone});
    catalog.AddRoute({"POST", "/game/statistics", AdStatistics});
}

}  // namespace sandbox
