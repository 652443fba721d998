#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/directories.hpp"

namespace httplib {
class Server;
}

namespace test {

/// A real web server on a free port of 127.0.0.1. Set up its routes before the first request.
class LoopbackServer {
public:
    enum class Scheme { http, https };

    /// For https it signs a certificate of its own, made out to `certified_address`.
    explicit LoopbackServer(Scheme scheme = Scheme::http, const std::string& certified_address = "127.0.0.1");
    ~LoopbackServer();

    /// Answers GET requests whose path matches the regular expression `path`.
    void serve(const std::string& path, std::string body, std::string type = "application/json", int status = 200);
    /// For anything else; include <httplib.h> to use it.
    [[nodiscard]] httplib::Server& routes() { return *server_; }

    /// "127.0.0.1:" and the port.
    [[nodiscard]] std::string host() const;
    [[nodiscard]] std::string url(const std::string& path) const;
    /// The certificate that a client has to trust.
    [[nodiscard]] std::filesystem::path ca_file() const { return folder_.path() / "certificate.pem"; }
    /// The path and query of each request so far.
    [[nodiscard]] std::vector<std::string> requests() const;

private:
    Scheme scheme_;
    host::TemporaryDirectory folder_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace test
