/*
 * Builds a column of buttons for driving one adapter by hand: init, then the operations it offers
 * with their readiness questions, and last the network's own extra calls. Placements are looked up
 * while the column is built and copied into the buttons. The column hangs on the stage while its
 * actions use the adapter, so each action is wrapped by `lifetime_.guard`.
 */
#include <array>
#include <string>

#include "engine/core/json.hpp"
#include "lib_ads/adapters/network_adapter.hpp"
#include "lib_ads/test_placement.hpp"
#include "shell/shell.hpp"
#include "toolkit/debug_column.hpp"

namespace lib_ads::adapters {
namespace {

// Ties an operation to the kind of test placement it is tried with and the adapter method that its
// button runs.
struct OperationButton {
    Operation operation;
    const char* label;
    const char* placement;
    void (Adapter::*run)(const HookEntry&);
};

// The buttons appear in this order, less those the adapter does not offer.
constexpr std::array<OperationButton, 10> operation_buttons{{
    {load_interstitial, "load interstitial", "interstitial", &Adapter::load_interstitial},
    {show_interstitial, "show interstitial", "interstitial", &Adapter::show_interstitial},
    {load_video, "load video", "interstitial_video", &Adapter::load_video},
    {show_video, "show video", "interstitial_video", &Adapter::show_video},
    {load_rewarded_video, "load rewarded", "rewarded_video", &Adapter::load_rewarded_video},
    {show_rewarded_video, "show rewarded", "rewarded_video", &Adapter::show_rewarded_video},
    {load_banner, "load banner", "banner", &Adapter::load_banner},
    {show_banner, "show banner", "banner", &Adapter::show_banner},
    {hide_banner, "hide banner", "banner", &Adapter::hide_banner},
    {destroy_banner, "destroy banner", "banner", &Adapter::destroy_banner},
}};

}  // namespace

engine::Group& NetworkAdapter::test(double x, double y) {
    auto& column = shell_.engine.stage.root().add_at<toolkit::DebugColumn>({x, y});
    const auto add = [&](std::string label, auto action) {
        column.add_button(std::move(label), lifetime_.guard(std::move(action)));
    };
    const auto placement = [this](std::string_view kind) {
        return test_placement(shell_.engine.plugins, network_.key, kind);
    };
    // Each answer goes to the debug output, and also onto the bus where the network's panel wants
    // it. The question and `ask` are copied, because the button is pressed after this method has
    // returned.
    const auto add_question = [&](const std::string& question, auto ask) {
        add(question, [this, question, ask] {
            const bool ready = ask();
            debug_("{} {}", question, ready);
            if (network_.panel.raises_info_event) {
                shell_.engine.bus.dispatch(InfoEvent{network_.key, question, ready});
            }
        });
    };

    add("init " + network_.key, [this, ids = placement("init")] {
        init({.pid = ids.pid,
              .sid = ids.sid,
              .tid = ids.tid,
              .types = {AdType::interstitial, AdType::rewarded_video, AdType::banner}});
    });
    for (const OperationButton& button : operation_buttons) {
        if (!offers(button.operation)) {
            continue;
        }
        const HookEntry hook = placement(button.placement);
        add(button.label, [this, button, hook] { (this->*button.run)(hook); });
        // The readiness button below keeps this pointer, so the network's steps must stay in place
        // while the panel is in use.
        const Step* step = step_for(button.operation);
        // Rewarded videos are asked about through the adapter's own method, which also serves
        // networks that have no step for the question. Other operations get a button only where
        // their step has an `asks` call.
        if (button.operation == Operation::show_rewarded_video) {
            add_question("rewarded ready?", [this, hook] { return is_rewarded_video_ready(hook); });
        } else if (step != nullptr && !step->asks.name.empty()) {
            add_question(fmt::format("{} ready?", button.placement),
                         [this, step, hook] { return send(step->asks, hook); });
        }
    }
    column.add_gap();
    for (const PanelExtras::Button& button : network_.panel.buttons) {
        // The reference is to an element of `network_.panel.buttons`, not to a local, so it holds
        // as long as the adapter keeps that list unchanged.
        add(button.label, [this, &button] {
            // There is no hook and no `init` here, so these calls can draw only on constants,
            // settings, consent and the plug-in's name. The two empty sources last until the end
            // of this statement, by when the arguments have been read.
            const engine::Json args = button.call.arguments({shell_, utils_, {}, {}, network_.plugin});
            shell_.log.print_r(link_.call(button.call.name, args), button.label);
        });
    }
    return column;
}

}  // namespace lib_ads::adapters
