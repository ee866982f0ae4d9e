#include "core/entrance/TvEntrance.h"

#include "core/login/LoginUserInfo.h"
#include "support/PhoneTest.h"

namespace Torvane::SDK {
namespace {

using Type = TvEntrance::EntranceType;
using Entrances = PhoneTest;

std::vector<Type> SwitchedOn(const TvEntrance::Table& table) {
    std::vector<Type> types = platform::MembersOf<Type>();
    std::erase_if(types, [&](Type type) { return !table[type]; });
    return types;
}

TEST_F(Entrances, TheFirstLookupFixesTheTableForTheRun) {
    EXPECT_THAT(SwitchedOn(TvEntrance::Available()), testing::IsEmpty());
    LoginUserInfo::SetIdentity(true);
    EXPECT_THAT(SwitchedOn(TvEntrance::Available()), testing::IsEmpty());

    Restart();
    LoginUserInfo::SetIdentity(true);
    EXPECT_EQ(SwitchedOn(TvEntrance::Available()), platform::MembersOf<Type>());
    EXPECT_FALSE(TvEntrance::Available()[static_cast<Type>(99)]);
}

TEST_F(Entrances, OnlyExactServerCodesForceATypeAndEachHasItsOwn) {
    TvEntrance::Table table;
    TvEntrance::CheckForce(table, {"2", "14", " 3", "", "0", "22"}, true);
    EXPECT_THAT(SwitchedOn(table), testing::ElementsAre(Type::Slot, Type::Bubble));

    LoginUserInfo::SetIdentity(true);
    table = TvEntrance::Available();
    for (int code = 1; code <= 21; ++code) TvEntrance::CheckForce(table, {std::to_string(code)}, false);
    EXPECT_THAT(SwitchedOn(table), testing::ElementsAre(Type::Other, Type::PickOne, Type::Card));
}

}  // namespace
}  // namespace Torvane::SDK
