/*
 * Passes acceptable addresses to the device and runs the alert boxes as a first-in, first-out
 * queue. The front entry is the box on screen: `show` appends, and `answer` pops the front and
 * puts up the next.
 */
#include "engine/io/system.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/text.hpp"
#include "engine/io/http.hpp"

namespace engine {
namespace {

// Each prefix ends in its colon, so only a whole scheme matches. The prefixes are in lower case,
// hence the lowered copy.
bool is_store_address(std::string_view url) {
    static constexpr std::string_view schemes[] = {
        "market:", "amzn:", "itms:", "itms-apps:", "zune:", "appmarket:", "ms-windows-store:"};
    const std::string address = lower_case(url);
    return !has_control_characters(url) &&
           std::ranges::any_of(schemes, [&](std::string_view scheme) { return address.starts_with(scheme); });
}

}  // namespace

std::string_view name_of(Platform platform) {
    switch (platform) {
        case Platform::android: return "Android";
        case Platform::ios: return "iOS";
        case Platform::windows_phone: return "WinPhone";
        case Platform::desktop: break;
    }
    return "Linux";
}

bool open_url(Device& device, const std::string& url) {
    return (is_web_address(url) || is_store_address(url)) && device.open_url(url);
}

Handle Alerts::show(Alert alert, Callback callback) {
    const auto pending = std::make_shared<Pending>();
    pending->alert = std::move(alert);
    pending->callback = std::move(callback);
    queue_.push_back(pending);
    // A size of one means that no box was open. Otherwise `answer` shows this one when its turn
    // comes.
    if (queue_.size() == 1) {
        device_.show_alert(pending->alert);
    }
    return Handle(pending);
}

void Alerts::answer(int button) {
    if (queue_.empty()) {
        return;
    }
    const auto answered = std::move(queue_.front());
    queue_.pop_front();
    if (!queue_.empty()) {
        // Comes before the callback, so an alert shown from there queues behind those already
        // waiting.
        device_.show_alert(queue_.front()->alert);
    }
    const bool wanted = !answered->over() && answered->callback;
    answered->finish();
    if (wanted) {
        answered->callback(button);
    }
}

}  // namespace engine
