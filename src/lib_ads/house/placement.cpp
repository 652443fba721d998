#include "lib_ads/house/placement.hpp"

#include <algorithm>

namespace lib_ads::house {
namespace {

using engine::Rect;

/// A rectangle along one axis.
struct Span {
    double start = 0;
    double end = 0;

    [[nodiscard]] double length() const { return end - start; }
    [[nodiscard]] double centre() const { return (start + end) / 2; }
};

Span across(const Rect& rect) {
    return {rect.left, rect.right};
}

Span down(const Rect& rect) {
    return {rect.top, rect.bottom};
}

/// A pose along one axis.
struct Stand {
    double position = 0;
    double anchor = 0;
};

Stand aligned(double fraction, bool in_space, Stand now, Span drawn, Span bounds) {
    const double centre = in_space ? drawn.length() / 2 + fraction * std::max(bounds.length() - drawn.length(), 0.0)
                                   : fraction * bounds.length();
    return {bounds.start + centre + now.position - drawn.centre(), now.anchor};
}

Stand against_edge(const AxisRule& rule, Span bounds) {
    switch (rule.edge) {
        case AxisRule::Edge::start: return {bounds.start, rule.anchor.value_or(0)};
        case AxisRule::Edge::end: return {bounds.end, rule.anchor.value_or(1)};
        case AxisRule::Edge::none: break;
    }
    return {0, rule.anchor.value_or(0.5)};
}

double shift_into(Span drawn, Span view) {
    return drawn.start < view.start ? view.start - drawn.start : std::min(view.end - drawn.end, 0.0);
}

}  // namespace

std::vector<Rect> lay_out_blocks(BlockFlow flow, std::span<const double> lengths, engine::Size view) {
    const Rect whole = Rect::centred(view);
    if (flow == BlockFlow::none || lengths.empty()) {
        return {whole};
    }
    const bool stacked = flow == BlockFlow::portrait;
    Span rest = stacked ? down(whole) : across(whole);
    std::vector<Rect> blocks;
    for (const double length : lengths) {
        const double end = length > 0 ? std::min(rest.start + length, rest.end) : rest.end;
        blocks.push_back(stacked ? Rect{whole.left, rest.start, whole.right, end}
                                 : Rect{rest.start, whole.top, end, whole.bottom});
        rest.start = end;
        if (rest.length() <= 0) {
            break;
        }
    }
    return blocks;
}

Pose place(const PlacementRule& rule, const Subject& subject, std::span<const Rect> blocks, engine::Size view) {
    const bool in_block = rule.block >= 1 && rule.block <= blocks.size();
    const Rect bounds = in_block ? blocks[rule.block - 1] : Rect::centred(view);
    const auto along = [&](const AxisRule& axis, Stand now, Span (*span_of)(const Rect&)) {
        if (rule.mode == PlacementRule::Mode::unplaced) {
            return now;
        }
        if (rule.mode == PlacementRule::Mode::fixed) {
            return Stand{axis.position, axis.anchor.value_or(0.5)};
        }
        if (subject.is_group || rule.block_align) {
            return aligned(axis.align, rule.align_in_space, now, span_of(subject.bounds), span_of(bounds));
        }
        return against_edge(axis, span_of(bounds));
    };
    const Stand x = along(rule.x, {subject.pose.position.x, subject.pose.anchor.x}, across);
    const Stand y = along(rule.y, {subject.pose.position.y, subject.pose.anchor.y}, down);
    return {{x.position + rule.x.offset, y.position + rule.y.offset}, {x.anchor, y.anchor}};
}

engine::Point shift_into_view(const Rect& bounds, engine::Size view) {
    const Rect whole = Rect::centred(view);
    return {shift_into(across(bounds), across(whole)), shift_into(down(bounds), down(whole))};
}

}  // namespace lib_ads::house
