/*
 * Turns the engine's drawn leaves and its counters into the JSON that Player adds to the answers
 * of `stage` and `stats`.
 */
#include "drive/reports.hpp"

#include "engine/core/json.hpp"

namespace drive {

using engine::Json;
using engine::Leaf;

namespace {

// There is no default case, so a compiler can warn when a new kind is not handled; until then such
// a kind is reported as "shape".
const char* name_of(Leaf::Kind kind) {
    switch (kind) {
        case Leaf::Kind::image: return "image";
        case Leaf::Kind::sprite: return "sprite";
        case Leaf::Kind::text: return "text";
        case Leaf::Kind::particle: return "particle";
        case Leaf::Kind::shape: break;
    }
    return "shape";
}

Json entry_for(const Leaf& leaf) {
    using engine::json::number;
    Json entry{{"kind", name_of(leaf.kind)},
               {"box", {number(leaf.box.left), number(leaf.box.top), number(leaf.box.right), number(leaf.box.bottom)}},
               {"alpha", number(leaf.alpha)},
               {"mirrored", leaf.mirrored},
               {"in_snapshot", leaf.in_snapshot}};
    // A key is left out when the leaf has no such value. For frame and text the test is for
    // presence, so frame 0 or an empty text is still reported.
    if (!leaf.file.empty()) {
        entry["file"] = leaf.file;
    }
    if (leaf.frame) {
        entry["frame"] = *leaf.frame;
    }
    if (leaf.text) {
        entry["text"] = *leaf.text;
    }
    return entry;
}

}  // namespace

Json stage_report(const engine::Stage& stage) {
    // Starts as an array so that an empty stage gives [] and not null.
    Json entries = Json::array();
    for (const Leaf& leaf : stage.leaves()) {
        entries.push_back(entry_for(leaf));
    }
    return entries;
}

Json stats_report(const engine::Stats& stats) {
    return {{"objects", stats.objects},     {"timers", stats.timers}, {"transitions", stats.transitions},
            {"listeners", stats.listeners}, {"sounds", stats.sounds}, {"texture_bytes", stats.texture_bytes}};
}

}  // namespace drive
