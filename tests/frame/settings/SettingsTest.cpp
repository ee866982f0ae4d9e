#include "frame/currency/Balances.h"
#include "frame/currency/CurrencyUtil.h"
#include "frame/currency/TvCurrencyIconConfig.h"
#include "frame/settings/AssetUtils.h"
#include "frame/settings/SDKConfigSetting.h"
#include "frame/settings/TvCurrencyConfig.h"
#include "frame/settings/TvDebugColorConfig.h"
#include "frame/settings/TvPropConfig.h"
#include "frame/settings/TvTemplateConfig.h"
#include "frame/util/ObjectCategory.h"
#include "platform/graphics/Text.h"
#include "platform/resources/Templates.h"
#include "support/RuntimeTest.h"

namespace Torvane::SDK {
namespace {

class Settings : public RuntimeTest {
protected:
    // The environment is read at Restart, so both values must be set before it. An empty settings
    // text leaves the shipped assets in use.
    void RestartWith(std::string settings, std::string language = "en") {
        environment.settings = std::move(settings);
        environment.language = std::move(language);
        Restart();
    }

    static std::map<int, int> PicksById() {
        std::map<int, int> picks;
        // Counts 2000 draws by id. An id that was not drawn has no entry, which is why the tests
        // ask for its count.
        for (int i = 0; i < 2000; ++i) ++picks[TvPropConfig::Required().GetRandomPropInfo().id];
        return picks;
    }
};

TEST_F(Settings, TheShippedAssetsHoldNoSecretAndMissNoPicture) {
    EXPECT_EQ(SDKConfigSetting::Required().appKey + SDKConfigSetting::Required().appSecret, "");
    EXPECT_FALSE(TvDebugColorConfig::Instance()->isDebug);
    EXPECT_TRUE(TvCurrencyConfig::Required().coin.sprite);
    for (const auto& entry : TvCurrencyConfig::Required().currencyLocalizations) {
        EXPECT_TRUE(entry.sprite && entry.redeemTypeSprite) << entry.language;
    }
    for (const auto& prop : TvPropConfig::Required().propInfos) EXPECT_TRUE(prop.icon) << prop.id;
}

TEST_F(Settings, AnAssetIsFoundUnderItsFolderAndABadValueIsNamed) {
    RestartWith(R"({"Sdk/Other": {"appKey": "k"}, "SDKConfigSetting": {"novice": []}})");
    // The backslashes, the closing separator and the leading Assets/Resources are all dropped,
    // which leaves "Sdk/Other", the name in the settings. Without the Sdk folder the next lookup
    // finds nothing.
    EXPECT_EQ(AssetUtils::GetSettingsAsset<SDKConfigSetting>("Other", "Assets\\Resources\\Sdk\\")->appKey, "k");
    EXPECT_FALSE(AssetUtils::GetSettingsAsset<SDKConfigSetting>("Other", "Assets/Resources"));
    EXPECT_THAT(&SDKConfigSetting::Instance,
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("SDKConfigSetting: novice")));
}

TEST_F(Settings, MissingAssetsAreLoggedOrStoodInFor) {
    const TempFolder noContent;
    environment.contentDir = noContent.Path();
    Restart();
    // Each operand is evaluated because the ones before it are null, so all three lookups run. Two
    // of them log a line.
    EXPECT_FALSE(SDKConfigSetting::Instance() || TvPropConfig::Instance() || TvCurrencyConfig::Instance());
    EXPECT_EQ(TvDebugColorConfig::Instance()->GetColor(ColorType::Ad), "808080");
    EXPECT_THAT(log.Lines(), testing::ElementsAre("道具资源丢失 TvPropConfig", "货币资源丢失 TvCurrencyConfig"));
}

TEST_F(Settings, PropsArePickedByWeight) {
    RestartWith(R"({"TvPropConfig": {"propInfos": [{"id":1,"weight":1}, {"id":2,"weight":0}, {"id":3,"weight":3}]}})");
    EXPECT_EQ(PicksById().count(2), 0u);
    // Prop 3 has 3 of the total weight of 4, so about 1500 of 2000 draws.
    EXPECT_NEAR(PicksById()[3], 1500, 80);

    // With no weight left the props are equally likely: 2000 / 3 is about 667, and prop 2 can now
    // be drawn.
    for (auto& prop : TvPropConfig::Required().propInfos) prop.weight = 0;
    EXPECT_NEAR(PicksById()[2], 667, 80);

    TvPropConfig::Required().propInfos.clear();
    const auto placeholders = PicksById();
    EXPECT_TRUE(placeholders.begin()->first >= 1000 && placeholders.rbegin()->first <= 9998);
}

TEST_F(Settings, AGameKeepsItsPropUntilItIsTaken) {
    TvPropConfig& props = TvPropConfig::Required();
    // Prop 1 is the one given a weight, so a result of 1 below means a fresh draw, and 2 or 3
    // means a prop that was named.
    props.propInfos = {{.id = 1, .weight = 1}, {.id = 2}, {.id = 3}};
    // The first prop found for a game is the one it keeps. Looking up 3 returns 3 but does not
    // replace the 2, which stays until the call with true takes it.
    props.FindPrpoInfo("roulette", "2");
    EXPECT_EQ(props.FindPrpoInfo("roulette", "3").id, 3);
    EXPECT_EQ(props.GetRandomPropInfo("slot").id, 1);
    EXPECT_EQ(props.GetRandomPropInfo("roulette", true).id, 2);
    EXPECT_EQ(props.GetRandomPropInfo("roulette").id, 1);

    const auto unknown = props.FindPrpoInfo("abc");
    // An unknown id still gives a prop with a picture, so a caller can draw it. The id 0 and the
    // log line tell it apart.
    EXPECT_TRUE(unknown.id == 0 && unknown.icon);
    EXPECT_THAT(log.Lines(), testing::ElementsAre("无法找到对应道具信息：abc"));
}

TEST_F(Settings, TheCurrencyFollowsTheLanguageOrIsTheFirst) {
    RestartWith("", "id");
    // The amount is converted as well as labelled: 0.5 at a rate of 15000 is 7500.
    EXPECT_EQ(ObjectCategory::Localization("0.5"), "7500");
    EXPECT_EQ(TvCurrencyConfig::Required().money()->sprite->Name(), "Currency/Rupiah");

    // The language is compared with its letter case, so "ID" matches nothing and the first entry
    // is used. With no entries there is no first, hence the exception.
    RestartWith("", "ID");
    EXPECT_EQ(TvCurrencyConfig::Required().GetCurrencyLocalization().symbol, "$");
    TvCurrencyConfig::Required().currencyLocalizations.clear();
    EXPECT_THROW(TvCurrencyConfig::Required().GetCurrencyLocalization(), std::out_of_range);
}

TEST_F(Settings, IconsAndLabelsShowTheCurrency) {
    platform::Node* root = Build(R"(<node>
        <image name="icon" active="false"><TvCurrencyIconConfig/></image>
        <text name="label" text="Get {0}"><CurrencyUtil currencyUsage="Money" upper="true"/></text>
    </node>)");
    auto* icon = root->Find<TvCurrencyIconConfig>("icon");
    icon->SetIcon(AssetType::kCash);
    icon->SetIcon(AssetType::kProp);
    icon->FitSize(72);
    Step();

    EXPECT_EQ(icon->GetSprite()->Name(), "Kit/Note");
    // The width becomes 72 and the height shrinks or grows by the same factor, so the picture
    // keeps its proportions.
    EXPECT_EQ(icon->GetNode()->Size(), icon->GetSprite()->Size() * 72.f / icon->GetSprite()->Size().x);
    EXPECT_EQ(root->Find<platform::Text>("label")->GetText(), "Get COIN");
}

TEST_F(Settings, AListedViewGetsItsOwnTemplate) {
    // The viewType text must equal the name of the C++ class, so renaming the class means changing
    // the settings too.
    RestartWith(R"({"TvTemplateConfig": {"templateInfos": [{"viewType": "CurrencyUtil", "template": "Own/Look"}]}})");
    platform::TheTemplates().Define("Own/Look", R"(<node name="Look"/>)");
    EXPECT_EQ(TvTemplateConfig::Instance()->FindView<CurrencyUtil>()->Name(), "Look");
    EXPECT_EQ(TvTemplateConfig::Instance()->FindView<TvCurrencyIconConfig>(), nullptr);
}

}  // namespace
}  // namespace Torvane::SDK
