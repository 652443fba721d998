/*
 * Feeds one pointer a sequence of SDL events and checks which of them count as touches. The steps
 * share the pointer's state, so their order matters: a press belongs to whichever finger or button
 * began it until that one lifts or the window loses focus.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "host/desktop/input.hpp"

namespace {

using enum engine::TouchPhase;

SDL_Event finger(Uint32 type, SDL_FingerID id) {
    // SDL gives finger positions as shares of the window, whereas the mouse helper below gives
    // pixels.
    return {.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5F, .y = 0.25F}};
}

SDL_Event mouse(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
    return {.button = {.type = type, .which = device, .button = button, .x = 50, .y = 50}};
}

TEST(Pointer, OnlyTheFirstFingerOrTheLeftButtonPlays) {
    const SDL_Event focus_lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    const struct {
        const char* what;
        SDL_Event event;
        std::optional<engine::TouchPhase> phase;
    } steps[] = {
        {"hovering", mouse(SDL_MOUSEMOTION), {}},
        {"the right button", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), {}},
        {"a finger's echo as a mouse", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), {}},
        {"a finger", finger(SDL_FINGERDOWN, 1), began},
        {"a palm", finger(SDL_FINGERDOWN, 2), {}},
        {"the mouse meanwhile", mouse(SDL_MOUSEBUTTONUP), {}},
        {"the finger moves", finger(SDL_FINGERMOTION, 1), moved},
        {"the finger lifts", finger(SDL_FINGERUP, 1), ended},
        {"the palm rests on", finger(SDL_FINGERMOTION, 2), {}},
        {"the mouse beside the palm", mouse(SDL_MOUSEBUTTONDOWN), began},
        {"the palm lifts", finger(SDL_FINGERUP, 2), {}},
        {"another window comes up", focus_lost, cancelled},
        {"the late release", mouse(SDL_MOUSEBUTTONUP), {}},
    };
    host::Pointer pointer;
    for (const auto& step : steps) {
        // In a window of 100 by 200, the mouse's 50, 50 becomes 0.5, 0.25, the same place as the
        // finger's.
        const auto touch = pointer.follow(step.event, {100, 200});
        // Stops at the first mismatch, because later steps build on the state this one leaves.
        ASSERT_EQ(touch ? std::optional(touch->phase) : std::nullopt, step.phase) << step.what;
        EXPECT_TRUE(!touch || touch->at == engine::Point(0.5, 0.25)) << step.what;
    }
}

}  // namespace
