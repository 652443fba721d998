/*
 * Checks the engine's dealings with the outside: file names and failed writes, downloads and web
 * addresses, alerts, sound channels and enciphering. Most tests use the shared fixture, which
 * stands in for the network and the device, so answers, key presses and time come from the test
 * itself.
 */
#include <csignal>
#include <sys/resource.h>

#include "engine/io/cipher.hpp"
#include "support/rig.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Io = test::EngineFixture;

TEST_F(Io, NoNameLeadsOutOfItsDirectory) {
    ASSERT_TRUE(engine.files.write("secret", "x", Directory::temporary));
    const std::string absolute = engine.files.path("secret", Directory::temporary)->string();
    // The climbing names and the absolute one point at a file that does exist, so they fail for
    // being refused and not for finding nothing. The last needs its length given, or the string
    // would end at the zero byte.
    for (const std::string& name : std::vector<std::string>{"../temporary/secret", absolute, "a/../../temporary/secret",
                                                            "", ".", "a\\b", std::string("a\0b", 3)}) {
        EXPECT_FALSE(engine.files.read(name)) << name;
        EXPECT_FALSE(engine.files.write(name, "y")) << name;
        EXPECT_FALSE(engine.files.remove(name)) << name;
    }
    EXPECT_FALSE(engine.files.write("new.txt", "y", Directory::resources));
    // Still "x", so none of the writes of "y" reached it.
    EXPECT_EQ(engine.files.read("secret", Directory::temporary), "x");
}

TEST_F(Io, AWriteThatRunsOutOfRoomKeepsTheOldContent) {
    ASSERT_TRUE(engine.files.write("state", "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{10, usual.rlim_max};
    // Without this, writing past the limit would end the process instead of failing the write.
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = engine.files.write("state", std::string(100, 'n'));
    // Restored before any check, so the test's own output is not cut short by the limit.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(engine.files.read("state"), "old");
    // Exactly one entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.directories().documents), {}), 1);
}

TEST_F(Io, ADownloadBecomesAFileOnlyWhenItIsGood) {
    const struct {
        const char* name;
        int status;
        const char* type;
        bool kept;
        bool is_error;
    } cases[] = {{"good.png", 200, "image/png", true, false},
                 {"missing.png", 404, "image/png", false, false},
                 {"page.png", 200, "text/html", false, false},
                 {"../outside.png", 200, "image/png", false, true}};
    for (const auto& each : cases) {
        // Empty until the answer comes, and an empty optional equals neither true nor false, so a
        // callback that never runs fails the check.
        std::optional<bool> is_error;
        // The last function decides whether the body becomes a file. A 404 or a wrong type is
        // refused here without being an error; a name that leads outside is one. The header is
        // found whatever the case of its name.
        const Request request = engine.http.download(
            "https://pictures.example/a", each.name, [&](const HttpResponse& answer) { is_error = answer.is_error; },
            [](const HttpResponse& answer) { return answer.ok() && answer.header("Content-TYPE") == "image/png"; });
        respond("pictures", each.status, "bytes", each.type);
        EXPECT_EQ(is_error, each.is_error) << each.name;
        EXPECT_EQ(engine.files.exists(each.name), each.kept) << each.name;
    }
}

TEST_F(Io, AnAddressThatIsNotOnTheWebFailsOnALaterTurnWithoutBeingSent) {
    for (const char* url : {"file:///etc/passwd", "https://a.example/\r\nHost: b", "https://", "a.example"}) {
        bool failed = false;
        const Request request = engine.http.get(url, [&](const HttpResponse& answer) { failed = answer.is_error; });
        // The callback must not run inside get(), before the caller holds the request.
        EXPECT_FALSE(failed);
        wait(1ms);
        EXPECT_TRUE(failed) << url;
    }
    EXPECT_THAT(requested_urls(), IsEmpty());
}

TEST_F(Io, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* url : {"https://a.example/", "file:///etc/passwd", "zune:reviewapp?appid=1", "javascript:x", "",
                            "--help", "https://a.example/\n"}) {
        open_url(device, url);
    }
    // The first address is opened, but the same one with a line break at its end is not.
    EXPECT_THAT(opened_urls(), ElementsAre("https://a.example/", "zune:reviewapp?appid=1"));
}

TEST_F(Io, AlertsTakeTurnsAndKeepInputFromTheApp) {
    std::vector<int> answers;
    const Subscription keys = engine.keys.listen([](const KeyEvent&) { return true; });
    Handle first = engine.alerts.show({"First", "", {"No", "Yes"}}, [&](int button) { answers.push_back(button); });
    const Handle second = engine.alerts.show({"Second", "", {"OK"}}, [&](int button) { answers.push_back(button); });
    EXPECT_EQ(events("alert").size(), 1U);
    // The listener above would consume this key, so false shows that it never got there while an
    // alert was up.
    EXPECT_FALSE(key("back"));

    // Cancelling brings the second alert forward without calling the first one's handler. That
    // alert has one button, so the answer 2 is ignored, and the 1 is the only one noted.
    first.cancel();
    answer(2);
    answer(1);
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_TRUE(key("back"));
}

TEST_F(Io, ASoundHoldsItsChannelWhileItPlays) {
    Audio& audio = engine.audio;
    Sound click = audio.load("snd_generic.ogg");
    bool completed = false;
    audio.reserve_channels(2);
    // With channels 1 and 2 reserved, the first free one is 3. The loop below fills the others
    // with endless sounds, after which play() returns 0 for no channel.
    EXPECT_EQ(audio.play(click, {.on_complete = [&] { completed = true; }}), 3);
    for (int channel = 4; channel <= Mixer::channel_count; ++channel) {
        EXPECT_EQ(audio.play(click, {.loops = -1}), channel);
    }
    EXPECT_EQ(audio.play(click), 0);

    // Gives up the test's own hold; from here the channels alone keep the sound loaded.
    click.reset();
    audio.pause(3);
    // Longer than the sound lasts, as the same wait completes it once resumed, so the pause is
    // what holds it.
    wait(5s);
    EXPECT_TRUE(audio.is_paused(3));
    audio.resume(3);
    wait(5s);
    EXPECT_TRUE(completed);
    EXPECT_EQ(audio.find_free_channel(), 3);
    EXPECT_EQ(audio.loaded_count(), 1U);

    audio.fade_out(Audio::all_channels, 100ms);
    // Just past the 100 ms fade: with the last channels stopped, nothing holds the sound and it is
    // unloaded.
    wait(120ms);
    EXPECT_EQ(audio.loaded_count(), 0U);
    EXPECT_EQ(audio.load("no_such_sound.ogg"), nullptr);
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
    // The text is exactly sixteen bytes, yet the result is 32, or 44 characters in base64, so an
    // input that fills its block still grows by another.
    EXPECT_EQ(base64(encipher("sixteen bytes...", "key text")), "UVFDDpEwVOthbWIBkRegUQL9EgQ7s7I2X55JH5gqJN8=");
}

}  // namespace
}  // namespace engine
