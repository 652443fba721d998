#pragma once

#include <SDL.h>

#include "engine/core/text.hpp"
#include "host/gpu/sdl_graphics.hpp"
#include "report.hpp"
#include "support/party.hpp"

namespace bench {

constexpr engine::Duration frame_time = engine::Duration(std::chrono::seconds(1)) / 60;

/// A party whose screen is really drawn, on either back end.
class WatchedParty : public test::Party {
public:
    explicit WatchedParty(std::string device, BackEnd back_end = BackEnd::gpu)
        : Party(std::move(device), back_end), back_end(back_end) {}

    const BackEnd back_end;

    [[nodiscard]] engine::Rect viewport() const {
        const auto [width, height] = device.info().pixels;
        return {0, 0, static_cast<double>(width), static_cast<double>(height)};
    }
    /// The resource that a picture of that name is loaded from.
    [[nodiscard]] std::string resource_name(std::string_view picture) const {
        const std::string hd = engine::replace_all(std::string(picture), ".png", "-hd.png");
        return engine.screen.uses_hd() && engine.files.exists(hd, engine::Directory::resources) ? hd
                                                                                                : std::string(picture);
    }
    /// Decodes and uploads what is new on the screen, and hands the frame to the graphics driver; the processor draws
    /// it there and then.
    void submit() {
        engine.stage.draw(viewport(), true);
        if (back_end == BackEnd::gpu) {
            SDL_RenderFlush(&renderer());
        }
    }
    /// Waits until the driver has made the pixels of the screen and of the window, whichever was drawn last, which
    /// without a graphics card it does in software.
    void rasterise() {
        if (back_end == BackEnd::cpu) {
            return;
        }
        const SDL_Rect corner{0, 0, 1, 1};
        engine::Pixel pixel;
        for (SDL_Texture* target :
             {&dynamic_cast<host::SdlGraphics&>(graphics).screen(), static_cast<SDL_Texture*>(nullptr)}) {
            SDL_SetRenderTarget(&renderer(), target);
            SDL_RenderReadPixels(&renderer(), &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), sizeof(pixel));
        }
    }
    void draw() {
        submit();
        rasterise();
    }
};

}  // namespace bench
