#pragma once

#include <cstdint>
#include <filesystem>

#include "host/plugin_set.hpp"

namespace host {

/// What the desktop has in place of native plug-ins. They answer every ad load with "no fill", never claim to have
/// shown an ad, and write their calls to a journal, a line of JSON each.
class StandIns : public PluginSet {
public:
    /// A journal that would grow beyond this becomes "<name>.old", replacing the one before.
    static constexpr std::uintmax_t max_journal_bytes = 256UL * 1024;

    explicit StandIns(std::filesystem::path journal);

private:
    engine::Json on_call(const std::string& name, std::string_view call, const engine::Json& args) override;
    void record(const std::string& name, std::string_view call, const engine::Json& args) const;

    std::filesystem::path journal_;
};

}  // namespace host
