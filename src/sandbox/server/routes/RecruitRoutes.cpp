#include <fmt/core.h>

#include "sandbox/server/Call.h"
#include "sandbox/server/Words.h"

namespace sandbox {
namespace {

/// An invented game. Its pictures are CODE_1 and CODE_2 for the icon and CODE_page for the detail page.
struct Partner {
    const char* code;
    const char* coinBalance;
    const char* cashBalance;
    const char* top;
    const char* bottom;
};

// Both are held back at first, which keeps a new player's board clear.
constexpr Partner kPartners[] = {
    {"kitecove", "200000", "0", "Kite Cove is looking for testers!",
     "Ride the sea breeze, gather shells and tell us what you think."},
    {"mossgarden", "1000000", "0", "Come and grow Moss Garden with us!",
     "Raise tiny mushrooms, wake the fireflies and help shape the game."},
};

const Partner& FindPartner(std::string_view code) {
    for (const Partner& partner : kPartners) {
        if (partner.code == code) return partner;
    }
    throw Refusal(ErrorCode::NotFound, "no such partner");
}

std::string JoinedKey(const Partner& partner) {
    return fmt::format("recruit.{}", partner.code);
}

std::string Picture(const Call& call, const Partner& partner, const char* suffix) {
    return call.PictureAddress(fmt::format("{}_{}", partner.code, suffix));
}

Json List(Call& call) {
    Json list = Json::Array();
    for (const Partner& partner : kPartners) {
        if (call.account->Number(JoinedKey(partner)) != 0) continue;
        const Json condition = Json::Object({{"countries", ""},
                                             {"active_days", 0},
                                             {"coin_balance", partner.coinBalance},
                                             {"cash_balance", partner.cashBalance}});
        list.Push(Json::Object({{"game", partner.code},
                                {"icon", Picture(call, partner, "1") + "," + Picture(call, partner, "2")},
                                {"condition", condition}}));
    }
    return list;
}

Json Detail(Call& call) {
    const Partner& partner = FindPartner(call.argument);
    return Json::Object({{"img", Picture(call, partner, "page")},
                         {"content_top", Say(call, partner.top)},
                         {"content_bottom", Say(call, partner.bottom)},
                         {"redirect_url", fmt::format("https://{}.example/join", partner.code)}});
}

Json Join(Call& call) {
    const Partner& partner = FindPartner(call.Text("game"));
    if (call.Integer("type") == 1) call.account->SetNumber(JoinedKey(partner), 1);
    return {};
}

}  // namespace

void AddRecruitRoutes(Catalog& catalog) {
    catalog.AddRoute({"GET", "/game/recruit", List});
    catalog.AddRoute({"GET", "/game/recruit/*", Detail});
    catalog.AddRoute({"POST", "/game/recruit", Join});
}

}  // namespace sandbox
