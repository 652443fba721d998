#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/parental_gate.hpp"
#include "toolkit/lib_object.hpp"

namespace services {

/// `pieces` with every piece of `text` between separators appended, empty ones too.
std::vector<std::string> my_split(std::string_view text, std::string_view separator,
                                  std::vector<std::string> pieces = {});

struct NoticeParams {
    std::string text;               ///< a backslash and an "n" separate its lines
    engine::Duration close_time{};  ///< above 0: the bar closes by itself after this time
    double y_offset = 0;
    std::string privacy_url;
    bool notify = false;  ///< the server wants to hear when the bar opens and closes
};

/// The privacy notice's dark bar at the top of the screen. It fades in, and keeps itself in front of its siblings.
class NoticeBar : public toolkit::ManagedObject {
public:
    NoticeBar(engine::Stage& stage, shell::Shell& shell, ParentalGate& gate, const NoticeParams& params);

    /// Fades the bar out, then destroys it.
    void close();

    /// Runs when the bar has faded in.
    std::function<void()> on_shown;

private:
    void add_background(engine::Size size, ParentalGate& gate, const std::string& privacy_url);
    void add_close_button(engine::Point position);
    void add_lines(const std::vector<std::string>& lines, engine::Size bar);
    void fade_in();

    bool clicked_ = false;  ///< the close button has been touched
};

}  // namespace services
