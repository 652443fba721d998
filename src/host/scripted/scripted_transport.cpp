/*
 * Holds a request in `pending_` until it is cancelled, finished by the script or answered by the
 * network, whichever comes first. `take` is the one way out of that list; answers then wait in
 * `finished_` for the next `poll`.
 */
#include "host/scripted/scripted_transport.hpp"

#include <algorithm>
#include <utility>

namespace host {

ScriptedTransport::ScriptedTransport(Journal& journal, std::unique_ptr<engine::Transport> network)
    : journal_(journal), network_(std::move(network)) {}

void ScriptedTransport::start(engine::RequestId id, const std::string& url, std::size_t max_bytes) {
    journal_.add("http", {{"id", id}, {"url", url}});
    pending_.push_back({id, url, max_bytes});
    if (network_) {
        network_->start(id, url, max_bytes);
    }
}

void ScriptedTransport::cancel(engine::RequestId id) {
    if (const auto request = take(id)) {
        journal_.add("http_cancel", {{"id", id}, {"url", request->url}});
    }
    // A request that has finished but has not been polled is no longer pending: its answer is
    // dropped here, with no cancel event.
    std::erase_if(finished_, [id](const Finished& finished) { return finished.id == id; });
}

std::vector<engine::Transport::Finished> ScriptedTransport::poll() {
    if (network_) {
        // Network answers take the same way as scripted ones, so the size limit holds for both.
        for (auto& [id, response] : network_->poll()) {
            finish(id, std::move(response));
        }
    }
    return std::exchange(finished_, {});
}

bool ScriptedTransport::finish(engine::RequestId id, engine::HttpResponse response) {
    const auto request = take(id);
    if (!request) {
        return false;
    }
    // With a limit of 100, a body of 100 bytes passes, and one of 101 turns the whole response
    // into an error without status or body.
    if (response.body.size() > request->max_bytes) {
        response = {.is_error = true};
    }
    finished_.push_back({id, std::move(response)});
    return true;
}

std::optional<ScriptedTransport::Pending> ScriptedTransport::take(engine::RequestId id) {
    const auto found = std::ranges::find(pending_, id, &Pending::id);
    if (found == pending_.end()) {
        return std::nullopt;
    }
    // Keeps the network from also answering a request that the script has ended.
    if (network_) {
        network_->cancel(id);
    }
    Pending request = std::move(*found);
    pending_.erase(found);
    return request;
}

}  // namespace host
