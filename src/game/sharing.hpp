#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"
#include "game/room.hpp"
#include "shell/shell.hpp"

namespace game {

/// Sends a picture of the room, with the logo on it, to other people. Each way answers false, and does nothing, when
/// the device lacks its plug-in or the picture cannot be saved.
class Sharing {
public:
    static constexpr std::string_view mail_plugin = "sharing.mail";
    /// Answers each call with an event whose `type` is the call's name and which has an `error` when that failed.
    static constexpr std::string_view social_plugin = "sharing.social";

    Sharing(shell::Shell& shell, const Room& room) : shell_(shell), room_(room) {}

    /// Opens the e-mail form with the picture attached.
    bool share_by_email();
    /// Logs in, posts the picture to the photo album, and reports the outcome in an alert.
    bool post_to_album();

private:
    /// Answers the file's path.
    [[nodiscard]] std::optional<std::string> save_picture() const;
    void on_social_event(engine::Plugin& social, const std::string& picture, const engine::Json& fields);
    void report(std::string title, std::string message);

    shell::Shell& shell_;
    const Room& room_;
    engine::Subscription social_events_;
};

}  // namespace game
