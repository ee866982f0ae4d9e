#include "app/drive/Openers.h"
#include "frame/view/BaseView.h"
#include "platform/input/Probe.h"
#include "support/GameTest.h"

namespace {

using namespace platform;
using sandbox::Script;
using Torvane::SDK::View::BaseView;

constexpr std::size_t kLong = 10'000;

/// Every list of the document that no list holds made `kLong` long by repeating its items; an item's "id" gets a
/// suffix. Lists inside those keep their length, or the answer would hold billions.
Json Lengthened(const Json& json) {
    if (json.IsObject()) {
        Json object = Json::Object();
        for (const auto& [name, value] : json.Members()) object.Set(name, Lengthened(value));
        return object;
    }
    if (!json.IsArray() || json.Items().empty()) return json;
    Json items = Json::Array();
    for (std::size_t i = 0; i < kLong; ++i) {
        Json item = json.Items()[i % json.Items().size()];
        if (i >= json.Items().size() && item.Has("id")) item.Set("id", item["id"].Text() + "-" + std::to_string(i));
        items.Push(std::move(item));
    }
    return items;
}

class LongListsJourney : public GameTest {};

TEST_F(LongListsJourney, EveryScreenOpensAndClosesWithEveryListOfTheAnswersTenThousandLong) {
    for (const char* routes : {"/game/*", "/zhanghu/*", "/user/*", "/ab*"}) {
        Network().Always(routes, Script::Edit([](Json& envelope) { envelope = Lengthened(envelope); }));
    }
    LaunchToBoard();
    std::vector<std::string> residents;
    for (const auto& [name, view] : BaseView::OpenViews()) residents.push_back(name);

    for (const std::string& group : app::GroupNames()) {
        Open(group);
        Wait(1);
        if (const Node* wheel = Probe::Find("Root/turnTable")) {
            EXPECT_LE(wheel->ChildCount(), 12) << group;
        }
        BaseView::CloseAllBut(residents);
        Wait(0.5);
    }
    EXPECT_TRUE(log.Contains("held 10000 items; the first 1000 are kept"));
    EXPECT_TRUE(BoardIsWhole());
}

}  // namespace
