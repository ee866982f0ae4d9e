#include "sandbox/server/routes/RaffleRoutes.h"
#include "sandbox/server/Words.h"

#include "sandbox/server/Call.h"

namespace sandbox {
namespace {

constexpr std::string_view kTickets = "raffle.history";
constexpr std::size_t kTicketsKept = 50;

/// Newest first.
std::vector<Json> TicketsOf(const Account& account) {
    return Json::Parse(account.Text(kTickets)).value_or(Json()).Items();
}

Json History(Call& call) {
    Json list = Json::Array();
    for (const Json& ticket : TicketsOf(*call.account)) {
        const bool drawn = call.now >= ticket["drawAt"].AsInt64().value_or(0);
        list.Push(Json::Object({{"id", ticket["id"]},
                                {"title", Say(call, ticket["title"].Text())},
                                {"icon", call.PictureAddress(ticket["picture"].Text())},
                                {"cost", ticket["cost"]},
                                {"round", ticket["round"]},
                                {"participated", "1"},
                                {"no", ticket["number"]},
                                {"luckyNo", drawn ? ticket["luckyNumber"] : Json("-")}}));
    }
    return list;
}

}  // namespace

void RecordTicket(Account& account, const RaffleTicket& ticket) {
    std::vector<Json> tickets = TicketsOf(account);
    tickets.insert(tickets.begin(), Json::Object({{"id", std::to_string(ticket.raffleId)},
                                                  {"title", ticket.title},
                                                  {"picture", ticket.picture},
                                                  {"cost", ticket.cost.ToText()},
                                                  {"round", ticket.round},
                                                  {"number", ticket.number},
                                                  {"luckyNumber", ticket.luckyNumber},
                                                  {"drawAt", ticket.drawAt}}));
    if (tickets.size() > kTicketsKept) tickets.resize(kTicketsKept);
    account.SetText(kTickets, Json::Array(std::move(tickets)).Dump());
}

void AddRaffleRoutes(Catalog& catalog) {
    catalog.AddRoute({"GET", "/game/raffle", History});
}

}  // namespace sandbox
