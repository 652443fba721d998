#include "host/cpu/geometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace host::cpu {

using engine::PixelSize;
using engine::Vertex;

namespace {

/// The largest magnitude that pixman's 16.16 fixed point holds, less a little for what is added to it.
constexpr double fixed_most = 32767;

}  // namespace

PixelBox cover(const Vertex* quad, const PixelBox& within, std::vector<pixman_box32_t>& boxes) {
    boxes.clear();
    // Corners on a grid of 1/256 pixel, as a rasteriser places them, so that edges through pixel centres fall alike.
    const auto snapped = [](float value) { return std::round(static_cast<double>(value) * 256) / 256; };
    struct Corner {
        double x, y;
    };
    std::array<Corner, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        corners[i] = {snapped(quad[i].x), snapped(quad[i].y)};
    }
    double top = corners[0].y;
    double bottom = top;
    for (int i = 1; i < 4; ++i) {
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
    }
    const int first = pixel_within(std::ceil(top - 0.5), within.top, within.bottom);
    const int end = pixel_within(std::ceil(bottom - 0.5), within.top, within.bottom);
    PixelBox covered{within.right, end, within.left, first};
    for (int row = first; row < end; ++row) {
        const double y = row + 0.5;
        double left = INFINITY;
        double right = -INFINITY;
        for (int i = 0; i < 4; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % 4];
            if (from.y != to.y && y >= std::min(from.y, to.y) && y < std::max(from.y, to.y)) {
                const double x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (!(left < right)) {
            continue;
        }
        const int x0 = pixel_within(std::ceil(left - 0.5), within.left, within.right);
        const int x1 = pixel_within(std::ceil(right - 0.5), within.left, within.right);
        if (x0 >= x1) {
            continue;
        }
        if (!boxes.empty() && boxes.back().y2 == row && boxes.back().x1 == x0 && boxes.back().x2 == x1) {
            boxes.back().y2 = row + 1;
        } else {
            boxes.push_back({x0, row, x1, row + 1});
        }
        covered = {std::min(covered.left, x0), std::min(covered.top, row), std::max(covered.right, x1),
                   std::max(covered.bottom, row + 1)};
    }
    return covered;
}

std::optional<Mapping> mapping(const Vertex* corners, PixelSize texture, const PixelBox& within) {
    const auto texel = [&](const Vertex& corner) {
        return std::pair{static_cast<double>(corner.u) * texture.width, static_cast<double>(corner.v) * texture.height};
    };
    const auto [u0, v0] = texel(corners[0]);
    const auto [u1, v1] = texel(corners[1]);
    const auto [u3, v3] = texel(corners[3]);
    // The quad's sides as columns, in pixels and in texels.
    const double ax = corners[1].x - corners[0].x, ay = corners[1].y - corners[0].y;
    const double bx = corners[3].x - corners[0].x, by = corners[3].y - corners[0].y;
    const double det = ax * by - bx * ay;
    if (!(std::abs(det) >= 1e-9)) {
        return std::nullopt;
    }
    // Texels per pixel: the texel sides times the inverse of the pixel sides.
    const double m00 = ((u1 - u0) * by - (u3 - u0) * ay) / det;
    const double m01 = ((u3 - u0) * ax - (u1 - u0) * bx) / det;
    const double m10 = ((v1 - v0) * by - (v3 - v0) * ay) / det;
    const double m11 = ((v3 - v0) * ax - (v1 - v0) * bx) / det;
    // The texel coordinates at a point of the target.
    const auto u_at = [&](double x, double y) { return u0 + m00 * (x - corners[0].x) + m01 * (y - corners[0].y); };
    const auto v_at = [&](double x, double y) { return v0 + m10 * (x - corners[0].x) + m11 * (y - corners[0].y); };
    double tx = u_at(0, 0);
    double ty = v_at(0, 0);
    if (!std::isfinite(m00 + m01 + m10 + m11 + tx + ty)) {
        return std::nullopt;
    }

    Mapping result{};
    constexpr double near = 1.0 / 256;
    const auto whole = [&](double value) { return std::abs(value - std::round(value)) < near; };
    const auto unit_or_zero = [&](double value) { return whole(value) && std::abs(std::round(value)) <= 1; };
    const bool axes = unit_or_zero(m00) && unit_or_zero(m01) && unit_or_zero(m10) && unit_or_zero(m11) &&
                      std::abs(std::round(m00 * m11 - m01 * m10)) == 1;
    // A pixel centre lands on a texel centre when its texel coordinates are a half.
    const double centre_u = m00 * 0.5 + m01 * 0.5 + tx;
    const double centre_v = m10 * 0.5 + m11 * 0.5 + ty;
    result.texel_for_pixel = axes && whole(centre_u - 0.5) && whole(centre_v - 0.5);
    if (result.texel_for_pixel && std::round(m00) == 1 && std::round(m11) == 1 && std::abs(tx) < fixed_most &&
        std::abs(ty) < fixed_most) {
        result.shifted = true;
        result.shift_x = static_cast<int>(std::round(tx));
        result.shift_y = static_cast<int>(std::round(ty));
    } else {
        // Counted from the top left of what the quad covers within `within`, which is the same for every band and every
        // clip.
        const double left = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const double top = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        const int x = pixel_within(std::floor(left), within.left, within.right);
        const int y = pixel_within(std::floor(top), within.top, within.bottom);
        result.shift_x = -x;
        result.shift_y = -y;
        tx = u_at(x, y);
        ty = v_at(x, y);
    }
    // Whatever lies beyond what 16.16 holds is beyond any picture's edge, where a pixel takes the edge's texel.
    const auto fixed = [](double value) { return pixman_double_to_fixed(std::clamp(value, -fixed_most, fixed_most)); };
    result.transform = {
        {{fixed(m00), fixed(m01), fixed(tx)}, {fixed(m10), fixed(m11), fixed(ty)}, {0, 0, pixman_fixed_1}}};
    return result;
}

}  // namespace host::cpu
