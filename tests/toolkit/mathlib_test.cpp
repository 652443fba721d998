/*
 * Pins down the geometry helpers with small figures that can be worked by hand, mostly at their
 * edges: wrapped angles, points on a boundary, parallel lines and empty sizes. The last test draws
 * on a real stage.
 */
#include "support/rig.hpp"
#include "toolkit/mathlib.hpp"

namespace {

using namespace toolkit;

MATCHER_P2(IsAt, x, y, "") {
    // Compares by distance, as sines and cosines seldom give whole numbers exactly.
    return lengthOf(arg, Point(x, y)) < 1e-9;
}

const Polygon square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};

TEST(Mathlib, AnglesRunClockwiseOnTheScreen) {
    EXPECT_DOUBLE_EQ(angleOfPoint({0, -1}), 270);
    EXPECT_DOUBLE_EQ(angleBetweenPoints({5, 5}, {5, 6}), 90);
    // Unlike angleOfPoint, this one gives a signed angle: straight up is -90, not 270.
    EXPECT_DOUBLE_EQ(angleOf({0, 0}, {0, -1}), -90);
    EXPECT_EQ(smallestAngleDiff(350, 10), -20);
    EXPECT_EQ(smallestAngleDiff(10, 350), 20);
    // Only one full turn is taken off, 730 - 360 = 370, so inputs more than a turn apart do not
    // come out small.
    EXPECT_EQ(smallestAngleDiff(730, 0), 370);
    EXPECT_NEAR(angleAt({1, 1}, {4, 1}, {3, 3}), 45, 1e-9);
    EXPECT_TRUE(isPointInAngle({0, 0}, {1, 0}, {0, 1}, {9, 2}));
    EXPECT_FALSE(isPointInAngle({0, 0}, {1, 0}, {0, 1}, {9, -2}));
    EXPECT_THAT(rotateAboutPoint({3, 1}, {1, 1}, 90), IsAt(1, 3));
    // Halves round upwards, -1.5 to -1, where std::round would give -2.
    EXPECT_THAT(rotateAboutPoint({-1.5, 2.5}, {0, 0}, 0, true), IsAt(-1, 3));
    // Here 90 points up the screen, against the other helpers.
    EXPECT_THAT(forcesByAngle(2, 90), IsAt(0, -2));
}

TEST(Mathlib, PointsOnLinesAndSegments) {
    EXPECT_THAT(extrudeToLen({1, 1}, {4, 5}, 10), IsAt(7, 9));
    // The length is 5, within 2 to 10, so the point stays. In the next line it is 10 and is cut to
    // 5.
    EXPECT_THAT(extrudeToLen({1, 1}, {4, 5}, 2, 10), IsAt(4, 5));
    EXPECT_THAT(extrudeToLen({1, 1}, {7, 9}, 2, 5), IsAt(4, 5));
    EXPECT_THAT(reflect({0, 0}, {1, 1}, {5, 2}), IsAt(2, 5));
    EXPECT_THAT(GetClosestPoint({0, 0}, {4, 0}, {3, 7}), IsAt(3, 0));
    EXPECT_THAT(GetClosestPoint({0, 0}, {4, 0}, {9, 7}), IsAt(4, 0));
    EXPECT_TRUE(isOnRight({0, 0}, {4, 0}, {1, 2}).right);
    EXPECT_THAT(doLinesIntersect({0, 0}, {4, 0}, {4, 0}, {4, 5}), testing::Optional(IsAt(4, 0)));
    EXPECT_FALSE(doLinesIntersect({0, 0}, {4, 0}, {2, 1}, {2, 5}));
    // Segments on one line have no single crossing, even where they overlap.
    EXPECT_FALSE(doLinesIntersect({0, 0}, {4, 0}, {2, 0}, {6, 0}));
    EXPECT_THAT(midPointOfShape(std::array{0.0, 0.0, 6.0, 0.0, 0.0, 3.0}), IsAt(2, 1));
}

TEST(Mathlib, InsideAndOutside) {
    // A point exactly on the circle is outside, but one on the ellipse is inside. For the polygon
    // it depends on the side.
    EXPECT_FALSE(pointInCircle({3, 4}, {0, 0}, 5));
    EXPECT_TRUE(pointInEllipse({0, 2}, {0, 0}, {5, 2}));
    EXPECT_TRUE(pointInPolygon(square, {30, 30}));
    EXPECT_FALSE(pointInPolygon(square, {10, 20}));
    EXPECT_FALSE(pointInPolygons(std::array{square, square}, {31, 20}));
    EXPECT_TRUE(isPolyClockwise(square));
    EXPECT_FALSE(isPolyClockwise({square.rbegin(), square.rend()}));
}

TEST(Mathlib, FillsAPolygonOrTheRestOfTheScreen) {
    test::Rig rig;
    const auto fill = [&](const FillOptions& options) -> engine::Group& {
        Polygon polygon = square;
        return polygonFill(rig.engine.stage.root(), rig.engine.random, polygon, options);
    };
    fill({.invert = true, .row_height = 2, .color = engine::white});
    EXPECT_EQ(rig.pixel_at({20, 20})[0], 0);
    EXPECT_EQ(rig.pixel_at({200, 20})[0], 255);

    // Two rows of 10, lying half a row lower than the square itself.
    EXPECT_EQ(fill({.row_height = 10}).bounds(), (engine::Rect{10, 15, 30, 35}));
    EXPECT_EQ(fill({.cells = true, .cell_width = 10, .row_height = 10}).child_count(), 6U);
    // A size of zero gives an empty group.
    EXPECT_EQ(fill({.row_height = 0}).child_count(), 0U);
    EXPECT_EQ(fill({.cells = true, .cell_width = 0}).child_count(), 0U);
}

}  // namespace
