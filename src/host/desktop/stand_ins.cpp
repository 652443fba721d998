#include "host/desktop/stand_ins.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>

namespace host {

using engine::Json;

namespace {

struct Network {
    std::string_view plugin;
    std::string_view provider;
    std::string_view event;
    std::string_view no_fill = "noads";
};

constexpr std::string_view ios_bridge = "zenoriLib";
constexpr std::string_view ad_quality = "plugin.zenori.ironsource.adquality";

// The ad library's networks, which the host cannot see, with the plug-in that answers for each; a test holds the two
// lists together. Appodeal is not here: it is never asked to load, only whether it has something.
// clang-format off
constexpr Network networks[] = {
    {"plugin.zenori.lib_ads.adcolony",     "adcolony",     "AdColonyEvent"},
    {"plugin.zenori.lib_ads.admob",        "admob",        "AdmobEvent"},
    {"plugin.zenori.lib_ads.applovin",     "applovin",     "ApplovinEvent"},
    {"plugin.zenori.lib_ads.avocarrot",    "avocarrot",    "AvocarrotEvent"},
    {"plugin.zenori.lib_ads.chartboost",   "chartboost",   "ChartboostEvent"},
    {"plugin.zenori.lib_ads.fyber",        "fyber",        "FyberEvent"},
    {ios_bridge,                           "fyber",        "FyberEvent"},
    {"plugin.zenori.huawei.ads",           "huawei",       "HuaweiAdsEvent"},
    {"plugin.zenori.lib_ads.inmobi",       "inmobi",       "InMobiEvent"},
    {"plugin.zenori.lib_ads.ironsource",   "ironsource",   "IronsourceEvent"},
    {"plugin.zenori.lib_ads.kidoz",        "kidoz",        "KidozEvent", "failed"},
    {"plugin.zenori.lib_ads.mobvista",     "mobvista",     "MobvistaEvent"},
    {"plugin.zenori.lib_ads.mytarget",     "mytarget",     "MyTargetEvent"},
    {"plugin.zenori.lib_ads.onemobile",    "onemobile",    "OnemobileEvent"},
    {"plugin.zenori.lib_ads.smaato",       "smaato",       "SmaatoEvent"},
    {"plugin.zenori.lib_ads.startapp",     "startapp",     "StartAppEvent"},
    {"plugin.zenori.lib_ads.superawesome", "superawesome", "SuperawesomeEvent"},
    {"plugin.zenori.lib_ads.unityads",     "unityads",     "UnityAdsEvent"},
    {"plugin.zenori.lib_ads.vungle",       "vungle",       "VungleEvent"},
};

/// A load is known by its call's name, whichever network it goes to.
struct Load {
    std::string_view call;
    std::string_view ad_type;
};

constexpr Load loads[] = {
    {"load",                 "interstitial"},
    {"load_interstitial",    "interstitial"},
    {"load_skippable_video", "interstitial"},
    {"load_video",           "rewardedVideo"},
    {"load_banner",          "banner"},
    {"create_banner",        "banner"},
    {"load_native_ad",       "native_ad"},
};
// clang-format on

/// The bridge has one call for each network, whose first argument says what to do.
std::string command_of(std::string_view plugin, std::string_view call, const Json& args) {
    if (plugin == ios_bridge && args.is_array() && !args.empty()) {
        return engine::json::if_text(args.front()).value_or("");
    }
    return std::string(call);
}

std::optional<engine::NativeEvent> answer_to(const std::string& plugin, std::string_view command) {
    if (plugin == ad_quality && command == "init") {
        return engine::NativeEvent{plugin, {{"result", "unavailable"}}};
    }
    const Network* network = std::ranges::find(networks, plugin, &Network::plugin);
    const Load* load = std::ranges::find(loads, command, &Load::call);
    if (network == std::end(networks) || load == std::end(loads)) {
        return std::nullopt;
    }
    return engine::NativeEvent{
        std::string(network->event),
        {{"provider", network->provider}, {"type", load->ad_type}, {"status", network->no_fill}, {"info", "no fill"}}};
}

std::seed_seq fresh_seed() {
    std::random_device entropy;
    return {entropy(), entropy(), entropy(), entropy()};
}

}  // namespace

StandIns::StandIns(std::filesystem::path journal) : PluginSet(fresh_seed()), journal_(std::move(journal)) {}

Json StandIns::on_call(const std::string& name, std::string_view call, const Json& args) {
    const std::string command = command_of(name, call, args);
    // A service is started with the keys of its account, which do not belong in a file.
    const bool holds_keys = command.starts_with("init") || command.starts_with("start");
    record(name, command, holds_keys ? Json("withheld") : args);
    if (auto event = answer_to(name, command)) {
        raise(std::move(*event));
    }
    return usual_result(call);
}

/// The journal is only for the curious, so a failure to write it is not the game's concern.
void StandIns::record(const std::string& name, std::string_view call, const Json& args) const {
    const std::string line = engine::json::encode({{"name", name}, {"call", call}, {"args", args}}) + '\n';
    if (line.size() > max_journal_bytes) {
        return;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(journal_, error);
    if (!error && size + line.size() > max_journal_bytes) {
        std::filesystem::rename(journal_, journal_.string() + ".old", error);
        if (error) {
            return;
        }
    }
    std::ofstream(journal_, std::ios::app) << line;
}

}  // namespace host
