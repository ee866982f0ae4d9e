/*
 * Checks that progress is stored under the right keys and outlives a restart.
 */
#include "game/save/GameArchive.h"

#include "support/PhoneTest.h"

namespace Lumo {
namespace {

using GameArchiveTest = PhoneTest;

TEST_F(GameArchiveTest, TheHighestLevelOnlyRises) {
    GameArchive::SetLevel(5);
    GameArchive::SetLevel(2);
    Restart();
    EXPECT_EQ(GameArchive::Level(), 2);
    EXPECT_EQ(GameArchive::MaxLevel(), 5);
}

TEST_F(GameArchiveTest, EachGunLevelKeepsItsOwnExperience) {
    GameArchive::SetGunExp(3);
    GameArchive::SetGunLevel(1);
    EXPECT_EQ(GameArchive::GunExp(), 0);
    // The experience is stored under a key ending in the gun's level, so the 3 earned at level 0
    // is still there after moving to level 1.
    EXPECT_EQ(platform::ThePrefs().GetInt("GUN_EXP0"), 3);
}

}  // namespace
}  // namespace Lumo
