/*
 * Builds lines for the device log: `DebugLog` puts a module's tag before a message, and `Log`
 * walks a JSON value entry by entry. `tagged` copies the debug switch into the `DebugLog`, whereas
 * `print_r` reads it from the settings on each call, so a later change of the switch reaches only
 * `print_r`.
 */
#include "shell/log.hpp"

#include "engine/core/json.hpp"

namespace shell {

DebugLog::DebugLog(engine::Device& device, bool enabled, std::string tag, TagForm form)
    : device_(&device), enabled_(enabled), tag_(std::move(tag)), form_(form) {}

void DebugLog::operator()(std::string_view message) const {
    if (!enabled_) {
        return;
    }
    if (form_ == TagForm::plain) {
        device_->log(fmt::format("{}: {}", tag_, message));
    } else {
        const std::string_view colon = form_ == TagForm::colon_timed ? ":" : "";
        device_->log(fmt::format("{}{} ({}): {}", tag_, colon, device_->wall_clock(), message));
    }
}

void Log::print_r(const engine::Json& value, std::string_view label) const {
    if (settings_.debug) {
        dump(value, label.empty() ? "" : fmt::format("{}{}", label, indent_step));
    }
}

void Log::dump(const engine::Json& value, const std::string& indent) const {
    const auto text_of = [](const engine::Json& plain) { return engine::json::as_text(plain).value_or("null"); };
    // Only a plain value passed to `print_r` itself ends here, as the recursion below enters
    // structured entries only.
    if (!value.is_structured()) {
        print(indent + text_of(value));
        return;
    }
    int position = 0;
    for (const auto& entry : value.items()) {
        const std::string key = value.is_array() ? std::to_string(++position) : entry.key();
        if (entry.value().is_structured()) {
            print(fmt::format("{}[{}] => {{", indent, key));
            // Each level extends the prefix by one step, and the closing brace goes back to the
            // prefix of its opening line.
            dump(entry.value(), indent + indent_step);
            print(indent + "}");
        } else {
            print(fmt::format("{}[{}] => {}", indent, key, text_of(entry.value())));
        }
    }
}

DebugLog Log::tagged(std::string tag, TagForm form) const {
    return {device_, settings_.debug, std::move(tag), form};
}

}  // namespace shell
