/*
 * Checks that an inverse undoes its transform and stays finite without one.
 */
#include "platform/base/Geometry.h"

#include <gtest/gtest.h>

namespace platform {

TEST(Affine, InverseUndoesAShearedTransformAndStaysFiniteForAFlatOne) {
    const Affine sheared{{2, 1}, {-1, 3}, {5, -7}};
    EXPECT_LT(Length(sheared.Inverse() * (sheared * Vec2{3, 4}) - Vec2{3, 4}), 1e-5f);

    const Affine flat{{0, 0}, {0, 0}, {1, 2}};
    // Only the offset is undone: (3, 4) - (1, 2).
    EXPECT_EQ(flat.Inverse() * Vec2(3, 4), Vec2(2, 2));
}

}  // namespace platform
