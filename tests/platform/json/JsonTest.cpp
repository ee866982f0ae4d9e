/*
 * Checks the JSON value type, the records that map structs to it and the enum helpers. Most tests
 * go through text: they parse or build a value and compare its dump, which pins down order, number
 * format and escapes together. Card, Player and Hand are the sample records, nested and derived,
 * and their defaults show up wherever a document leaves a field out.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/json/Record.h"

namespace platform {
namespace {

// The values have gaps and end on a negative one, so names cannot be found by position: Spades is
// 6, one after Hearts.
LUMO_ENUM(Suit, Clubs, Hearts = 5, Spades, Joker = -1, );

struct Card {
    LUMO_NESTED_ENUM(Side, Face, Back);

    Suit suit = Suit::Clubs;
    int rank = 7;
    LUMO_FIELDS(suit, rank)
};

struct Player {
    std::optional<std::string> name;
    bool isDefault = false;
    // The order here, not that of the members, decides the order in the JSON. Named is needed
    // because default is a C++ keyword and cannot name a member.
    LUMO_FIELDS(Named("default", isDefault), name)
};

struct Hand : Player {
    float share = 0;
    std::string bet;
    std::vector<Card> cards;
    std::map<int, double> odds;
    std::shared_ptr<Card> trump;
    Json extra;
    LUMO_DERIVED_FIELDS(Player, share, bet, cards, odds, trump, extra)
};

TEST(Json, KeepsOrderAndWritesWhatItRead) {
    // The big number is 2^53 + 1, which a double cannot hold, so it comes back intact only if
    // integers are kept as integers.
    const std::string text = R"({"z":[1,-2.5,true,null],"a":{"é":"line\n\"\u0001"},"big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    // A repeated key keeps its first place and takes its last value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})")->Dump(), R"({"a":3,"b":2})");
    // The array has four items, so [9] gives null, and asking null for a key gives null again.
    EXPECT_TRUE((*Json::Parse(text))["z"][9]["nowhere"].IsNull());
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
    // The length of 3 keeps the zero byte inside the text instead of ending it. 1e999 is too large
    // for a double, \xff is not valid UTF-8, and 200,000 open brackets would exhaust the stack of
    // a parser that recursed without a limit.
    const std::string texts[] = {"",
                                 "{\"a\":",
                                 "[1] 2",
                                 std::string("1\0x", 3),
                                 "1e999",
                                 "\"\xff\"",
                                 std::string(200'000, '[') + std::string(200'000, ']')};
    for (const std::string& text : texts) {
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
}

TEST(Json, AlwaysWritesValidJson) {
    // A bad byte becomes U+FFFD and NAN becomes null. A float gets just the digits a float needs,
    // 0.2857143, not the longer ones of its value as a double.
    EXPECT_EQ(Json::Array({"a\xff", NAN, 2.f / 7, 2.0 / 7}).Dump(), "[\"a\uFFFD\",null,0.2857143,0.2857142857142857]");
}

TEST(Json, CanBeAssignedOneOfItsOwnParts) {
    Json json = *Json::Parse(R"({"data":{"list":[1,2]}})");
    // The right side lives inside the value being replaced, so it must be taken out before the old
    // contents go.
    json = json["data"];
    EXPECT_EQ(json.Dump(), R"({"list":[1,2]})");
}

TEST(Record, WritesItsFieldsInOrderWithBaseFieldsFirst) {
    Hand hand;
    hand.share = 0.1f;
    hand.cards = {{Suit::Spades, 2}};
    hand.odds = {{3, 0.5}};
    EXPECT_EQ(ToJson(hand).Dump(), R"({"default":false,"name":null,"share":0.1,"bet":"","cards":[{"suit":6,"rank":2}],)"
                                   R"("odds":{"3":0.5},"trump":null,"extra":null})");
    // In a query a true bool is written True, and an empty optional keeps its key with no value.
    EXPECT_EQ(ToQuery(ToJson(Player{std::nullopt, true})), "default=True&name=");
}

TEST(Record, ReadsALooseDocument) {
    // Keys match in another case, numbers and texts convert into each other, and unknown keys are
    // skipped. A null leaves the default, so the first card keeps rank 7, and a trump without a
    // suit gets Clubs, 0.
    const auto hand = FromJsonText<Hand>(R"({"default":1,"NAME":"Ann","share":"0.25","Bet":1,"bet":12.5,"unknown":[],
        "cards":[{"suit":"Hearts","rank":null},{"suit":-1,"rank":"3"}],"odds":{"2":1},"trump":{"rank":9.0},"extra":[1]})");
    ASSERT_TRUE(hand);
    EXPECT_EQ(ToJson(*hand).Dump(),
              R"({"default":true,"name":"Ann","share":0.25,"bet":"12.5","cards":[{"suit":5,"rank":7},)"
              R"({"suit":-1,"rank":3}],"odds":{"2":1},"trump":{"suit":0,"rank":9},"extra":[1]})");
}

TEST(Record, NamesTheFieldThatDoesNotFit) {
    // Each level puts its field name in front of the message. 3000000000 exceeds the int limit of
    // 2147483647, and 1e300 is beyond a float.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cards":[{"rank":"many"}]})", "cards: rank: expected an integer, found a text"},
        {R"({"trump":{"rank":3000000000}})", "trump: rank: expected a smaller integer, found an integer"},
        {R"({"share":1e300})", "share: expected a number, found a number"},
        {R"({"cards":{}})", "cards: expected an array, found an object"},
        {"[]", "expected an object, found an array"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(FromJsonText<Hand>(text, &error));
        EXPECT_EQ(error, expected);
    }
}

TEST(Json, KeepsTheFirstItemsOfEveryLongListAndMapAndSaysWhereItCut) {
    // Static, so the lambda below can use it without a capture.
    static std::vector<std::string> cuts;
    Json rewards = Json::Array();
    Json extensions = Json::Object();
    for (int i = 0; i < 5; ++i) {
        rewards.Push(i);
        // Copies rewards as it stands, so game0 holds one item and game4 five.
        extensions.Set("game" + std::to_string(i), Json::Object({{"rewards", rewards}}));
    }
    Json answer =
        Json::Object({{"data", Json::Object({{"list", Json::Array({rewards, 1})}, {"extensions", extensions}})}});
    answer.KeepFirst(3, "An answer", [](std::string_view context, const std::string& where, std::size_t held) {
        cuts.push_back(std::string(context) + " " + where + " " + std::to_string(held));
    });
    EXPECT_EQ(answer.Dump(),
              R"({"data":{"list":[[0,1,2],1],"extensions":{"game0":{"rewards":[0]},"game1":{"rewards":[0,1]},)"
              R"("game2":{"rewards":[0,1,2]}}}})");
    // game3 and game4 have lists over the limit too, but they go with the cut of extensions and
    // are not reported. The number is the length before the cut.
    EXPECT_EQ(cuts, (std::vector<std::string>{"An answer data.list[0] 5", "An answer data.extensions 5"}));
}

TEST(Enum, NamesFollowTheDeclaredValues) {
    EXPECT_EQ(NameOf(Suit::Spades), "Spades");
    EXPECT_EQ(NameOf(Card::Side::Back), "Back");
    // A value with no member is written as its number.
    EXPECT_EQ(NameOf(static_cast<Suit>(3)), "3");
    EXPECT_EQ(ParseEnum<Suit>("Joker"), Suit::Joker);
    EXPECT_EQ(ParseEnum<Suit>("joker"), std::nullopt);
    EXPECT_EQ(MembersOf<Suit>(), (std::vector{Suit::Clubs, Suit::Hearts, Suit::Spades, Suit::Joker}));
}

}  // namespace
}  // namespace platform
