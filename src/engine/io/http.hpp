#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/turns.hpp"
#include "engine/io/files.hpp"
#include "engine/ports/transport.hpp"

namespace engine {

/// An http or https address with something behind the scheme and no control characters.
bool is_web_address(std::string_view url);

/// GET requests. The callback runs once, on a later turn, and never after the request is cancelled.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Filter = std::function<bool(const HttpResponse&)>;

    Http(Transport& transport, Files& files, Turns& turns);
    ~Http();

    Request get(const std::string& url, Callback callback);
    /// Saves the answer under `name` in the documents directory, when it is complete and `keep` agrees or, without
    /// one, its status is 2xx. A file that cannot be written counts as a network error. The callback gets no body.
    Request download(const std::string& url, std::string name, Callback callback, Filter keep = {});

    /// Delivers the answers that have come.
    void poll();
    [[nodiscard]] bool busy() const { return !pending_.empty(); }

private:
    struct Pending;

    Request start(std::shared_ptr<Pending> request, std::size_t max_bytes);
    void deliver(RequestId id, HttpResponse response);

    Transport& transport_;
    Files& files_;
    Turns& turns_;
    RequestId last_id_ = 0;
    std::map<RequestId, std::shared_ptr<Pending>> pending_;
};

}  // namespace engine
