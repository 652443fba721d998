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

/// How long a probe may take before the processor is taken without its answer.
inline constexpr std::chrono::milliseconds longest_probe = std::chrono::seconds(10);

/// A choice under way: a probe that runs in a child process, so that whatever it loads stays out of this one, while
/// this one goes on with other work. A child that ends without an answer, or gives none within `longest` of its start,
/// leaves the processor, which needs no driver. The child ends with this process. Start one before this process starts
/// a thread: it throws `std::logic_error` beside another.
class RendererProbe {
public:
    explicit RendererProbe(const std::function<ProbedRenderer()>& probe,
                           std::chrono::milliseconds longest = longest_probe);
    /// `asked`, with no child; or, when nothing is asked, the probe of a window in `place`.
    RendererProbe(std::optional<Renderer> asked, WindowPlace place);
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;
    /// Ends a child that has not answered yet.
    ~RendererProbe();

    /// Waits for the child the first time.
    [[nodiscard]] const RendererChoice& answer();

private:
    void start(const std::function<ProbedRenderer()>& probe, std::chrono::milliseconds longest);
    int end_child(bool answered);

    std::optional<RendererChoice> chosen_;
    int child_ = -1;
    int answers_ = -1;
    std::chrono::steady_clock::time_point deadline_;
};

/// Runs `probe` in a child process and chooses from its answer.
RendererChoice choose_in_child(const std::function<ProbedRenderer()>& probe,
                               std::chrono::milliseconds longest = longest_probe);

/// `asked`, or what a window in `place` gets when nothing is asked.
RendererChoice choose_renderer(std::optional<Renderer> asked, WindowPlace place);

}  // namespace host
