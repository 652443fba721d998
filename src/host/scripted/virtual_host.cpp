/*
 * Runs the engine on a clock that moves when `wait` or `resume` is called. `wait` cuts its time
 * into frames, and each moves the device's clock and then the engine; touches, keys and answers go
 * in between. Responses and plug-in events are first queued at their port, then fetched by
 * `engine.poll()` before the call returns.
 */
#include "host/scripted/virtual_host.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fmt/core.h>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "host/cpu/pixman_graphics.hpp"
#include "host/curl_transport.hpp"
#include "host/gpu/sdl_graphics.hpp"
#include "host/pixel_memory.hpp"

namespace host {

using engine::Duration;

namespace {

engine::DeviceInfo device_for(const VirtualHostOptions& options) {
    engine::DeviceInfo info = device_profile(options.device);
    info.pixels = options.screen.value_or(info.pixels);
    return info;
}

// The option goes before the environment, which is not even read when the option is set. The
// processor's back end gets its size now; the GPU's gets a function that opens the window when
// called.
std::unique_ptr<ScreenGraphics> graphics_for(const VirtualHostOptions& options,
                                             std::function<SDL_Renderer&()> renderer) {
    const Renderer chosen = options.renderer ? *options.renderer : renderer_from_environment().value_or(Renderer::gpu);
    if (chosen == Renderer::cpu) {
        return std::make_unique<PixmanGraphics>(device_for(options).pixels);
    }
    return std::make_unique<SdlGraphics>(std::move(renderer));
}

}  // namespace

std::optional<Renderer> renderer_from_environment() {
    const char* name = std::getenv("QUENDALO_RENDERER");
    if (name == nullptr) {
        return std::nullopt;
    }
    // Made a `string_view` to compare the text; two plain pointers would compare addresses.
    if (name == std::string_view("gpu")) {
        return Renderer::gpu;
    }
    if (name == std::string_view("cpu")) {
        return Renderer::cpu;
    }
    throw std::invalid_argument(fmt::format("QUENDALO_RENDERER is {}, not gpu or cpu", name));
}

namespace {

/// Rounded to a binary fraction of a millisecond: such times add up without error, so a wait ends exactly on time.
Duration end_of_frame(std::int64_t frame) {
    constexpr double frames_per_second = 60;
    constexpr double steps_per_ms = 1024;
    // Worked out from the frame's number, so rounding does not build up: frame 1 ends at
    // 17067/1024 = 16.6669921875 ms, frame 3 at exactly 50 and frame 60 at exactly 1000.
    const double exact = static_cast<double>(frame) * 1000 / frames_per_second;
    return Duration(std::round(exact * steps_per_ms) / steps_per_ms);
}

}  // namespace

// Members are set up in the order of their declaration, `graphics_` before `device` and
// `graphics`. The function given to it reads both through `renderer()`, so it must not be called
// until they exist.
VirtualHost::VirtualHost(const VirtualHostOptions& options)
    : temporary_data_(options.data_dir.empty() ? std::make_unique<TemporaryDirectory>() : nullptr),
      graphics_(graphics_for(options, [this]() -> SDL_Renderer& { return renderer(); })),
      device(journal, device_for(options),
             prepare_directories(options.resources.empty() ? resource_directory() : options.resources,
                                 temporary_data_ ? temporary_data_->path() : options.data_dir),
             options.clock),
      graphics(*graphics_),
      mixer(journal),
      transport(journal, options.real_network ? std::make_unique<CurlTransport>(options.ca_file) : nullptr),
      plugins(journal, options.seed),
      engine({device, graphics, mixer, transport, plugins}, options.config, options.seed),
      real_time_(options.real_network) {
    graphics_->report_pictures_to([this](std::string_view line) { device.log(line); });
    // As the desktop host does, so that what the scripted player holds is what the game holds.
    map_large_blocks_alone();
}

void VirtualHost::wait(Duration time) {
    const auto began = std::chrono::steady_clock::now();
    Duration waited{};
    std::int64_t frame = 0;
    // The test comes last, so a wait of zero still runs one frame, with a step of zero.
    do {
        // The last frame is cut to fit: a wait of 20 ms takes steps of 16.6669921875 and
        // 3.3330078125 ms.
        const Duration end = std::min(time, end_of_frame(++frame));
        const Duration step = end - std::exchange(waited, end);
        if (real_time_) {
            // Sleeps until a moment counted from the start, so the time that frames take to run
            // does not lengthen the wait.
            std::this_thread::sleep_until(began + end);
        }
        // Moved before the frame runs, so that what the frame calls sees the time of its end.
        now_ += step;
        advance_frame(step);
    } while (waited < time);
}

void VirtualHost::advance_frame(Duration step) {
    // The clock goes first, so that code the engine runs in this frame reads the wall clock of the
    // frame's end.
    device.pass(step);
    engine.advance(step);
}

void VirtualHost::touch(engine::TouchPhase phase, engine::Point position) {
    // Kept for `cancel_touch`, which is given no position.
    finger_ = position;
    if (on_touch) {
        on_touch(phase, position);
    }
    engine.touch(phase, position);
}

void VirtualHost::tap(engine::Point position) {
    down(position);
    up(position);
}

bool VirtualHost::key(const std::string& name) {
    const bool down_consumed = engine.key({engine::KeyPhase::down, name});
    // The call stands left of `||` so that the key is released even when its press was consumed.
    return engine.key({engine::KeyPhase::up, name}) || down_consumed;
}

void VirtualHost::resume(Duration absence) {
    // Before the engine resumes, so that it finds the absence already on the wall clock. `now_`
    // stays as it is.
    device.pass(absence);
    engine.resume();
}

void VirtualHost::answer(int button) {
    const engine::Alert* alert = engine.alerts.open();
    if (!alert) {
        throw std::invalid_argument("no alert is open");
    }
    // With two buttons, 0, 1 and 2 pass and 3 throws. `cmp_greater` compares the signed number
    // with the unsigned size by value.
    if (button < 0 || std::cmp_greater(button, alert->buttons.size())) {
        throw std::invalid_argument(fmt::format("the alert has no button {}", button));
    }
    engine.answer_alert(button);
}

void VirtualHost::respond(engine::RequestId id, int status, std::string body, std::string content_type) {
    finish(id, {.status = status, .body = std::move(body), .headers = {{"content-type", std::move(content_type)}}});
}

void VirtualHost::finish(engine::RequestId id, engine::HttpResponse response) {
    if (!transport.finish(id, std::move(response))) {
        throw std::invalid_argument(fmt::format("request {} is not pending", id));
    }
    // The transport has only queued the response; this poll fetches it.
    engine.poll();
}

void VirtualHost::native(std::string name, engine::Json fields) {
    plugins.raise({std::move(name), std::move(fields)});
    engine.poll();
}

void VirtualHost::shot(const std::filesystem::path& file) {
    const auto png = graphics.encode_image(engine.stage.screen_rows(), engine::ImageFormat::png);
    // The flush is part of the test, so that a write that fails late, as on a full disk, throws
    // here instead of passing unseen when the stream closes.
    if (!png || !(std::ofstream(file, std::ios::binary) << *png << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

SDL_Renderer& VirtualHost::renderer() {
    if (graphics.name() != "gpu") {
        throw std::logic_error("the processor draws without a renderer");
    }
    // Opened once and kept, so later calls return the same renderer.
    if (!window_) {
        window_ = SdlWindow::offscreen(device.info().pixels);
    }
    return window_->renderer();
}

}  // namespace host
