#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "app/Components.h"
#include "game/config/RewardConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/draw/Markup.h"
#include "platform/graphics/Typography.h"
#include "platform/json/Record.h"
#include "platform/resources/Element.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/storage/Files.h"
#include "platform/text/Regex.h"
#include "rewardgames/spin/scratch/ScratchTicket.h"
#include "support/RuntimeTest.h"

using namespace platform;

namespace {

using Names = std::set<std::string>;
using Table = std::map<std::string, std::string>;

/// The first group of every match.
Names Matches(const std::string& pattern, std::string_view text) {
    const Regex regex(pattern);
    Names found;
    for (auto match = regex.Search(text); !match.empty(); match = regex.Search(text)) {
        found.insert(match[1]);
        text.remove_prefix(text.find(match[0]) + match[0].size());
    }
    return found;
}

Names MatchesInTheCode(const std::string& pattern) {
    Names found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LUMO_SOURCE_DIR)) {
        if (entry.is_regular_file()) found.merge(Matches(pattern, ReadFile(entry.path()).value()));
    }
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
}

void CollectAttribute(const Element& element, std::string_view name, Names& values) {
    if (const std::string* value = element.Attribute(name)) values.insert(*value);
    for (const Element& child : element.children) CollectAttribute(child, name, values);
}

bool Exists(const std::string& path) {
    const Resources& resources = TheResources();
    return resources.Locate("pictures", path, ".png") || resources.Locate("sounds", path, ".wav") ||
           resources.Locate("templates", path, ".xml");
}

class ContentTest : public RuntimeTest {
protected:
    /// The resource paths of the files of one kind that lie in `folder` or below it.
    std::vector<std::string> Paths(const std::string& kind, const std::string& folder = "") const {
        const auto root = environment.contentDir / kind;
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).replace_extension());
        }
        EXPECT_FALSE(paths.empty());
        return paths;
    }

    /// The JSON files of one folder, as one table.
    Table Merged(const std::string& kind, const std::string& folder = "") const {
        Table all;
        for (const std::string& name : Paths(kind, folder)) {
            const Table table = FromJsonText<Table>(TheResources().ReadText(kind, name, ".json").value()).value();
            for (const auto& [key, value] : table) {
                EXPECT_EQ(all.try_emplace(key, value).first->second, value) << name << " redefines " << key;
            }
        }
        return all;
    }

    Names InTheTemplates(std::string_view attribute) const {
        Names values;
        for (const auto& path : Paths("templates")) CollectAttribute(*TheTemplates().Load(path), attribute, values);
        return values;
    }

    static std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
        constexpr std::size_t kHeaderSize = 44;
        const std::string bytes = ReadFile(clip.file).value();
        std::vector<std::int16_t> samples((bytes.size() - kHeaderSize) / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes.data() + kHeaderSize, samples.size() * sizeof(std::int16_t));
        return samples;
    }
};

TEST_F(ContentTest, EveryPieceOfTheKitStandsByItself) {
    for (const std::string& path : Paths("templates", "Kit")) {
        EXPECT_NO_THROW(TheTemplates().Instantiate(path)) << path;
    }
    Step();
}

TEST_F(ContentTest, EveryTemplateHasItsPicturesStylesAndComponents) {
    app::RegisterComponents(TheTemplates());
    // Nothing wakes here: most components need the game around them.
    Node* shelf = Node::Create("shelf");
    shelf->SetActive(false);
    for (const std::string& path : Paths("templates")) EXPECT_NO_THROW(TheTemplates().Instantiate(path, shelf)) << path;
}

TEST_F(ContentTest, EveryAliasLeadsToSomething) {
    for (const auto& [alias, target] : Merged("aliases")) EXPECT_TRUE(Exists(alias)) << alias << " names " << target;
}

TEST_F(ContentTest, EveryResourceThatTheCodeNamesIsThere) {
    // A path is told from that of a named part by its first folder.
    Names tops;
    for (const char* kind : {"pictures", "sounds", "templates"}) {
        for (const std::string& path : Paths(kind)) tops.insert(path.substr(0, path.find('/')));
    }
    std::string folders = "Audio";
    for (const std::string& top : tops) folders += '|' + top;
    // Paths that nothing loads, stems that the next test completes, and a folder.
    const Names notFiles = {"BoxGame/Prefab/PopGameView", "Common/Config/GameErrorCode", "RewardViews/Settle",
                            "RewardViews/T", "TvRaffleView/Texture/num"};

    for (const std::string& path : MatchesInTheCode("\"((?:" + folders + R"x()/[^"{]*[^"/_}])")x")) {
        EXPECT_TRUE(notFiles.contains(path) || Exists(path)) << path;
    }
}

TEST_F(ContentTest, EveryResourceWhosePathIsPutTogetherIsThere) {
    Names paths;
    const auto addSeries = [&](const std::string& stem, int first, int last) {
        for (int i = first; i <= last; ++i) paths.insert(stem + std::to_string(i));
    };
    // The die shows 2 until it is rolled, and never rolls less than 4.
    paths.insert("Dice/2/Dice2_80");
    for (int face = 4; face <= 6; ++face) addSeries(fmt::format("Dice/{0}/Dice{0}_", face), 41, 80);
    addSeries("Slot/texures/col", 1, 3);
    addSeries("PickOneGameView/Texture/open_", 0, 2);
    addSeries("TvRaffleView/Texture/num/0", 0, 9);
    paths.insert("ScratchGameView/Texture/common/Brush_3");
    for (const auto theme : MembersOf<Torvane::SDK::Cover>()) {
        paths.insert("ScratchGameView/Texture/Cover/" + NameOf(theme));
        addSeries(fmt::format("ScratchGameView/Texture/{0}/{0}0", NameOf(theme)), 1, 4);
    }
    for (const auto type : MembersOf<SDKWrapper::SettleType>()) paths.insert("RewardViews/Settle" + NameOf(type));
    for (const char* name : {"star_press", "star_normal", "Terrible", "Badly", "Not bad", "It’s OK", "Awesome_"}) {
        paths.insert(fmt::format("GameCommentView/Texture/{}", name));
    }

    for (const std::string& path : paths) EXPECT_TRUE(Exists(path)) << path;
}

TEST_F(ContentTest, EveryTermHasATextInBothLanguagesAndNoTranslationDropsAValue) {
    const Table english = Merged("texts", "en");
    const Table indonesian = Merged("texts", "id");

    Names terms = InTheTemplates("term");
    terms.merge(MatchesInTheCode(R"x((?:Translate|SetTerm)\("([^"]+)"\))x"));
    const std::string props = TheResources().ReadText("settings", "TvPropConfig", ".json").value();
    terms.merge(Matches(R"x("description": "([^"]+)")x", props));  // the props' names, shown translated
    for (const Table* table : {&english, &indonesian}) {
        for (const auto& [term, text] : *table) terms.insert(term);
    }

    const std::string placeholder = R"(\{(\d+))";
    for (const std::string& term : terms) {
        if (english.contains(term) && indonesian.contains(term)) {
            EXPECT_THAT(Matches(placeholder, english.at(term)),
                        testing::IsSubsetOf(Matches(placeholder, indonesian.at(term))))
                << term;
        } else {
            ADD_FAILURE() << term << " has no text in " << (english.contains(term) ? "id" : "en");
        }
    }
}

TEST_F(ContentTest, TheTypefaceHasEveryCharacterOfEveryText) {
    Names texts = InTheTemplates("text");
    for (const char* folder : {"en", "id"}) {
        for (const auto& [term, text] : Merged("texts", folder)) texts.insert(text);
    }

    Fonts& fonts = Slot<Typography>().GetFonts();
    for (const std::string& text : texts) {
        for (const StyledChar& character : ParseMarkup(text, {})) {
            EXPECT_TRUE(character.code < ' ' || fonts.Has(character.weight, character.code))
                << fmt::format("U+{:04X} in {}", static_cast<unsigned>(character.code), text);
        }
    }
}

TEST_F(ContentTest, EverySoundIsAudibleSoftAndFreeOfClicksAtItsEnds) {
    constexpr int kFullScale = 32768;
    for (const std::string& path : Paths("sounds")) {
        const ClipPtr clip = LoadClip(path);
        ASSERT_TRUE(clip) << path;
        const auto samples = SamplesOf(*clip);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, kFullScale / 20) << path;
        EXPECT_LT(peak, kFullScale / 2) << path;
        // A loop ends where it begins; any other clip begins and ends at rest.
        EXPECT_LT(std::abs(samples.front() - samples.back()), kFullScale / 200) << path;
    }
}

}  // namespace
