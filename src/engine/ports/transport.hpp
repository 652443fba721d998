#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using RequestId = std::uint64_t;

struct HttpResponse {
    bool is_error = false;  ///< no complete answer came; an error status is not this
    std::string error;      ///< why not, in the transport's words, when it says
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  ///< names in lower case
    std::string url;                             ///< as it was asked for; the engine fills it in

    /// The header of that name in any case; empty when there is none.
    [[nodiscard]] std::string header(std::string_view name) const;
    /// An answer came, with a 2xx status.
    [[nodiscard]] bool ok() const { return !is_error && status >= 200 && status < 300; }
};

/// GET requests that never block.
class Transport {
public:
    struct Finished {
        RequestId id = 0;
        HttpResponse response;
    };

    virtual ~Transport() = default;

    /// An answer longer than `max_bytes` ends as an error.
    virtual void start(RequestId id, const std::string& url, std::size_t max_bytes) = 0;
    virtual void cancel(RequestId id) = 0;
    /// Moves the requests on, and answers those that have ended since the last call.
    virtual std::vector<Finished> poll() = 0;
};

}  // namespace engine
