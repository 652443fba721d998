#include "host/renderer_choice.hpp"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <iterator>
#include <memory>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "host/sdl_window.hpp"

namespace host {
namespace {

/// GL's renderer strings that mean the rasterising is done by the processor anyway.
constexpr std::array software_rasterisers{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
constexpr unsigned gl_renderer = 0x1F01;
using GetString = const unsigned char* (*)(unsigned);

bool names_software_rasteriser(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(software_rasterisers,
                               [&](std::string_view rasteriser) { return name.find(rasteriser) != name.npos; });
}

}  // namespace

ProbedRenderer probe_window(WindowPlace place) {
    // SDL's video is set up as it is for the game's own window.
    std::optional<DesktopVideo> desktop;
    std::unique_ptr<SdlWindow> offscreen;
    try {
        if (place == WindowPlace::desktop) {
            desktop.emplace();
        } else {
            offscreen = SdlWindow::offscreen({1, 1}, Renderer::cpu);
        }
    } catch (const std::exception& error) {
        return {ProbedRenderer::missing, error.what()};
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = context && get_string ? get_string(gl_renderer) : nullptr;
    const ProbedRenderer gl{ProbedRenderer::gl, name ? reinterpret_cast<const char*>(name) : "unnamed"};
    if (context && names_software_rasteriser(gl.detail)) {
        return gl;  // the renderer would not be used, and would take long to make on such a driver
    }
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        return {ProbedRenderer::missing, SDL_GetError()};
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return context ? gl : ProbedRenderer{ProbedRenderer::other, info.name};
}

namespace {

/// The threads of this process; none where that cannot be told.
std::ptrdiff_t thread_count() {
    std::error_code unreadable;
    return std::distance(std::filesystem::directory_iterator("/proc/self/task", unreadable),
                         std::filesystem::directory_iterator());
}

/// In the child: ends with the parent, and never through the parent's exit handlers. Xlib ends a process that loses
/// its display with `exit`, which would otherwise run them here, and write out what the parent's streams hold again.
void stay_apart_from(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        ::_exit(EXIT_FAILURE);
    }
    // Registered last, so it runs first.
    std::atexit([] { ::_exit(EXIT_FAILURE); });
}

/// In the child: writes the probe's answer as its kind's number, a line feed and the detail, and ends.
[[noreturn]] void answer_from_child(int answer, const std::function<ProbedRenderer()>& probe) {
    ProbedRenderer found;
    try {
        found = probe();
    } catch (const std::exception& error) {
        found = {ProbedRenderer::missing, error.what()};
    }
    const std::string text = fmt::format("{}\n{}", static_cast<int>(found.kind), found.detail);
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t wrote = ::write(answer, text.data() + written, text.size() - written);
        if (wrote < 0 && errno != EINTR) {
            break;
        }
        written += wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
    }
    // Nothing of the parent's is the child's to tidy, and tearing a graphics driver down only takes time.
    ::_exit(EXIT_SUCCESS);
}

/// The answer as the child wrote it; nothing when it wrote none.
std::optional<ProbedRenderer> parsed(const std::string& text) {
    if (text.size() < 2 || text[1] != '\n' || text[0] < '0' || text[0] > '2') {
        return std::nullopt;
    }
    return ProbedRenderer{static_cast<ProbedRenderer::Kind>(text[0] - '0'), text.substr(2)};
}

/// All that `from` gives until it ends or `deadline` passes; whether it ended.
bool read_until(int from, std::chrono::steady_clock::time_point deadline, std::string& text) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{from, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (polled == 0) {
            return false;
        }
        std::array<char, 512> block{};
        const ssize_t got = polled > 0 ? ::read(from, block.data(), block.size()) : -1;
        if (got > 0) {
            text.append(block.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return true;
        }
    }
}

}  // namespace

std::string RendererChoice::line() const {
    return fmt::format("drawing on the {}: {}", renderer == Renderer::cpu ? "processor" : "graphics device", reason);
}

RendererChoice choose_from(const ProbedRenderer& probed) {
    switch (probed.kind) {
        case ProbedRenderer::missing:
            return {Renderer::cpu, fmt::format("SDL has no accelerated renderer ({})", probed.detail)};
        case ProbedRenderer::other:
            return {Renderer::gpu, fmt::format("SDL's accelerated renderer is {}", probed.detail)};
        case ProbedRenderer::gl: break;
    }
    const Renderer renderer = names_software_rasteriser(probed.detail) ? Renderer::cpu : Renderer::gpu;
    return {renderer, "GL's renderer is " + probed.detail};
}

RendererProbe::RendererProbe(const std::function<ProbedRenderer()>& probe, std::chrono::milliseconds longest) {
    start(probe, longest);
}

RendererProbe::RendererProbe(std::optional<Renderer> asked, WindowPlace place) {
    if (asked) {
        chosen_ = {*asked, fmt::format("--renderer {} asked for it", name_of(*asked))};
    } else {
        start([place] { return probe_window(place); }, longest_probe);
    }
}

void RendererProbe::start(const std::function<ProbedRenderer()>& probe, std::chrono::milliseconds longest) {
    // A child forked while another thread holds a lock, the allocator's say, would wait for it for ever.
    if (const std::ptrdiff_t threads = thread_count(); threads > 1) {
        throw std::logic_error(fmt::format(
            "the renderer's probe forks, so it starts before any thread does, not beside {} threads", threads));
    }
    deadline_ = std::chrono::steady_clock::now() + longest;
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) == 0) {
        const pid_t parent = ::getpid();
        child_ = ::fork();
        if (child_ == 0) {
            stay_apart_from(parent);
            ::close(ends[0]);
            answer_from_child(ends[1], probe);
        }
        ::close(ends[1]);
        answers_ = ends[0];
        if (child_ > 0) {
            return;
        }
        end_child(false);
    }
    chosen_ = {Renderer::cpu, "the graphics driver could not be asked"};
}

RendererProbe::~RendererProbe() {
    if (!chosen_) {
        end_child(false);
    }
}

/// Closes the pipe and waits for the child, after killing it when it has not answered; its status.
int RendererProbe::end_child(bool answered) {
    ::close(answers_);
    int status = 0;
    if (child_ > 0) {
        if (!answered) {
            ::kill(child_, SIGKILL);
        }
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return status;
}

const RendererChoice& RendererProbe::answer() {
    if (chosen_) {
        return *chosen_;
    }
    std::string text;
    const bool ended = read_until(answers_, deadline_, text);
    const int status = end_child(ended);
    if (const auto found = parsed(text)) {
        chosen_ = choose_from(*found);
    } else {
        chosen_ = {Renderer::cpu, !ended ? "the graphics driver did not answer"
                                  : WIFSIGNALED(status)
                                      ? fmt::format("the graphics driver died of signal {}", WTERMSIG(status))
                                      : "the graphics driver gave no answer"};
    }
    return *chosen_;
}

RendererChoice choose_in_child(const std::function<ProbedRenderer()>& probe, std::chrono::milliseconds longest) {
    return RendererProbe(probe, longest).answer();
}

RendererChoice choose_renderer(std::optional<Renderer> asked, WindowPlace place) {
    return RendererProbe(asked, place).answer();
}

}  // namespace host
