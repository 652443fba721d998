#pragma once

#include <string>

#include "engine/io/http.hpp"
#include "engine/kits/scenes.hpp"
#include "services/ad_banner.hpp"
#include "services/notice_bar.hpp"
#include "services/parental_gate.hpp"
#include "shell/log.hpp"

namespace services {

/// The privacy notice: until it has been seen once, asks its server what to say, and shows that in a bar.
class GdprNotice {
public:
    /// Starts at once, and ends when one of the scenes now loaded is left. `banner` may be null.
    GdprNotice(shell::Shell& shell, engine::Scenes& scenes, ParentalGate& gate, AdBanner* banner);

    /// Asks the server, giving up an earlier request.
    void get_remote_data();
    /// Gives up the request and takes the bar away at once.
    void destroy();

    /// The bar, while it is shown.
    engine::Ref<NoticeBar> notice;

private:
    void init(engine::Scenes& scenes);
    void on_answer(const engine::HttpResponse& response);
    void show(const NoticeParams& params);
    void on_shown(bool notify);
    void on_closed(bool notify);
    void save_seen();

    shell::Shell& shell_;
    ParentalGate& gate_;
    AdBanner* banner_;
    shell::DebugLog debug_;
    std::string url_;
    engine::Request request_;
    engine::Request open_notification_;
    engine::Subscription scene_events_;
};

}  // namespace services
