#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/transport.hpp"

namespace host {

/// The real network, on libcurl. Certificates are verified; only http and https are spoken; a request follows at most
/// five redirects and none from https down to http. Hosts under ".example" fail without a lookup.
class CurlTransport : public engine::Transport {
public:
    /// With a `ca_file`, its certificates are trusted. `time_limit` is for a request with all its redirects.
    explicit CurlTransport(std::filesystem::path ca_file = {},
                           std::chrono::milliseconds time_limit = std::chrono::seconds(30));
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;
    ~CurlTransport() override;

    void start(engine::RequestId id, const std::string& url, std::size_t max_bytes) override;
    void cancel(engine::RequestId id) override;
    std::vector<Finished> poll() override;

private:
    /// What is left to a request as it goes from one address to the next.
    struct Allowance {
        std::size_t bytes;
        std::chrono::milliseconds time;
        int redirects;
        bool https_only;
    };
    class Transfer;

    void fetch(engine::RequestId id, const std::string& url, Allowance allowance);
    /// `error` is empty when the transfer is complete.
    void conclude(engine::RequestId id, std::string error);
    void fail(engine::RequestId id, std::string error);

    std::filesystem::path ca_file_;
    std::chrono::milliseconds time_limit_;
    void* multi_ = nullptr;
    std::map<engine::RequestId, std::unique_ptr<Transfer>> transfers_;
    std::vector<Finished> finished_;
};

}  // namespace host
