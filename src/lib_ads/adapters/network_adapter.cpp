/*
 * Carries out ad operations for whichever network a `Network` value describes. A library call runs
 * through `perform`: `announce` logs and may report it, then `take_step` looks up the step for the
 * plug-in or the bridge, asks whether it may go ahead, and has `send` build the arguments and hand
 * the call to the link. Native events travel the other way, from the bus through `on_adsRequest`
 * and the event tables to `translate`, which dispatches an `AdEvent`. Both directions share
 * `rewarded_video_preloaded_`: a rewarded show clears it and a translated preload sets it. The
 * subscription to native events is made in `init`.
 */
#include "lib_ads/adapters/network_adapter.hpp"

#include <algorithm>
#include <array>

#include "engine/core/native_event.hpp"
#include "engine/core/text.hpp"
#include "shell/shell.hpp"

namespace lib_ads::adapters {
namespace {

namespace json = engine::json;
using engine::Json;

// The two views own no text; in `announce` they are built from the adapter's own
// `network_.reporting`, which outlasts them.
struct Announcement {
    Operation operation;
    std::string_view line;
    std::string_view action;  ///< for the ads utility; empty: none
    Gate gate;
};

// The table is built on each call because the video actions and the gates come from the network's
// reporting rules. An operation without a row, such as `init`, gets a blank announcement whose
// empty action `report` drops.
Announcement announcement_of(Operation operation, const Reporting& reporting) {
    const std::array<Announcement, 11> all{{
        {load_interstitial, "load_interstitial", "interstitial_load", reporting.loads},
        {show_interstitial, "show_interstitial", "interstitial_show", reporting.shows},
        {load_video, "load_video", reporting.video_load, reporting.loads},
        {show_video, "show_video", reporting.video_show, reporting.shows},
        {load_rewarded_video, "load_rewarded_video", "rewarded_load", reporting.loads},
        {show_rewarded_video, "show_rewarded_video", "rewarded_show", reporting.shows},
        {is_rewarded_video_ready, "is_rewarded_video_ready"},
        {load_banner, "load_banner", "banner_load", reporting.loads},
        {show_banner, "show_banner"},
        {hide_banner, "hide_banner"},
        {destroy_banner, "destroy_banner"},
    }};
    const auto* found = std::ranges::find(all, operation, &Announcement::operation);
    return found == all.end() ? Announcement{operation} : *found;
}

// Fills the label in before the value becomes the adapter's const member, after which it can't
// change. A key of "abc" gives "ABC ADS EVENT:".
Network with_defaults(Network network) {
    if (network.dialect.dump_label.empty()) {
        network.dialect.dump_label = engine::upper_case(network.key) + " ADS EVENT:";
    }
    return network;
}

}  // namespace

// The log tag and the link are made from `network_`, not from the parameter, which has been moved
// from by then. This relies on `network_` being declared ahead of `debug_` and `link_` in the
// class.
NetworkAdapter::NetworkAdapter(shell::Shell& shell, const AdsUtils& utils, Network network)
    : shell_(shell),
      utils_(utils),
      network_(with_defaults(std::move(network))),
      debug_(shell.log.tagged("LIB_ADS_" + engine::upper_case(network_.key))),
      link_(shell, utils, network_) {
    if (link_.is_plugin()) {
        send(network_.at_load);
    }
}

// Looks at the plug-in's steps even on a bridge, so the answer doesn't depend on the link.
// Readiness counts as offered wherever a rewarded video can be loaded, because the adapter can
// fall back on its own flag.
bool NetworkAdapter::offers(Operation operation) const {
    switch (operation) {
        case Operation::onSystemEvent: return network_.hears_system_events;
        case Operation::is_rewarded_video_ready: return offers(Operation::load_rewarded_video);
        default: return find_step(network_.steps, operation) != nullptr;
    }
}

void NetworkAdapter::init(const InitParams& params) {
    const InitRules& rules = network_.start;
    debug_(rules.line);
    // Once the `settles` gate has passed, a further init writes its debug line and stops. Until
    // then each call goes through everything below again.
    if (initialized_) {
        return;
    }
    // The identifiers are also passed as a hook, so that arguments which read the hook find them
    // during init.
    const HookEntry identifiers{.pid = params.pid, .sid = params.sid, .tid = params.tid};
    const Sources sources{shell_, utils_, identifiers, params};
    const auto allowed = [&](Gate gate) { return passes(gate, Operation::init, sources); };

    initialized_ = allowed(rules.settles);
    if (allowed(rules.reports)) {
        report("init");
        if (rules.explain != nullptr) {
            rules.explain(sources, debug_);
        }
    }
    // Listening starts before the init call goes out, or an event raised during that call would be
    // missed.
    if (allowed(rules.listens)) {
        native_events_ =
            shell_.engine.bus.listen<engine::NativeEvent>([this](const auto& event) { on_adsRequest(event); });
    }
    // The follow-ups go out in their listed order whatever the init call returned. They get
    // neither hook nor init parameters, so a follow-up can't rely on an identifier.
    if (const Step* step = step_for(Operation::init); step != nullptr && allowed(with_identifiers)) {
        send(step->call, identifiers, params);
        for (const Call& call : rules.follow_ups) {
            send(call);
        }
    }
}

bool NetworkAdapter::is_rewarded_video_ready(const HookEntry& hook) {
    const bool plugins_answer = perform(Operation::is_rewarded_video_ready, hook);
    // The plug-in's table decides who answers, even on a bridge. If it has a readiness step and
    // the bridge has none, `perform` gives false and that is the result; the flag counts only
    // where the plug-in's table has no such step.
    const bool plugin_knows = find_step(network_.steps, Operation::is_rewarded_video_ready) != nullptr;
    return plugin_knows ? plugins_answer : rewarded_video_preloaded_;
}

void NetworkAdapter::onSystemEvent(const engine::SystemEvent& event) {
    debug_("onSystemEvent {}", name_of(event.type));
}

void NetworkAdapter::on_adsRequest(const engine::NativeEvent& event) {
    if (event.name != network_.event || !event.fields.is_object()) {
        return;
    }
    // A copy, because the event is const and the name has to be added to what is dumped and passed
    // on.
    Json fields = event.fields;
    fields["name"] = event.name;
    dump(fields);

    const Dialect& dialect = network_.dialect;
    const auto text = [&](std::string_view key) { return json::if_text(json::member(fields, key)); };
    const auto type = text("type");
    const auto status = text(dialect.status_field);
    // A missing provider counts as a wrong one, so where the dialect names providers, an event
    // without that field is dropped.
    if (!type || !status || (dialect.names_provider && text("provider") != network_.key)) {
        return;
    }
    // Comes ahead of the table search, so a subclass also hears of types and statuses that have no
    // row.
    notice(*type, *status);
    const auto table = std::ranges::find(network_.events, *type, &EventTable::type);
    // An unknown type can leave a debug line, while an unknown status of a known type is dropped
    // without one.
    if (table == network_.events.end()) {
        if (!dialect.other_type_line.empty()) {
            debug_("{}{}", dialect.other_type_line, *type);
        }
    } else if (const Translation* row = table->find(*status)) {
        translate(table->raises, *row, std::move(fields));
    }
}

bool NetworkAdapter::perform(Operation operation, const HookEntry& hook) {
    // The announcement comes first and doesn't depend on the step, so an operation that is then
    // refused has still been logged.
    announce(operation, hook);
    return take_step(operation, hook);
}

bool NetworkAdapter::take_step(Operation operation, const HookEntry& hook) {
    const Step* step = step_for(operation);
    if (step == nullptr || !step->call.has_identifiers({shell_, utils_, hook, {}})) {
        return false;
    }
    // The question is put only when the link offers the call itself. Otherwise the step goes
    // straight on to `send`, which can log that the call isn't offered.
    if (link_.offers(step->call.name) && !may_go_ahead(*step, hook)) {
        if (!step->if_not_ready.empty()) {
            debug_(engine::replace_all(step->if_not_ready, "{pid}", hook.pid.value_or("")));
        }
        return false;
    }
    // Cleared before the call, so that a preload event arriving during it isn't overwritten. The
    // flag stays false even if the call fails.
    if (operation == Operation::show_rewarded_video) {
        rewarded_video_preloaded_ = false;
    }
    return send(step->call, hook);
}

void NetworkAdapter::announce(Operation operation, const HookEntry& hook) {
    const Announcement announcement = announcement_of(operation, network_.reporting);
    debug_(announcement.line);
    if (passes(announcement.gate, operation, {shell_, utils_, hook, {}})) {
        report(announcement.action);
    }
}

// False can mean that there is no link, that an identifier is missing, or that the result was
// false or no boolean at all.
bool NetworkAdapter::send(const Call& call, const HookEntry& hook, const InitParams& params) {
    const Sources sources{shell_, utils_, hook, params, network_.plugin};
    if (!link_.exists() || !call.has_identifiers(sources)) {
        return false;
    }
    // This only logs; the call is handed to the link all the same.
    if (!link_.offers(call.name) && !call.if_not_offered.empty()) {
        debug_(call.if_not_offered);
    }
    return json::if_bool(link_.call(call.name, call.arguments(sources))).value_or(false);
}

void NetworkAdapter::tell_bridge(std::string_view line, std::string_view command) {
    debug_(line);
    if (link_.is_bridge()) {
        send({command});
    }
}

void NetworkAdapter::report(std::string_view action) const {
    if (!action.empty()) {
        utils_.log("ads_" + network_.key, action);
    }
}

void NetworkAdapter::answer(AdEventName name, AdAction action, bool success) {
    shell_.engine.bus.dispatch(AdEvent{name, network_.key, action, success});
}

void NetworkAdapter::dump(const Json& native_fields) const {
    shell_.log.print_r(native_fields, network_.dialect.dump_label);
}

// On a bridge the plug-in's steps are no fallback: an operation that the bridge's table lacks has
// no step at all.
const Step* NetworkAdapter::step_for(Operation operation) const {
    return find_step(link_.is_bridge() ? network_.bridge->steps : network_.steps, operation);
}

// Each flag of the gate adds a condition, and a gate with neither passes. Identifiers are checked
// against the plug-in's step even on a bridge, and an operation without a step there counts as
// identified.
bool NetworkAdapter::passes(Gate gate, Operation operation, const Sources& sources) const {
    const Step* step = find_step(network_.steps, operation);
    const bool identified = step == nullptr || step->call.has_identifiers(sources);
    return (identified || !gate.identifiers) && (link_.exists() || !gate.plugin);
}

bool NetworkAdapter::may_go_ahead(const Step& step, const HookEntry& hook) {
    if (!step.asks.name.empty()) {
        return send(step.asks, hook);
    }
    // The second way to ask goes through the virtual `is_rewarded_video_ready`, so an adapter's
    // override decides, and the question is announced like any other readiness call.
    const bool asks_itself = step.operation == Operation::show_rewarded_video && network_.asks_before_rewarded;
    return !asks_itself || is_rewarded_video_ready(hook);
}

void NetworkAdapter::translate(AdEventName name, const Translation& row, Json native_fields) {
    // Reported before the action is looked at, so a row without an action still counts in the
    // analytics while nothing is dispatched.
    report(row.analytics);
    if (!row.action) {
        return;
    }
    // Updated before the dispatch, so a listener that asks for readiness from inside the event
    // sees the new state.
    if (name == AdEventName::video_event && row.action == AdAction::preload) {
        rewarded_video_preloaded_ = row.success;
    }
    AdEvent event{name, network_.key, *row.action, row.success};
    if (row.copies == Translation::Copies::info) {
        event.info = json::as_text(json::member(native_fields, "info"));
    } else if (row.copies == Translation::Copies::data && native_fields.contains("data")) {
        // Has to be copied before the fields are moved into `_event` below.
        event.data = std::make_shared<const Json>(native_fields["data"]);
    }
    event._event = std::make_shared<const Json>(std::move(native_fields));
    shell_.engine.bus.dispatch(event);
}

}  // namespace lib_ads::adapters
