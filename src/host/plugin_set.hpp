#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/native_event.hpp"
#include "engine/ports/plugins.hpp"

namespace host {

/// Plug-ins with no native code behind them: any name loads, and every call goes to `on_call`.
class PluginSet : public engine::Plugins {
public:
    /// `seed` is for the UUIDs.
    explicit PluginSet(std::seed_seq&& seed) : generator_(seed) {}

    engine::Plugin* load(std::string_view name) override;
    std::vector<engine::NativeEvent> poll() override;

    /// Queues an event for the next `poll`.
    void raise(engine::NativeEvent event) { raised_.push_back(std::move(event)); }
    [[nodiscard]] bool has_events() const { return !raised_.empty(); }
    [[nodiscard]] bool is_loaded(std::string_view name) const { return loaded_.contains(name); }

protected:
    [[nodiscard]] virtual bool offers(const std::string& /*name*/, std::string_view /*call*/) const { return true; }
    virtual engine::Json on_call(const std::string& name, std::string_view call, const engine::Json& args) = 0;

    /// False to a question ("is_video_loaded"), a new UUID or notification id where one is asked for, otherwise null.
    engine::Json usual_result(std::string_view call);

private:
    class Member;

    std::string random_uuid();

    std::map<std::string, std::unique_ptr<engine::Plugin>, std::less<>> loaded_;
    std::vector<engine::NativeEvent> raised_;
    std::mt19937_64 generator_;
    int last_notification_id_ = 0;
};

}  // namespace host
