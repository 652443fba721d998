#include "host/cpu/pixman_graphics.hpp"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>
#include <thread>
#include <utility>

#include "host/cpu/band.hpp"
#include "host/cpu/pool.hpp"
#include "host/texture_table.hpp"

namespace host {
namespace {

using cpu::Canvas;
using cpu::Texels;
using engine::Bitmap;
using engine::Pixel;
using engine::PixelSize;
using engine::TextureId;
using engine::Vertex;

/// Fewer rows than this are not worth a thread of their own.
constexpr int rows_per_band = 32;
/// Each thread keeps a stack, a share of the allocator and scratch of its own, each as large as the largest work it has
/// met, so that their sum creeps up over the games. Twelve still draw the busiest frame of a phone's screen well within
/// its time.
constexpr int most_threads = 12;
/// Bands for each thread: a band that takes longer is then made up for by the others.
constexpr int bands_per_thread = 4;
/// A change of fewer pixels than this is not worth waking the threads for.
constexpr std::int64_t pixels_worth_threads = 128 * 1024;
/// Nor is a band with fewer pixels than this worth one.
constexpr std::int64_t pixels_per_band = 16 * 1024;

/// Turns red-green-blue-alpha bytes into ARGB words in place.
void to_words(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        std::swap(pixel[0], pixel[2]);
    }
}

/// The rows of `from` from `top` on that `into` has room for, as red-green-blue-alpha bytes.
void read_rows(const Canvas& from, int top, std::span<Pixel> into) {
    const int width = from.size.width;
    const int rows = std::min(static_cast<int>(into.size() / std::max(width, 1)), from.size.height - top);
    pixman_image_t* source = from.image();
    pixman_image_t* to = pixman_image_create_bits_no_clear(PIXMAN_a8b8g8r8, width, rows,
                                                           reinterpret_cast<std::uint32_t*>(into.data()), width * 4);
    pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, to, 0, top, 0, 0, 0, 0, width, rows);
    pixman_image_unref(to);
    pixman_image_unref(source);
}

pixman_format_code_t to_pixman(std::uint32_t format) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_BGR888: return PIXMAN_x8b8g8r8;
        case SDL_PIXELFORMAT_RGB565: return PIXMAN_r5g6b5;
        case SDL_PIXELFORMAT_ARGB2101010: return PIXMAN_x2r10g10b10;  // a window's alpha is not shown
        default: break;
    }
    throw std::runtime_error(fmt::format("cannot draw on a window of pixel format {}", SDL_GetPixelFormatName(format)));
}

}  // namespace

struct PixmanGraphics::State {
    std::function<SDL_Window&()> window;
    Texels own_screen;
    int threads = 1;
    std::unique_ptr<cpu::Pool> pool;
    TextureTable<Texels> textures;
    /// What the bands of the last frame drew on before they drew on the target, all of them together.
    std::atomic<std::size_t> scratch_pixels = 0;

    /// To draw on.
    Canvas canvas(TextureId target) {
        if (target != engine::no_texture) {
            return textures.at(target).to_draw_on();
        }
        if (!window) {
            own_screen.pixels->resize(static_cast<std::size_t>(own_screen.size.width) * own_screen.size.height);
            return own_screen.canvas();
        }
        SDL_Surface* surface = SDL_GetWindowSurface(&window());
        if (!surface) {
            throw std::runtime_error(fmt::format("the window has no surface to draw on ({})", SDL_GetError()));
        }
        return {static_cast<std::uint32_t*>(surface->pixels),
                surface->pitch,
                {surface->w, surface->h},
                to_pixman(surface->format->format)};
    }
};

PixmanGraphics::PixmanGraphics(std::function<SDL_Window&()> window, int threads) : PixmanGraphics({0, 0}, threads) {
    // Otherwise SDL may show the window's surface through a GL renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    state_->window = std::move(window);
}

PixmanGraphics::PixmanGraphics(PixelSize screen, int threads)
    : ScreenGraphics(Renderer::cpu), state_(std::make_unique<State>()) {
    state_->own_screen.size = screen;  // its pixels are made when it is first drawn on
    state_->threads = threads > 0
                          ? threads
                          : std::min(most_threads, static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    state_->pool = std::make_unique<cpu::Pool>(state_->threads);
}

PixmanGraphics::~PixmanGraphics() = default;

TextureId PixmanGraphics::create_texture(Bitmap bitmap) {
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.width) * bitmap.size.height);
    to_words(bitmap.pixels);
    return state_->textures.add({bitmap.size, std::make_shared<Texels::Words>(std::move(bitmap.pixels))});
}

TextureId PixmanGraphics::create_target(PixelSize size) {
    return create_texture({size, {}});
}

void PixmanGraphics::destroy_texture(TextureId texture) {
    if (const auto taken = state_->textures.take(texture)) {
        texture_freed();
    }
}

void PixmanGraphics::draw(TextureId target, const engine::DrawList& list, std::optional<Pixel> clear) {
    state_->scratch_pixels = 0;
    const Canvas canvas = state_->canvas(target);
    std::vector<cpu::Run> runs;
    const Vertex* vertices = list.vertices.data();
    for (const auto& batch : list.batches) {
        Texels* texture = batch.texture == engine::no_texture ? nullptr : &state_->textures.at(batch.texture);
        const PixelBox clip = batch.clip ? clip_pixels(*batch.clip).intersected(canvas.box()) : canvas.box();
        if (texture == nullptr || texture->size.width > 0) {
            runs.push_back({&batch, texture, cpu::to_pixman(batch.blend), clip, vertices});
        }
        vertices += 4 * batch.quad_count;
    }
    // Only the rows that something may be drawn in are shared out, and a few of them are drawn here: waking the
    // threads would take longer than the small change that a bouncing button makes.
    PixelBox reach = clear ? canvas.box() : PixelBox{};
    for (const cpu::Run& run : runs) {
        reach = reach.united(run.clip);
    }
    if (reach.empty()) {
        return;
    }
    const int top = reach.top;
    const int rows = reach.bottom - reach.top;
    const auto area = static_cast<std::int64_t>(rows) * (reach.right - reach.left);
    const int worth_threads =
        area < pixels_worth_threads
            ? 1
            : static_cast<int>(std::min<std::int64_t>(rows / rows_per_band, area / pixels_per_band));
    const int bands = std::clamp(worth_threads, 1, bands_per_thread * state_->threads);
    state_->pool->run(bands, [&](int band) {
        cpu::Band drawing(canvas, {0, top + rows * band / bands, canvas.size.width, top + rows * (band + 1) / bands});
        if (clear) {
            drawing.clear(*clear);
        }
        drawing.draw(runs);
        state_->scratch_pixels += drawing.scratch_pixels();
    });
}

Bitmap PixmanGraphics::read_pixels(TextureId target) {
    const Canvas canvas = target == engine::no_texture ? state_->canvas(target) : state_->textures.at(target).canvas();
    Bitmap bitmap{canvas.size, std::vector<Pixel>(static_cast<std::size_t>(canvas.size.width) * canvas.size.height)};
    read_rows(canvas, 0, bitmap.pixels);
    return bitmap;
}

engine::PixelRows PixmanGraphics::keep_pixels(TextureId target) {
    const Texels& texels = state_->textures.at(target);
    return {texels.size, rows_per_band,
            [kept = texels](int top, std::span<Pixel> into) { read_rows(kept.canvas(), top, into); }};
}

void PixmanGraphics::present(std::span<const engine::Rect> changed) {
    if (!state_->window || changed.empty()) {
        return;
    }
    SDL_Window& window = state_->window();
    const PixelSize size = screen_size();
    std::vector<SDL_Rect> rects;
    for (const engine::Rect& rect : changed) {
        // Outwards to whole pixels.
        const int left = pixel_within(std::floor(rect.left), 0, size.width);
        const int top = pixel_within(std::floor(rect.top), 0, size.height);
        const int right = pixel_within(std::ceil(rect.right), 0, size.width);
        const int bottom = pixel_within(std::ceil(rect.bottom), 0, size.height);
        if (right > left && bottom > top) {
            rects.push_back({left, top, right - left, bottom - top});
        }
    }
    if (!rects.empty()) {
        SDL_UpdateWindowSurfaceRects(&window, rects.data(), static_cast<int>(rects.size()));
    }
}

PixelSize PixmanGraphics::screen_size() {
    return state_->window ? state_->canvas(engine::no_texture).size : state_->own_screen.size;
}

std::size_t PixmanGraphics::scratch_of_last_frame() const {
    return state_->scratch_pixels * sizeof(Pixel);
}

}  // namespace host
