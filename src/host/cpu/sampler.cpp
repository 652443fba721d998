#include "host/cpu/sampler.hpp"

#ifdef __SSE2__
#include <emmintrin.h>

namespace host::cpu {

using engine::Pixel;

void sample_turned(const Texels& picture, const Mapping& map, std::span<const pixman_box32_t> boxes,
                   const PixelBox& box, Pixel tint, std::uint32_t* into) {
    // Copied out, since a store to `into` might otherwise change them for all the compiler knows.
    const auto m = map.transform.matrix;
    const std::int64_t u_per_x = m[0][0];
    const std::int64_t v_per_x = m[1][0];
    const int width = box.right - box.left;
    const auto* texels = reinterpret_cast<const std::uint32_t*>(picture.pixels->data());
    const int stride = picture.size.width;
    // The last texels that have one more to their right and below them.
    const int last_x = picture.size.width - 2;
    const int last_y = picture.size.height - 2;
    constexpr std::int64_t half = pixman_fixed_1 / 2;
    constexpr int whole = 256;
    const __m128i zero = _mm_setzero_si128();
    // Each channel times the tint's, rounded as pixman multiplies; a channel to each lane, blue first, for two pixels.
    const auto [red, green, blue, alpha] = tint;
    const __m128i tints = _mm_set_epi16(alpha, red, green, blue, alpha, red, green, blue);
    const bool tinted = tint != Pixel{255, 255, 255, 255};
    const auto tinted_by = [&](__m128i levels) {
        if (!tinted) {
            return levels;
        }
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(levels, tints), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
    };
    // Two texels side by side, a channel to each 16-bit lane.
    const auto pair = [&](const std::uint32_t* first) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)), zero);
    };
    for (const pixman_box32_t row : boxes) {
        for (int y = row.y1; y < row.y2; ++y) {
            // The texel coordinates of the first pixel's centre, less half a texel, so that texel centres are whole.
            const std::int64_t centre_x = std::int64_t{row.x1 + map.shift_x} * pixman_fixed_1 + half;
            const std::int64_t centre_y = std::int64_t{y + map.shift_y} * pixman_fixed_1 + half;
            std::int64_t u = ((m[0][0] * centre_x + m[0][1] * centre_y) >> 16) + m[0][2] - half;
            std::int64_t v = ((m[1][0] * centre_x + m[1][1] * centre_y) >> 16) + m[1][2] - half;
            std::uint32_t* out = into + static_cast<std::ptrdiff_t>(y - box.top) * width + (row.x1 - box.left);
            // Each pixel's two texels weighed, the left one in the lower half; two pixels are then mixed at once.
            const auto weighed = [&] {
                // The texel above and to the left, and 256ths of the way to the next ones.
                auto left = static_cast<int>(u >> 16);
                auto top = static_cast<int>(v >> 16);
                auto right = static_cast<int>((u >> 8) & 0xff);
                auto down = static_cast<int>((v >> 8) & 0xff);
                u += u_per_x;
                v += v_per_x;
                if (left < 0) {
                    left = right = 0;
                } else if (left > last_x) {
                    left = last_x;
                    right = whole;
                }
                if (top < 0) {
                    top = down = 0;
                } else if (top > last_y) {
                    top = last_y;
                    down = whole;
                }
                const std::uint32_t* upper = texels + static_cast<std::ptrdiff_t>(top) * stride + left;
                const __m128i across = _mm_set1_epi16(static_cast<short>(down));
                const __m128i column = _mm_srli_epi16(
                    _mm_add_epi16(_mm_mullo_epi16(pair(upper), _mm_sub_epi16(_mm_set1_epi16(whole), across)),
                                  _mm_mullo_epi16(pair(upper + stride), across)),
                    8);
                const auto to_right = static_cast<short>(right);
                const auto to_left = static_cast<short>(whole - right);
                return _mm_mullo_epi16(
                    column, _mm_set_epi16(to_right, to_right, to_right, to_right, to_left, to_left, to_left, to_left));
            };
            int x = row.x1;
            for (; x + 1 < row.x2; x += 2, out += 2) {
                const __m128i first = weighed();
                const __m128i second = weighed();
                const __m128i mixed = tinted_by(_mm_srli_epi16(
                    _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), 8));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(mixed, zero));
            }
            if (x < row.x2) {
                const __m128i last = weighed();
                const __m128i mixed = tinted_by(_mm_srli_epi16(_mm_add_epi16(last, _mm_srli_si128(last, 8)), 8));
                *out = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
            }
        }
    }
}

}  // namespace host::cpu
#endif
