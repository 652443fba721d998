/*
 * Runs the curl transport against servers on the loopback interface and checks what it delivers,
 * refuses and reports. Most tests fetch one address through a transport of their own, by starting
 * a request and polling until its answer comes. The servers record the requests that reach them,
 * which shows both what was sent and what never left. The last test goes through the engine's
 * download call instead, to see what happens to the file on disk.
 */
#include <future>
#include <httplib.h>
#include <thread>

#include "host/curl_transport.hpp"
#include "support/loopback_server.hpp"
#include "support/rig.hpp"

namespace {

using namespace std::chrono_literals;
using engine::HttpResponse;
using host::CurlTransport;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto https = LoopbackServer::Scheme::https;
constexpr std::size_t plenty = 1 << 20;

// Has no time limit, so call it only while a request is under way that will finish. It also
// expects answers to come singly, which lets the cancellation test notice a stray one.
engine::Transport::Finished next_answer(CurlTransport& transport) {
    for (;; std::this_thread::sleep_for(1ms)) {
        if (auto finished = transport.poll(); !finished.empty()) {
            EXPECT_EQ(finished.size(), 1U);
            return finished.front();
        }
    }
}

// Taking an rvalue lets callers pass a temporary, which lives until the whole call expression is
// done and so outlasts the polling.
HttpResponse get(CurlTransport&& transport, const std::string& url, std::size_t max_bytes = plenty) {
    transport.start(1, url, max_bytes);
    return next_answer(transport).response;
}

void redirect(LoopbackServer& server, const std::string& path, const std::string& target) {
    // The target is captured by value because the handler runs long after this function has
    // returned.
    server.routes().Get(path, [target](const auto&, auto& response) { response.set_redirect(target); });
}

/// Holds "/slow" back until it is released or destroyed.
class SlowServer : public LoopbackServer {
public:
    SlowServer() {
        // The handler has to be copyable, which a plain future is not, hence the shared one.
        routes().Get("/slow", [released = release_->get_future().share()](const auto&, auto&) { released.wait(); });
    }
    // Destroying the promise without a value makes the shared state ready with an error. The
    // handlers call only wait, which then returns without throwing. As a member, the promise also
    // goes before the base class is destroyed, so held handlers are let go before the server shuts
    // down.
    void release() { release_.reset(); }

private:
    std::optional<std::promise<void>> release_{std::in_place};
};

TEST(CurlTransport, DeliversStatusBodyAndHeaders) {
    LoopbackServer server;
    // The length is given because the zero byte would otherwise end the string after "a".
    const std::string bytes("a\0b", 3);
    server.serve("/icon", bytes, "image/png");
    server.serve("/gone", "sorry", "text/plain", 404);

    const HttpResponse found = get(CurlTransport(), server.url("/icon?size=2"));
    EXPECT_TRUE(found.ok());
    EXPECT_EQ(found.body, bytes);
    EXPECT_EQ(found.header("CONTENT-type"), "image/png");

    const HttpResponse gone = get(CurlTransport(), server.url("/gone"));
    // A 404 is still an answer: is_error is kept for requests that got none, while ok also looks
    // at the status.
    EXPECT_FALSE(gone.is_error);
    EXPECT_EQ(gone.status, 404);
    EXPECT_THAT(server.requests(), ElementsAre("/icon?size=2", "/gone"));
}

TEST(CurlTransport, TrustsOnlyAKnownCertificateMadeOutToThatHost) {
    LoopbackServer server(https);
    LoopbackServer impostor(https, "127.0.0.2");
    server.serve("/", "secret");

    EXPECT_EQ(get(CurlTransport(server.ca_file()), server.url("/")).body, "secret");
    EXPECT_TRUE(get(CurlTransport(), server.url("/")).is_error);
    // The impostor's own certificate authority is supplied here, so an unknown signer cannot be
    // the reason for the refusal.
    EXPECT_TRUE(get(CurlTransport(impostor.ca_file()), impostor.url("/")).is_error);
    // The refusals must come before any request is sent, so only the first fetch is on record.
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST(CurlTransport, FollowsFiveRedirectsButNotSix) {
    LoopbackServer server;
    server.serve("/0", "there");
    for (int hops = 1; hops <= 6; ++hops) {
        // Path n leads to n - 1, so "/5" takes five redirects to reach "/0" and "/6" takes six.
        redirect(server, "/" + std::to_string(hops), "/" + std::to_string(hops - 1));
    }
    const HttpResponse arrived = get(CurlTransport(), server.url("/5"));
    EXPECT_EQ(arrived.body, "there");
    // Headers of the redirects on the way must not be mixed into those of the final answer.
    EXPECT_EQ(arrived.header("location"), "");
    EXPECT_TRUE(get(CurlTransport(), server.url("/6")).is_error);
}

TEST(CurlTransport, NeverGoesFromHttpsDownToHttpNorToAnotherScheme) {
    LoopbackServer plain;
    LoopbackServer secure(https);
    secure.serve("/end", "safe");
    redirect(plain, "/up", secure.url("/end"));
    redirect(plain, "/up-and-down", secure.url("/down"));
    redirect(secure, "/down", plain.url("/end"));
    // The target is a file that does exist, so an error cannot come from its absence.
    redirect(plain, "/file", "file://" + secure.ca_file().string());

    EXPECT_EQ(get(CurlTransport(secure.ca_file()), plain.url("/up")).body, "safe");
    for (const auto& url : {secure.url("/down"), plain.url("/up-and-down"), plain.url("/file")}) {
        EXPECT_TRUE(get(CurlTransport(secure.ca_file()), url).is_error) << url;
    }
    // "/end" is missing from the list, so the step down to http was never even tried.
    EXPECT_THAT(plain.requests(), ElementsAre("/up", "/up-and-down", "/file"));
}

TEST(CurlTransport, RefusesPlaceholdersAndBrokenAddressesWithoutTheNetwork) {
    LoopbackServer proxy;
    // libcurl sends plain http requests to the proxy named here, so one that slipped through would
    // be recorded by this server instead of going out to the network.
    setenv("http_proxy", proxy.url("").c_str(), 1);
    for (const std::string& url :
         {std::string("http://www.zenori.EXAMPLE/a"), std::string("http://a.example.:81"), proxy.url("/a\r\nX: y"),
          proxy.url(std::string("/a\0b", 4)), std::string("no url")}) {
        EXPECT_TRUE(get(CurlTransport(), url).is_error) << url;
    }
    unsetenv("http_proxy");
    EXPECT_THAT(proxy.requests(), IsEmpty());
}

TEST(CurlTransport, AnAnswerThatIsTooLongOrTooSlowIsAnError) {
    SlowServer server;
    server.serve("/big", std::string(100'000, 'x'));
    EXPECT_TRUE(get(CurlTransport(), server.url("/big"), 100'000).ok());
    // The limit is inclusive: 100,000 bytes pass a limit of 100,000 and fail one of 99,999.
    EXPECT_TRUE(get(CurlTransport(), server.url("/big"), 99'999).is_error);
    EXPECT_TRUE(get(CurlTransport({}, 50ms), server.url("/slow")).is_error);
}

TEST(CurlTransport, SaysWhyNoAnswerCame) {
    SlowServer server;
    for (int hops = 0; hops <= 5; ++hops) {
        redirect(server, "/" + std::to_string(hops + 1), "/" + std::to_string(hops));
    }
    // The server is destroyed when the lambda returns, which leaves an address whose port nobody
    // listens on.
    const std::string closed_port = [] {
        LoopbackServer gone;
        return gone.url("/");
    }();
    const struct {
        std::string url;
        const char* error;
    } cases[] = {
        {"http://www.zenori.example/a", "Address refused"}, {"no url", "Address refused"},
        {server.url("/6"), "Too many redirects"},           {server.url("/slow"), "Timeout was reached"},
        {closed_port, "Couldn't connect to server"},
    };
    // The texts for the timeout and the failed connection are libcurl's own wording, so they
    // depend on the library.
    for (const auto& [url, error] : cases) {
        const HttpResponse answer = get(CurlTransport({}, 200ms), url);
        EXPECT_TRUE(answer.is_error) << url;
        EXPECT_EQ(answer.error, error) << url;
    }
}

TEST(CurlTransport, ACancelledRequestNeverFinishesAndHoldsUpNoOther) {
    SlowServer server;
    server.serve("/quick", "quick");
    CurlTransport transport;
    transport.start(1, server.url("/slow"), plenty);
    // Waits until the server has the request, so that the later cancel meets one that is truly in
    // progress.
    while (server.requests().empty()) {
        ASSERT_THAT(transport.poll(), IsEmpty());
    }
    transport.start(2, server.url("/quick"), plenty);
    EXPECT_EQ(next_answer(transport).id, 2U);

    // This address is refused without the network, so its failure may already be waiting when the
    // cancel comes, and must still not be delivered.
    transport.start(3, "http://failed.example", plenty);
    transport.cancel(1);
    transport.cancel(3);
    server.release();
    transport.start(4, server.url("/quick"), plenty);
    EXPECT_EQ(next_answer(transport).id, 4U);
}

TEST(CurlTransport, ADownloadCutShortLeavesTheOldFile) {
    LoopbackServer server;
    server.serve("/whole", "new");
    server.routes().Get("/cut", [](const auto&, httplib::Response& response) {
        // Promises 1000 bytes, sends 4 and then gives up, so the client sees the connection end
        // early.
        response.set_content_provider(1000, "image/png", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    test::Rig rig({.real_network = true});
    const auto download = [&](const std::string& path) {
        bool saved = false;
        const auto request = rig.engine.http.download(server.url(path), "icon.png",
                                                      [&](const HttpResponse& response) { saved = response.ok(); });
        while (request.active()) {
            rig.wait(5ms);
        }
        return saved;
    };
    rig.write_document("icon.png", "old");

    EXPECT_FALSE(download("/cut"));
    EXPECT_EQ(rig.engine.files.read("icon.png"), "old");
    EXPECT_TRUE(download("/whole"));
    EXPECT_EQ(rig.engine.files.read("icon.png"), "new");
}

}  // namespace
