/*
 * Small helpers for network descriptions: a lookup of steps by operation and a maker of paired
 * panel buttons.
 */
#include "lib_ads/adapters/network.hpp"

#include <algorithm>

namespace lib_ads::adapters {

// The pointer is good only while `steps` is unchanged; of duplicates, the first wins.
const Step* find_step(const std::vector<Step>& steps, Operation operation) {
    const auto found = std::ranges::find(steps, operation, &Step::operation);
    return found == steps.end() ? nullptr : &*found;
}

std::vector<PanelExtras::Button> on_and_off(const std::string& label, std::string_view call) {
    return {{label + " on", {call, {true}}}, {label + " off", {call, {false}}}};
}

}  // namespace lib_ads::adapters
