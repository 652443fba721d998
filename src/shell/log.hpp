#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/json_fwd.hpp"
#include "engine/ports/device.hpp"
#include "shell/settings.hpp"

namespace shell {

/// How a module's debug lines begin.
enum class TagForm {
    timed,        ///< "TAG (1700000000): "
    colon_timed,  ///< "TAG: (1700000000): "
    plain,        ///< "TAG: "
};

/// One module's debug lines: `debug_("loaded {} of {}", done, total)`. Silent in release builds.
class DebugLog {
public:
    DebugLog(engine::Device& device, bool enabled, std::string tag, TagForm form);

    void operator()(std::string_view message) const;
    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        if (enabled_) {
            (*this)(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
        }
    }

private:
    engine::Device* device_;
    bool enabled_;
    std::string tag_;
    TagForm form_;
};

/// The device log.
class Log {
public:
    Log(engine::Device& device, const Settings& settings) : device_(device), settings_(settings) {}

    /// Writes a line as it is, in every build.
    void print(std::string_view line) const { device_.log(line); }
    /// Dumps a value, one line to an entry, in debug builds. A list's keys count from 1.
    void print_r(const engine::Json& value, std::string_view label = {}) const;
    [[nodiscard]] DebugLog tagged(std::string tag, TagForm form = TagForm::timed) const;

private:
    static constexpr const char* indent_step = "    ";

    void dump(const engine::Json& value, const std::string& indent) const;

    engine::Device& device_;
    const Settings& settings_;
};

}  // namespace shell
