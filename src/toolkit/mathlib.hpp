#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/core/random.hpp"
#include "engine/display/group.hpp"

/// Plane geometry on the screen, whose y axis points down. Angles are in degrees.
namespace toolkit {

using engine::Point;
using Polygon = std::vector<Point>;

/// Unlike `std::clamp` it allows `low` above `high`; `low` is tested first.
constexpr double clamp(double value, double low, double high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}
constexpr double fractionOf(double whole, double part) {
    return part / whole;
}
constexpr double percentageOf(double whole, double part) {
    return fractionOf(whole, part) * 100;
}

double convertDegreesToRadians(double degrees);
double convertRadiansToDegrees(double radians);
/// From 0 up to 360, seen from the origin.
double angleOfPoint(Point p);
/// From 0 up to 360.
double angleBetweenPoints(Point from, Point to);
/// From -180 to 180.
double angleOf(Point from, Point to);
/// `a - b`, brought one turn nearer to 0 when it lies beyond 180.
double smallestAngleDiff(double a, double b);
/// The angle of the triangle at `a`.
double angleAt(Point a, Point b, Point c);
/// Whether `p` lies within the angle at `a`, to the nearest degree.
bool isPointInAngle(Point a, Point b, Point c, Point p);

double lengthOf(Point a, Point b);
Point rotateTo(Point p, double angle);
Point rotateAboutPoint(Point p, Point centre, double angle, bool round = false);
/// The point at `length` on the ray from `origin` through `p`. With a maximum, `p` moves only as far as it must to lie
/// between the two distances.
Point extrudeToLen(Point origin, Point p, double length, std::optional<double> maximum = {});
/// A vector whose angle counts anticlockwise on the screen.
Point forcesByAngle(double magnitude, double angle);

/// The mean; the origin when there is nothing to average.
Point midPoint(std::span<const Point> points);
Point midPoint(const engine::Group& group);
Point midPointOfRect(Point corner, Point opposite);
/// Of x1, y1, x2, y2, ...
Point midPointOfShape(std::span<const double> coordinates);

struct Side {
    bool right = false;
    double value = 0;  ///< the cross product whose sign decides
};
Side isOnRight(Point a, Point b, Point p);
/// `p` mirrored across the line through `a` and `b`.
Point reflect(Point a, Point b, Point p);
/// Where the segments ab and cd cross, ends included. Parallel segments never do.
std::optional<Point> doLinesIntersect(Point a, Point b, Point c, Point d);
/// The point of the segment ab nearest to `p`.
Point GetClosestPoint(Point a, Point b, Point p);

/// The rim is outside.
bool pointInCircle(Point p, Point centre, double radius);
/// The rim is inside.
bool pointInEllipse(Point p, Point centre, Point radii);
/// By the even-odd rule.
bool pointInPolygon(const Polygon& polygon, Point p);
bool pointInPolygons(std::span<const Polygon> polygons, Point p);
bool isPolyClockwise(const Polygon& polygon);

struct FillOptions {
    bool invert = false;  ///< fills the rest of the content area instead, by rewriting the polygon
    bool cells = false;   ///< a rectangle for each cell, not one for each stretch of a row
    double cell_width = 1;
    double row_height = 1;
    std::optional<engine::Color> color;  ///< a random light one for each rectangle unless given
};
/// A new group in `parent` that fills the polygon with rectangles. It stays empty when a step is not above 0.
engine::Group& polygonFill(engine::Group& parent, engine::Random& random, Polygon& polygon, const FillOptions& options);

}  // namespace toolkit
