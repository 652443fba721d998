/*
 * Starts web requests on a transport and hands each answer to its callback as a turn when the host
 * polls. Each request is registered in `pending_` under a fresh id, and deliver takes it out again
 * before any callback runs. An answer whose id is no longer there, as after a cancel, is dropped.
 * Downloads are written to a file first, and their callbacks see an empty body.
 */
#include "engine/io/http.hpp"

#include <utility>
#include <vector>

#include "engine/core/text.hpp"

namespace engine {
namespace {

constexpr std::size_t megabyte = std::size_t{1024} * 1024;
constexpr std::size_t largest_answer = 4 * megabyte;
constexpr std::size_t largest_download = 16 * megabyte;

}  // namespace

std::string HttpResponse::header(std::string_view name) const {
    // Lower-casing the name finds a header in whatever case it is asked for, provided the keys are
    // stored in lower case.
    const auto found = headers.find(lower_case(name));
    return found == headers.end() ? std::string() : found->second;
}

bool is_web_address(std::string_view url) {
    const auto starts_with = [&](std::string_view scheme) {
        return url.size() > scheme.size() && lower_case(url.substr(0, scheme.size())) == scheme;
    };
    return (starts_with("http://") || starts_with("https://")) && !has_control_characters(url);
}

// The state of one request, shared between `pending_` and the Request given to the caller. The raw
// `http` pointer relies on ~Http cancelling whatever is still pending.
struct Http::Pending : Task {
    Http* http = nullptr;
    RequestId id = 0;
    std::string url;
    Callback callback;
    std::optional<std::string> file;
    Filter keep;
    bool sent = false;

    void on_cancel() override {
        if (sent) {
            http->transport_.cancel(id);
        }
        http->pending_.erase(id);
    }
};

Http::Http(Transport& transport, Files& files, Turns& turns) : transport_(transport), files_(files), turns_(turns) {}

Http::~Http() {
    while (!pending_.empty()) {
        // The copied pointer keeps the request alive while on_cancel erases its map entry; that
        // erasure is what ends the loop.
        const auto request = pending_.begin()->second;
        request->cancel();
    }
}

Request Http::get(const std::string& url, Callback callback) {
    auto request = std::make_shared<Pending>();
    request->url = url;
    request->callback = std::move(callback);
    return start(std::move(request), largest_answer);
}

Request Http::download(const std::string& url, std::string name, Callback callback, Filter keep) {
    auto request = std::make_shared<Pending>();
    request->url = url;
    request->callback = std::move(callback);
    request->file = std::move(name);
    request->keep = std::move(keep);
    return start(std::move(request), largest_download);
}

Request Http::start(std::shared_ptr<Pending> request, std::size_t max_bytes) {
    request->http = this;
    request->id = ++last_id_;
    // A bad address is registered but not sent, so its error arrives through the callback on a
    // later poll and not inside get or download.
    request->sent = is_web_address(request->url);
    pending_.emplace(request->id, request);
    if (request->sent) {
        transport_.start(request->id, request->url, max_bytes);
    }
    return Request(std::move(request));
}

void Http::poll() {
    if (pending_.empty()) {
        return;
    }
    std::vector<Transport::Finished> finished = transport_.poll();
    // These errors are gathered before anything is delivered, because deliver removes entries and
    // callbacks may start or cancel requests, which would upset a walk over the map.
    for (const auto& [id, request] : pending_) {
        if (!request->sent) {
            finished.push_back({id, {.is_error = true, .error = "Not a web address"}});
        }
    }
    for (auto& [id, response] : finished) {
        deliver(id, std::move(response));
    }
}

void Http::deliver(RequestId id, HttpResponse response) {
    // The extracted node owns the request until this function returns, and a second answer with
    // the same id finds nothing.
    const auto node = pending_.extract(id);
    if (!node) {
        return;
    }
    Pending& request = *node.mapped();
    request.finish();
    response.url = request.url;
    turns_.run("network", [&] {
        if (request.file) {
            // A filter replaces the ok() test altogether, so it may keep an answer that ok() would
            // refuse. An answer that is not kept leaves the file untouched and is not marked as an
            // error.
            if (!response.is_error && (request.keep ? request.keep(response) : response.ok())) {
                if (!files_.write(*request.file, response.body)) {
                    response.is_error = true;
                    response.error = "The file cannot be written";
                }
            }
            response.body.clear();
        }
        if (request.callback) {
            request.callback(response);
        }
    });
}

}  // namespace engine
