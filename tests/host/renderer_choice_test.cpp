/*
 * Checks how a renderer is chosen: from what a probe reports, from an explicit request, or from an
 * environment variable. The probe callback runs in a forked child, so cases let it throw, abort,
 * exit or hang and check the line the parent then gives. Others check what the two processes leave
 * behind: no unreaped child, no stream flushed twice, no child outliving its starter. A probe must
 * be started while the process has one thread.
 */
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "host/directories.hpp"
#include "host/renderer_choice.hpp"
#include "host/scripted/virtual_host.hpp"
#include "support/process.hpp"

namespace {

using host::ProbedRenderer;
using host::Renderer;
using testing::HasSubstr;

TEST(RendererChoice, TakesTheProcessorWhereGlWouldRasteriseOnItAnyway) {
    // The kind alone does not decide. A gl result still gives cpu when its detail names a software
    // rasteriser, even within a longer text such as the llvmpipe one, while missing gives cpu and
    // other gives gpu.
    const struct {
        ProbedRenderer probed;
        Renderer taken;
        const char* line;
    } cases[] = {
        {{ProbedRenderer::gl, "llvmpipe (LLVM 15.0.6, 256 bits)"},
         Renderer::cpu,
         "drawing on the processor: GL's renderer is llvmpipe (LLVM 15.0.6, 256 bits)"},
        {{ProbedRenderer::gl, "softpipe"}, Renderer::cpu, "drawing on the processor: GL's renderer is softpipe"},
        {{ProbedRenderer::gl, "Mesa SWRAST"}, Renderer::cpu, "drawing on the processor: GL's renderer is Mesa SWRAST"},
        {{ProbedRenderer::gl, "Software Rasterizer"},
         Renderer::cpu,
         "drawing on the processor: GL's renderer is Software Rasterizer"},
        {{ProbedRenderer::missing, "Couldn't find matching render driver"},
         Renderer::cpu,
         "drawing on the processor: SDL has no accelerated renderer (Couldn't find matching render driver)"},
        {{ProbedRenderer::gl, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"},
         Renderer::gpu,
         "drawing on the graphics device: GL's renderer is Mesa Intel(R) UHD Graphics 620 (KBL GT2)"},
        {{ProbedRenderer::other, "metal"},
         Renderer::gpu,
         "drawing on the graphics device: SDL's accelerated renderer is metal"},
    };
    for (const auto& [probed, taken, line] : cases) {
        const host::RendererChoice choice = host::choose_from(probed);
        EXPECT_EQ(choice.renderer, taken) << probed.detail;
        EXPECT_EQ(choice.line(), line);
    }
}

TEST(RendererChoice, AProbeThatGivesNoAnswerLeavesTheProcessor) {
    using namespace std::chrono_literals;
    const struct {
        std::function<ProbedRenderer()> probe;
        const char* line;
    } cases[] = {
        {[] {
             // The line break checks that the detail comes back from the child whole, not cut at
             // the first line.
             return ProbedRenderer{ProbedRenderer::gl, "AMD Radeon\n(two lines)"};
         },
         "drawing on the graphics device: GL's renderer is AMD Radeon\n(two lines)"},
        {[]() -> ProbedRenderer { throw std::runtime_error("no display"); },
         "drawing on the processor: SDL has no accelerated renderer (no display)"},
        {[]() -> ProbedRenderer { std::abort(); }, "drawing on the processor: the graphics driver died of signal 6"},
        {[]() -> ProbedRenderer { _exit(0); }, "drawing on the processor: the graphics driver gave no answer"},
        {[]() -> ProbedRenderer {
             // Blocks until a signal comes, so only the 300 ms limit passed below ends this case.
             pause();
             return {};
         },
         "drawing on the processor: the graphics driver did not answer"},
    };
    for (const auto& [probe, line] : cases) {
        EXPECT_EQ(host::choose_in_child(probe, 300ms).line(), line);
    }
}

TEST(RendererChoice, TheProbeWorksWhileTheCallerDoesAndIsEndedUnanswered) {
    using namespace std::chrono_literals;
    const host::TemporaryDirectory folder;
    // The child has its own copy of memory after the fork, so a variable set there would not be
    // seen here; a file is visible to both.
    const auto started = folder.path() / "started";
    {
        host::RendererProbe probe([&] {
            std::ofstream{started};
            return ProbedRenderer{ProbedRenderer::gl, "AMD Radeon"};
        });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!std::filesystem::exists(started) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        // answer() has not been called yet, so the file can exist only if the child began work on
        // construction.
        EXPECT_TRUE(std::filesystem::exists(started)) << "the child waited to be asked";
        EXPECT_EQ(probe.answer().renderer, Renderer::gpu);
        EXPECT_EQ(&probe.answer(), &probe.answer()) << "asked once";
    }
    {
        // Nobody asks this probe, and its callback never returns, so leaving the scope has to end
        // the child and reap it.
        const host::RendererProbe unanswered([]() -> ProbedRenderer {
            pause();
            return {};
        });
    }
    int status = 0;
    // With WNOHANG, 0 would mean a child still running and a pid one that ended unreaped; only -1
    // with ECHILD means none.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "no child is left, running or ended";
    EXPECT_EQ(errno, ECHILD);
}

TEST(RendererChoice, TheProbesChildNeverRunsTheExitHandlersOfThisProcess) {
    const host::TemporaryDirectory folder;
    const auto path = folder.path() / "written";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // The fork copies this unflushed buffer. If std::exit in the child flushed its copy, the text
    // would be in the file twice.
    std::fputs("written once\n", file);  // held in the stream's buffer until it is closed
    // As Xlib ends a process whose display is lost.
    EXPECT_EQ(host::choose_in_child([]() -> ProbedRenderer { std::exit(EXIT_SUCCESS); }).line(),
              "drawing on the processor: the graphics driver gave no answer");
    std::fclose(file);
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str(), "written once\n");
}

TEST(RendererChoice, TheProbesChildEndsWithTheProcessThatStartedIt) {
    std::array<int, 2> pids{};
    ASSERT_EQ(pipe(pids.data()), 0);
    // Three processes take part: this one, the starter, and the probe's child, which is the
    // starter's child and so cannot be waited for here with waitpid.
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        const host::RendererProbe probe([&]() -> ProbedRenderer {
            const pid_t self = getpid();
            (void)!write(pids[1], &self, sizeof self);
            pause();
            return {};
        });
        // Keeps the probe alive until the starter is killed. SIGKILL runs no destructors, so the
        // child's end cannot depend on the probe's.
        pause();
        _exit(EXIT_SUCCESS);
    }
    // With this write end closed, the read below returns 0 instead of blocking if both other
    // processes die before writing.
    close(pids[1]);
    pid_t child = 0;
    ASSERT_EQ(read(pids[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
    close(pids[0]);
    // Opened while the child is still paused, so the descriptor keeps meaning that process even if
    // its pid is reused. It becomes readable when the process ends.
    const int watched = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    ASSERT_GE(watched, 0);
    kill(starter, SIGKILL);
    waitpid(starter, nullptr, 0);
    pollfd ended{watched, POLLIN, 0};
    constexpr int longest_wait_ms = 60'000;  // it ends at once, or never
    EXPECT_EQ(poll(&ended, 1, longest_wait_ms), 1) << "the probe's child outlived the process that started it";
    kill(child, SIGKILL);
    close(watched);
}

TEST(RendererChoice, TheProbeStartsOnlyWhileThisProcessHasOneThread) {
    // Declared before the thread so that it outlives it: the jthread joins in its destructor,
    // which runs first.
    std::atomic<bool> done = false;
    std::jthread other([&] { done.wait(false); });
    EXPECT_THROW(host::RendererProbe([] {
                     return ProbedRenderer{ProbedRenderer::gl, "AMD Radeon"};
                 }),
                 std::logic_error);
    // Without the store and then the notification, the thread would stay in wait(false) and the
    // join at the end of the scope would hang.
    done = true;
    done.notify_all();
}

TEST(RendererChoice, WhatIsAskedForNeedsNoProbe) {
    for (const Renderer asked : {Renderer::gpu, Renderer::cpu}) {
        const auto choice = host::choose_renderer(asked, host::WindowPlace::offscreen);
        EXPECT_EQ(choice.renderer, asked);
        EXPECT_THAT(choice.line(), HasSubstr(std::string("--renderer ") + std::string(host::name_of(asked))));
    }
}

TEST(RendererChoice, TheProbeFindsWhatAWindowHereGetsWithoutLoadingGlHere) {
    // Taken before the probe, to show that choosing loads no GL library into this process.
    const std::string before = test::gl_libraries_mapped();
    const host::RendererChoice probed = host::choose_renderer(std::nullopt, host::WindowPlace::offscreen);
    EXPECT_EQ(test::gl_libraries_mapped(), before);

    // Probes in this process, which does load GL here, so it must come after the comparison above.
    const host::RendererChoice here = host::choose_from(host::probe_window(host::WindowPlace::offscreen));
    EXPECT_EQ(probed.renderer, here.renderer);
    EXPECT_EQ(probed.line(), here.line());
    EXPECT_NE(test::gl_libraries_mapped(), "");
}

TEST(RendererChoice, AVirtualHostDrawsWithWhatTheEnvironmentNames) {
    const char* was = std::getenv("QUENDALO_RENDERER");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer serves
    // only to tell unset from set.
    const std::string kept = was ? was : "";
    for (const char* name : {"cpu", "gpu"}) {
        setenv("QUENDALO_RENDERER", name, 1);
        EXPECT_EQ(host::VirtualHost().graphics.name(), std::string_view(name));
    }
    unsetenv("QUENDALO_RENDERER");
    EXPECT_EQ(host::VirtualHost().graphics.name(), "gpu");
    setenv("QUENDALO_RENDERER", "vulkan", 1);
    EXPECT_THROW(host::renderer_from_environment(), std::invalid_argument);
    // The variable still holds the rejected "vulkan" here, so this passes only if the given option
    // wins over it.
    EXPECT_EQ(host::VirtualHost({.renderer = Renderer::cpu}).graphics.name(), "cpu") << "what it is told comes first";
    // Later tests in this process see the same environment, so an unset variable is unset again
    // rather than left empty.
    if (was) {
        setenv("QUENDALO_RENDERER", kept.c_str(), 1);
    } else {
        unsetenv("QUENDALO_RENDERER");
    }
}

}  // namespace
