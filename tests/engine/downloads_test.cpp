/*
 * Checks that a failed download reports a readable reason and leaves no file, whether the target
 * cannot be written or the transport fails. TightDisk makes real writes fail by lowering the
 * process's file size limit while the response arrives.
 */
#include <csignal>
#include <sys/resource.h>

#include "support/rig.hpp"

namespace engine {
namespace {

using Downloads = test::EngineFixture;

/// Files may hold no more than a few bytes while this lives.
class TightDisk {
public:
    TightDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Lowers only the soft limit. An unprivileged process may raise that again up to the hard
        // one, but could not restore a lowered hard limit.
        const rlimit tight{10, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~TightDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }
    TightDisk(const TightDisk&) = delete;
    TightDisk& operator=(const TightDisk&) = delete;

private:
    rlimit usual_{};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Member
    // initialisers run before the constructor's body, so the signal is already ignored when the
    // limit drops.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Downloads, SaysWhyWhetherTheTransportOrTheFileFailed) {
    // Makes `in_the_way` a directory, so no file can take that name.
    write_document("in_the_way/x", "");
    const struct {
        const char* name;
        bool full_disk;
    } cases[] = {{"in_the_way", false}, {"picture.png", true}};
    for (const auto& [name, full_disk] : cases) {
        std::optional<HttpResponse> answer;
        const Request request = engine.http.download("https://pictures.example/a", name,
                                                     [&](const HttpResponse& response) { answer = response; });
        {
            // Lives only for this block, so the usual limit is back before the checks run.
            std::optional<TightDisk> tight;
            if (full_disk) {
                tight.emplace();
            }
            respond("pictures", 200, std::string(100, 'p'), "image/png");
        }
        ASSERT_TRUE(answer) << name;
        EXPECT_TRUE(answer->is_error) << name;
        EXPECT_EQ(answer->error, "The file cannot be written") << name;
        EXPECT_FALSE(engine.files.read(name)) << name;
    }

    std::optional<HttpResponse> cut;
    const Request request = engine.http.download("https://pictures.example/a", "picture.png",
                                                 [&](const HttpResponse& response) { cut = response; });
    finish(transport.pending().back().id, {.is_error = true, .error = "Couldn't connect to server"});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->error, "Couldn't connect to server");
}

}  // namespace
}  // namespace engine
