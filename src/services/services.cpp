/*
 * Starts remote configuration, and builds the notice, the crosspromo and the notifications on
 * first use, each inside its own optional member, so the references handed out stay valid while
 * this object lives and stays put.
 */
#include "services/services.hpp"

#include "shell/shell.hpp"

namespace services {

void Services::start_remote_config() {
    if (!shell_.settings.disable_remote_config) {
        remote_config_.emplace(shell_).get_config();
    }
}

GdprNotice& Services::load_gdpr_notice(engine::Scenes& scenes) {
    return gdpr_notice_ ? *gdpr_notice_ : gdpr_notice_.emplace(shell_, scenes, parental_gate, ad_banner);
}

Crosspromo& Services::load_crosspromo() {
    return crosspromo_ ? *crosspromo_ : crosspromo_.emplace(shell_, parental_gate);
}

Notifications& Services::load_notification() {
    return notifications_ ? *notifications_ : notifications_.emplace(shell_);
}

}  // namespace services
