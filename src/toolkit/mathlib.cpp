/*
 * Plane geometry for points, angles, segments and polygons, with a polygon fill built on top. Most
 * of it rests on a few helpers: `cross` decides sides and intersections, `projection` serves
 * mirroring and nearest points, and `crossings` serves both the inside test and the fill. Since y
 * points down, positive angles and positive cross products mean clockwise on the screen. The
 * functions keep no state; `polygonFill` is the one that changes its arguments.
 */
#include "toolkit/mathlib.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numeric>

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"

namespace toolkit {

namespace {

constexpr double half_turn = 180;
constexpr double full_turn = 360;

// Positive when `v` lies clockwise from `u` on the screen: right (1, 0) and down (0, 1) give 1.
// Zero means parallel, or a vector without length.
double cross(Point u, Point v) {
    return u.x * v.y - u.y * v.x;
}

/// How far along ab the foot of the perpendicular from `p` lies: 0 at `a`, 1 at `b`.
double projection(Point a, Point b, Point p) {
    // Equal ends would divide 0 by 0. With 0 instead, callers that mix `a` and `b` land on `a`.
    return a == b ? 0 : glm::dot(p - a, b - a) / glm::dot(b - a, b - a);
}

/// Where the polygon's edges cross the height `y`, from left to right.
std::vector<double> crossings(const Polygon& polygon, double y) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        // The half-open test counts a vertex at exactly `y` with the points below it. A line
        // through a corner is thus met once, a tip twice or not at all, and a level edge never,
        // which also keeps the division from hitting 0. The number of crossings is always even.
        if ((a.y < y) != (b.y < y)) {
            xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
    }
    std::ranges::sort(xs);
    return xs;
}

/// Joins the polygon to the frame of the content area, which swaps its inside and its outside.
void cut_open(Polygon& polygon, engine::Size content) {
    constexpr double reach = 5000;
    const auto nearest = std::ranges::min_element(polygon, {}, [](Point p) { return glm::length(p); });
    if (nearest != polygon.end() && glm::length(*nearest) < reach) {
        const auto [width, height] = content;
        // The path runs from the nearest vertex to the corner (0, 0), round the frame and back to
        // the same vertex. The bridge is walked both ways, so its two crossings cancel under the
        // even-odd rule.
        polygon.insert(nearest, {*nearest, {0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}});
    }
}

void fill_stretch(engine::Group& group, engine::Random& random, Point left, double length, const FillOptions& options) {
    const auto light = [&random] { return random.integer(100, 255) / 255.0; };
    // `along` is the middle of the rectangle, measured from the left end of the stretch.
    const auto add = [&](double along, double width) {
        const engine::Color color = options.color ? *options.color : engine::Color{light(), light(), light()};
        group.add_at<engine::Rectangle>({left.x + along, left.y}, engine::Size{width, options.row_height}, color);
    };
    if (!options.cells) {
        add(length / 2, length);
        return;
    }
    // Cells are centred on multiples of the width, starting at the left end: a stretch of 10 with
    // cells of 4 gets them at 0, 4 and 8.
    for (int cell = 0; cell * options.cell_width <= length; ++cell) {
        add(cell * options.cell_width, options.cell_width);
    }
}

}  // namespace

double convertDegreesToRadians(double degrees) {
    return glm::radians(degrees);
}

double convertRadiansToDegrees(double radians) {
    return glm::degrees(radians);
}

double angleOfPoint(Point p) {
    const double angle = angleOf({0, 0}, p);
    // Straight up, (0, -1), comes as -90 and leaves as 270.
    return angle < 0 ? angle + full_turn : angle;
}

double angleBetweenPoints(Point from, Point to) {
    return angleOfPoint(to - from);
}

double angleOf(Point from, Point to) {
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

double smallestAngleDiff(double a, double b) {
    const double difference = a - b;
    // 350 and 10 differ by 340, which becomes -20. One turn at most is taken off, so angles
    // several turns apart stay beyond 180.
    return std::abs(difference) > half_turn ? difference - std::copysign(full_turn, difference) : difference;
}

double angleAt(Point a, Point b, Point c) {
    // Rounding can take the cosine of a flat angle just beyond 1.
    return glm::degrees(std::acos(clamp(glm::dot(b - a, c - a) / (lengthOf(a, b) * lengthOf(a, c)), -1, 1)));
}

bool isPointInAngle(Point a, Point b, Point c, Point p) {
    // Outside the angle the two parts add up to more than the whole: 10 degrees beyond a 60 degree
    // angle they make 10 + 70 = 80. With `p` at `a` the angles are NaN and the answer is false.
    return std::round(angleAt(a, b, c)) >= std::round(angleAt(a, b, p) + angleAt(a, c, p));
}

double lengthOf(Point a, Point b) {
    return glm::distance(a, b);
}

Point rotateTo(Point p, double angle) {
    return engine::apply(engine::placement({0, 0}, {1, 1}, angle), p);
}

Point rotateAboutPoint(Point p, Point centre, double angle, bool round) {
    const Point turned = centre + rotateTo(p - centre, angle);
    // Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
    return round ? glm::floor(turned + 0.5) : turned;
}

Point extrudeToLen(Point origin, Point p, double length, std::optional<double> maximum) {
    const double distance = lengthOf(origin, p);
    // Without a maximum both limits are `length`, which pins the distance. With length 5 and
    // maximum 10, a distance of 3 becomes 5, 7 stays and 12 becomes 10. A `p` at the origin has
    // angle 0 and moves to the right.
    const double wanted = clamp(distance, length, maximum.value_or(length));
    return wanted == distance ? p : origin + rotateTo({wanted, 0}, angleOf(origin, p));
}

Point forcesByAngle(double magnitude, double angle) {
    // The sign is turned because y points down: 90 degrees gives a vector straight up.
    return rotateTo({magnitude, 0}, -angle);
}

Point midPoint(std::span<const Point> points) {
    const Point sum = std::accumulate(points.begin(), points.end(), Point{0, 0});
    return points.empty() ? sum : sum / static_cast<double>(points.size());
}

Point midPoint(const engine::Group& group) {
    Polygon positions;
    for (std::size_t i = 0; i < group.child_count(); ++i) {
        positions.push_back(group.child(i).position());
    }
    return midPoint(positions);
}

Point midPointOfRect(Point corner, Point opposite) {
    return (corner + opposite) / 2.0;
}

Point midPointOfShape(std::span<const double> coordinates) {
    Polygon points;
    // Written as `i + 1 < size` so that an empty list does not wrap below zero; an odd last number
    // is dropped.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        points.emplace_back(coordinates[i], coordinates[i + 1]);
    }
    return midPoint(points);
}

Side isOnRight(Point a, Point b, Point p) {
    const double value = cross(b - a, p - a);
    // Right as seen when going from `a` to `b`. A point on the line has value 0 and does not count
    // as right.
    return {value > 0, value};
}

Point reflect(Point a, Point b, Point p) {
    // The foot of the perpendicular lies halfway between `p` and its image. For the line (0, 0) to
    // (10, 0), the point (3, 4) has its foot at (3, 0) and its image at (3, -4).
    return 2.0 * glm::mix(a, b, projection(a, b, p)) - p;
}

std::optional<Point> doLinesIntersect(Point a, Point b, Point c, Point d) {
    const double divisor = cross(b - a, d - c);
    if (divisor == 0) {
        return std::nullopt;
    }
    // Shares of the way along each segment, so both must lie in 0 to 1. For (0, 0)-(10, 0) and (4,
    // -5)-(4, 5) the divisor is 100 and the shares are 0.4 and 0.5, which gives (4, 0).
    const double along_ab = cross(c - a, d - c) / divisor;
    const double along_cd = cross(c - a, b - a) / divisor;
    if (std::min(along_ab, along_cd) < 0 || std::max(along_ab, along_cd) > 1) {
        return std::nullopt;
    }
    return glm::mix(a, b, along_ab);
}

Point GetClosestPoint(Point a, Point b, Point p) {
    return glm::mix(a, b, clamp(projection(a, b, p), 0, 1));
}

bool pointInCircle(Point p, Point centre, double radius) {
    return lengthOf(p, centre) < radius;
}

bool pointInEllipse(Point p, Point centre, Point radii) {
    // Dividing by the radii turns the ellipse into a unit circle.
    const Point relative = (p - centre) / radii;
    return glm::dot(relative, relative) <= 1;
}

bool pointInPolygon(const Polygon& polygon, Point p) {
    // An odd number of edges to the left means inside. For an upright square, points on the left
    // and top edges are outside, those on the right and bottom edges inside.
    return std::ranges::count_if(crossings(polygon, p.y), [p](double x) { return x < p.x; }) % 2 == 1;
}

bool pointInPolygons(std::span<const Polygon> polygons, Point p) {
    return std::ranges::any_of(polygons, [p](const Polygon& polygon) { return pointInPolygon(polygon, p); });
}

bool isPolyClockwise(const Polygon& polygon) {
    double twice_area = 0;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        // Sums a fan of triangles from the first vertex. Fewer than three points give 0, hence
        // false.
        twice_area += cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return twice_area > 0;
}

engine::Group& polygonFill(engine::Group& parent, engine::Random& random, Polygon& polygon,
                           const FillOptions& options) {
    auto& group = parent.add<engine::Group>();
    // Written as `!(x > 0)` to catch NaN as well. A step of 0 would keep the loops below from
    // ending.
    if (!(options.row_height > 0) || (options.cells && !(options.cell_width > 0))) {
        return group;
    }
    const engine::Size content = parent.stage().screen().content();
    if (options.invert) {
        cut_open(polygon, content);
    }
    engine::Rect bounds{content.width, content.height, 0, 0};
    for (const Point& p : polygon) {
        bounds = bounds.united({p.x, p.y, p.x, p.y});
    }
    for (int row = 0; row * options.row_height <= bounds.height(); ++row) {
        const double y = bounds.top + row * options.row_height;
        const std::vector<double> xs = crossings(polygon, y);
        // Sorted crossings pair up as entry and exit, so the stretches inside are 0 to 1, 2 to 3
        // and so on. The order also lets the loop end at the first stretch that starts past the
        // right bound.
        for (std::size_t i = 0; i + 1 < xs.size() && xs[i] < bounds.right; i += 2) {
            if (xs[i + 1] > bounds.left) {
                fill_stretch(group, random, {xs[i], y}, xs[i + 1] - xs[i], options);
            }
        }
    }
    return group;
}

}  // namespace toolkit
