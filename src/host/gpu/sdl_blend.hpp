/*
 * Turns the engine's blend factors, and pairs of them, into SDL's.
 */
#pragma once

#include <SDL_blendmode.h>

#include "engine/ports/graphics.hpp"

namespace host {

inline SDL_BlendFactor to_sdl(engine::BlendFactor factor) {
    switch (factor) {
        case engine::BlendFactor::zero: return SDL_BLENDFACTOR_ZERO;
        case engine::BlendFactor::one: return SDL_BLENDFACTOR_ONE;
        case engine::BlendFactor::source_alpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        // Leaves the switch for the return below, which gives every path a value.
        case engine::BlendFactor::one_minus_source_alpha: break;
    }
    return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
}

inline SDL_BlendMode to_sdl(engine::Blend blend) {
    const SDL_BlendFactor source = to_sdl(blend.source);
    const SDL_BlendFactor destination = to_sdl(blend.destination);
    // Alpha is blended like colour: with source_alpha and one_minus_source_alpha, 0.5 over 1 gives
    // 0.5 * 0.5 + 1 * 0.5 = 0.75.
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace host
