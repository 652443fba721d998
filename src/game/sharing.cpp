/*
 * Saves a picture of the room as a temporary file and hands its path to a plug-in. The plug-in is
 * loaded first, so no picture is taken when there is none. E-mail needs a single call, while the
 * album goes on through events: the answer to the login sends the photo, and the answer to that,
 * or an error at either point, ends in an alert.
 */
#include "game/sharing.hpp"

#include "engine/core/native_event.hpp"

namespace game {

using engine::Directory;
using engine::Json;

bool Sharing::share_by_email() {
    engine::Plugin* mail = shell_.engine.plugins.load(mail_plugin);
    const auto picture = mail != nullptr ? save_picture() : std::nullopt;
    if (picture) {
        const shell::Settings& settings = shell_.settings;
        const Json form{
            {"subject", settings.email_subject}, {"body", settings.email_message}, {"attachment", *picture}};
        mail->call("compose", Json::array({form}));
    }
    return picture.has_value();
}

bool Sharing::post_to_album() {
    engine::Plugin* social = shell_.engine.plugins.load(social_plugin);
    const auto picture = social != nullptr ? save_picture() : std::nullopt;
    if (picture) {
        // Listening starts before the login is asked for, so that even an immediate answer is
        // heard. The path is captured as a copy, since the events come after this method has
        // returned.
        social_events_ = shell_.engine.bus.listen<engine::NativeEvent>([this, social, picture](const auto& event) {
            if (event.name == social_plugin) {
                on_social_event(*social, *picture, event.fields);
            }
        });
        social->call("login", Json::array({"publish"}));
    }
    // True means that the login was asked for, not that the picture was posted.
    return picture.has_value();
}

std::optional<std::string> Sharing::save_picture() const {
    // The logo is in the room only as long as this variable lives, so it must stay in scope until
    // the picture is saved.
    const auto logo = room_.add_logo();
    const std::string& name = shell_.settings.attachment_filename;
    if (!shell_.engine.stage.save(room_.main, name, Directory::temporary)) {
        return std::nullopt;
    }
    return shell_.engine.files.path(name, Directory::temporary).value().string();
}

void Sharing::on_social_event(engine::Plugin& social, const std::string& picture, const Json& fields) {
    namespace json = engine::json;
    const auto type = json::if_text(json::member(fields, "type"));
    // Looked at before the type, so that a failed login does not go on to post the photo.
    if (const Json& error = json::member(fields, "error"); json::is_set(error)) {
        report("Error", json::as_text(error).value_or("The picture could not be posted."));
    } else if (type == "login") {
        const std::string caption = shell_.settings.appLongName + " - " + shell_.settings.appURL;
        social.call("post_photo", Json::array({picture, caption}));
    } else if (type == "post_photo") {
        report("Success", "The picture has been posted.");
    }
}

void Sharing::report(std::string title, std::string message) {
    // Ends the exchange, so that one attempt brings one alert at most.
    social_events_.cancel();
    shell_.system_ui.show_alert({std::move(title), std::move(message), {"OK"}}).detach();
}

}  // namespace game
