#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/renderer.hpp"

namespace host {

/// Where a window opens: on the desktop, or on SDL's driver that shows nothing.
enum class WindowPlace { desktop, offscreen };

/// The back end to draw with, and why.
struct RendererChoice {
    Renderer renderer = Renderer::gpu;
    std::string reason;

    /// For the log: "drawing on the processor: GL's renderer is llvmpipe".
    [[nodiscard]] std::string line() const;
};

/// What a window of the GPU back end gets: no accelerated renderer, one on GL, or another kind.
struct ProbedRenderer {
    enum Kind { missing, gl, other } kind = missing;
    std::string detail;  ///< why it is missing, GL's renderer string, or the other renderer's name
};

/// The processor, when SDL has no accelerated renderer or GL's renderer is a software rasteriser.
RendererChoice choose_from(const ProbedRenderer& probed);

/// What a window of the GPU back end in `place` would draw with. It loads the GL libraries, and leaves them loaded.
ProbedRenderer probe_window(WindowPlace place);

/// Runs `probe` in a child process and chooses from its answer, so that whatever the probe loads stays out of this
/// one. A child that ends without an answer, or gives none within `longest`, leaves the processor, which needs no
/// driver. Call it before this process starts a thread.
RendererChoice choose_in_child(const std::function<ProbedRenderer()>& probe,
                               std::chrono::milliseconds longest = std::chrono::seconds(10));

/// `asked`, or what a window in `place` gets when nothing is asked.
RendererChoice choose_renderer(std::optional<Renderer> asked, WindowPlace place);

[[nodiscard]] std::string_view name_of(Renderer renderer);

}  // namespace host
