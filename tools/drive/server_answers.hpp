#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "shell/settings.hpp"

namespace drive {

/// One way of answering a request: what `respond` sends, or a network error when `file` is empty.
struct ServerAnswer {
    int status = 200;
    std::filesystem::path file;
    std::string content_type = "application/json";

    /// The command that gives this answer to request `id`.
    [[nodiscard]] std::string command(engine::RequestId id) const;
};

/// Answers, good and bad, for what the app asks its servers, written once into a folder so that a script that uses
/// them can be replayed. The files' content depends on the settings alone.
class ServerAnswers {
public:
    /// Throws when the folder cannot be written. `engine` gives a picture of the game's to send as an image.
    ServerAnswers(const std::filesystem::path& folder, const shell::Settings& settings, const engine::Engine& engine);

    /// What the right server would answer to this address.
    [[nodiscard]] const ServerAnswer& good(std::string_view url) const;
    /// Error pages, empty bodies, broken or misshapen documents, and network errors.
    [[nodiscard]] const std::vector<ServerAnswer>& bad() const { return bad_; }

private:
    struct Route {
        std::string_view part;  ///< in the address
        ServerAnswer answer;
    };

    ServerAnswer write(const std::string& name, std::string_view content, int status = 200,
                       std::string content_type = "application/json");

    std::filesystem::path folder_;
    std::vector<Route> routes_;
    ServerAnswer fallback_;
    std::vector<ServerAnswer> bad_;
};

}  // namespace drive
