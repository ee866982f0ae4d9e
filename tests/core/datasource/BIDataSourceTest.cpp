#include "core/datasource/BIDataSource.h"

#include "support/EventRecorder.h"
#include "support/PhoneTest.h"

namespace Torvane::SDK {
namespace {

using DataSources = PhoneTest;

TEST_F(DataSources, OverridesPrefixThePlacementsAndReplaceOnlyTheServersCode) {
    BIDataSource source("scratch", "v", "d", "i", "b");
    source.AddGameCodeCallBack([] { return "multiple"; });
    source.AddVideoCallBack([] { return "1"; });
    source.AddDoubleCallBack([] { return "2"; });
    source.AddInsCallBack([] { return "3"; });
    source.AddBannCallBack([] { return ""; });

    EXPECT_THAT((std::vector{source.GetGameCode(), source.GetSceneID(), source.GetVideoID(), source.GetDoubleVideoID(),
                             source.GetInsID(), source.GetBannerID()}),
                testing::ElementsAre("multiple", "scratch", "1_v", "2_d", "3_i", "b"));
    EXPECT_TRUE(source.HasLevel());
    EXPECT_FALSE(BIDataSource("plumplum").HasLevel());
}

TEST_F(DataSources, TracksUnderTheOverridingCode) {
    struct Case {
        const char* code;
        const char* name;
        TrackArgs args;
        std::vector<std::string> tracked;
    };
    const Case cases[] = {
        {"", "settleui_uidisplay", {{"a", 1}}, {"settleui_uidisplay a=1"}},
        {"multiple", "", {}, {}},
        {"other", "settleui_uidisplay", {{"a", 1}}, {"other_settleui_uidisplay a=1"}},
        {"other", "multiple_touchoff", {}, {"multiple_touchoff"}},
        {"multiple", "settleui_uidisplay", {{"a", 1}}, {"multiple_settleui_uidisplay a=1 view_type=slot"}},
        {"multiple", "settleui_uidisplay", std::nullopt, {"multiple_settleui_uidisplay view_type=slot"}},
        {"other",
         "multiple_settleui_double_uidisplay",
         {{"a", 1}, {"b", 2}},
         {"multiple_settleui_double_uidisplay view_type=slot"}},
    };
    EventRecorder events;
    BIDataSource source("slot");
    for (const Case& c : cases) {
        source.AddGameCodeCallBack([&] { return c.code; });
        source.Track(c.name, c.args);
        EXPECT_EQ(events.Take(), c.tracked);
    }
}

}  // namespace
}  // namespace Torvane::SDK
