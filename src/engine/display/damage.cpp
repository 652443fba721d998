/*
 * Finds which parts of a screen must be drawn again, and cuts a draw list down to them. `compare`
 * folds the quads of each owner into one digest and one box, looks the owner up in the previous
 * screen, and collects the boxes of those that differ; `merge` then turns these into a few
 * disjoint rectangles. Each call makes its own list the baseline for the next, so a list that was
 * compared but not drawn would leave its changes unseen. `redrawn_within` takes such rectangles
 * and repeats the list once for each, clipped to it.
 */
#include "engine/display/damage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
/// Rectangles that cover more than this share of the viewport are drawn as the whole of it.
constexpr double most_of_viewport = 0.75;

/// Folds values into 64 bits, byte by byte (FNV-1a).
class Digest {
public:
    explicit Digest(std::uint64_t value) : value_(value) {}

    // Folds the raw bytes, so a type with padding must be added field by field, as `folded` does.
    // Values that compare equal but differ in their bits, such as 0.0 and -0.0, count as
    // different.
    template <class T>
    Digest& add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value_ = (value_ ^ bytes[i]) * prime;
        }
        return *this;
    }
    [[nodiscard]] std::uint64_t value() const { return value_; }

    static constexpr std::uint64_t start = 0xcbf29ce484222325;

private:
    static constexpr std::uint64_t prime = 0x100000001b3;
    std::uint64_t value_;
};

// Continues the owner's digest with one more quad, so the order of its quads counts too. The
// texture's version is folded in because a texture can be redrawn while its id and the vertices
// stay the same.
std::uint64_t folded(std::uint64_t digest, const Vertex* quad, const DrawList::Batch& batch,
                     std::uint64_t texture_version) {
    Digest more(digest);
    more.add(batch.texture).add(texture_version).add(batch.blend.source).add(batch.blend.destination);
    const Rect clip = batch.clip.value_or(Rect{});
    // Whether there is a clip is folded separately, or no clip would look the same as a clip equal
    // to `Rect{}`.
    more.add(batch.clip.has_value()).add(clip.left).add(clip.top).add(clip.right).add(clip.bottom);
    for (const Vertex* vertex = quad; vertex != quad + 4; ++vertex) {
        more.add(vertex->x).add(vertex->y).add(vertex->color).add(vertex->u).add(vertex->v);
    }
    return more.value();
}

/// The box around a quad's corners, within `clip`. Nothing when it covers no pixel there.
std::optional<Rect> bounds_of(const Vertex* quad, const std::optional<Rect>& clip) {
    Rect box{quad->x, quad->y, quad->x, quad->y};
    for (const Vertex* vertex = quad + 1; vertex != quad + 4; ++vertex) {
        box = box.united({vertex->x, vertex->y, vertex->x, vertex->y});
    }
    if (clip) {
        box = box.intersected(*clip);
    }
    return box.empty() ? std::nullopt : std::optional(box);
}

// Rounds outwards, so that partly covered pixels are included: 10.2 to 20.1 becomes 10 to 21.
Rect whole_pixels(const Rect& rect) {
    return {std::floor(rect.left), std::floor(rect.top), std::ceil(rect.right), std::ceil(rect.bottom)};
}

bool overlap(const Rect& one, const Rect& other) {
    return !one.intersected(other).empty();
}

double area(const Rect& rect) {
    return rect.width() * rect.height();
}

/// Marks the longest subsequence of `orders` that rises: the most that can stay in their order.
std::vector<bool> longest_rising(const std::vector<std::size_t>& orders) {
    std::vector<std::size_t> ends;  // for each length, where the run of it with the least last order ends
    std::vector<std::size_t> previous(orders.size(), none);
    for (std::size_t i = 0; i < orders.size(); ++i) {
        // With orders 0, 3, 1, 2 the 1 takes the place of the 3 as the end of a run of two, and
        // the 2 then extends that to a run of three. Following `previous` back from the last end
        // marks 0, 1 and 2, and leaves 3 as the one that moved.
        const auto end = std::ranges::lower_bound(ends, orders[i], {}, [&](std::size_t at) { return orders[at]; });
        if (end != ends.begin()) {
            previous[i] = *(end - 1);
        }
        if (end == ends.end()) {
            ends.push_back(i);
        } else {
            *end = i;
        }
    }
    std::vector<bool> rising(orders.size(), false);
    for (std::size_t i = ends.empty() ? none : ends.back(); i != none; i = previous[i]) {
        rising[i] = true;
    }
    return rising;
}

}  // namespace

const std::vector<Rect>& Damage::compare(const DrawList& list, std::span<const QuadOrigin> origins,
                                         const Rect& viewport) {
    next_.painted.clear();
    next_.places.clear();
    // `origins` must hold one entry for each quad, in the order of the list, since both pointers
    // advance together.
    const Vertex* quad = list.vertices.data();
    const QuadOrigin* origin = origins.data();
    const void* last_owner = nullptr;
    for (const auto& batch : list.batches) {
        for (std::size_t i = 0; i < batch.quad_count; ++i, quad += 4, ++origin) {
            const auto [place, added] = next_.places.try_emplace(origin->owner, next_.painted.size());
            if (added) {
                next_.painted.push_back({origin->owner, std::nullopt, Digest::start});
            }
            Painted& painted = next_.painted[place->second];
            if (!added && origin->owner != last_owner) {
                // It paints around another, so where that other stands among its quads is part of what it shows.
                painted.digest = Digest(painted.digest).add(last_owner).value();
            }
            last_owner = origin->owner;
            painted.digest = folded(painted.digest, quad, batch, origin->texture_version);
            // A quad that is clipped away still counts in the digest but adds no bounds, so an
            // owner may end up with none.
            if (const auto box = bounds_of(quad, batch.clip)) {
                painted.bounds = painted.bounds ? painted.bounds->united(*box) : *box;
            }
        }
    }

    rects_.clear();
    // After `forget` the stored viewport is empty and equals no viewport, which leads to the full
    // redraw below.
    const bool known = viewport_ == viewport;
    viewport_ = viewport;
    if (known) {
        const auto damage = [this](const std::optional<Rect>& box) {
            if (box) {
                rects_.push_back(*box);
            }
        };
        std::vector<std::size_t> orders;
        std::vector<const Painted*> unchanged;
        for (const Painted& now : next_.painted) {
            const auto before = last_.places.find(now.owner);
            if (before == last_.places.end()) {
                damage(now.bounds);
            } else if (const Painted& then = last_.painted[before->second]; then.digest != now.digest) {
                // The old box has to be cleared of what was there, and the new one has to show
                // what is there now.
                damage(then.bounds);
                damage(now.bounds);
            } else {
                // Gathered in the new order but holding the old places, so owners that kept their
                // relative order give rising numbers.
                orders.push_back(before->second);
                unchanged.push_back(&now);
            }
        }
        for (const Painted& then : last_.painted) {
            if (!next_.places.contains(then.owner)) {
                damage(then.bounds);
            }
        }
        // Only owners outside the longest rising run count as moved. When one owner of ten comes
        // to the front, its box alone is damaged, not those of the nine it passed.
        const std::vector<bool> in_order = longest_rising(orders);
        for (std::size_t i = 0; i < unchanged.size(); ++i) {
            if (!in_order[i]) {
                damage(unchanged[i]->bounds);
            }
        }
        merge(viewport);
    } else {
        whole_ = true;
        rects_.push_back(viewport);
    }
    // The old screen becomes the scratch space that the next call clears and refills.
    std::swap(last_, next_);
    return rects_;
}

void Damage::merge(const Rect& viewport) {
    const Rect within = whole_pixels(viewport);
    for (Rect& rect : rects_) {
        rect = whole_pixels(rect).intersected(within);
    }
    std::erase_if(rects_, [](const Rect& rect) { return rect.empty(); });

    const auto bound_all = [this] {
        Rect all = rects_.front();
        for (const Rect& rect : rects_) {
            all = all.united(rect);
        }
        rects_.assign(1, all);
    };
    // The uniting below compares pairs, so more than 32 rectangles are first replaced by the box
    // around them.
    if (rects_.size() > 4 * most_rects) {
        bound_all();
    }
    // A rectangle that grew may now reach one before it in the list, so the passes repeat until
    // one unites nothing.
    for (bool united = true; united;) {
        united = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                if (overlap(rects_[i], rects_[j])) {
                    rects_[i] = rects_[i].united(rects_[j]);
                    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                    united = true;
                    // The loop's increment makes this `i + 1`: the grown rectangle is checked
                    // again with all that follow it.
                    j = i;
                }
            }
        }
    }
    if (rects_.size() > most_rects) {
        bound_all();
    }
    // The rectangles are disjoint by now, so their areas add up without counting a pixel twice. On
    // a viewport of 800 by 600, more than 360000 covered pixels mean drawing the whole.
    double covered = 0;
    for (const Rect& rect : rects_) {
        covered += area(rect);
    }
    whole_ = covered > most_of_viewport * area(within);
    if (whole_) {
        rects_.assign(1, viewport);
    }
}

DrawList redrawn_within(const DrawList& list, std::span<const Rect> rects, Pixel background) {
    // Replaces the old pixels, alpha included, instead of blending the background over them.
    constexpr Blend copy{BlendFactor::one, BlendFactor::zero};
    DrawList part;
    for (const Rect& rect : rects) {
        for (const auto& [x, y] : {std::pair{rect.left, rect.top}, std::pair{rect.right, rect.top},
                                   std::pair{rect.right, rect.bottom}, std::pair{rect.left, rect.bottom}}) {
            part.vertices.push_back({static_cast<float>(x), static_cast<float>(y), background, 0, 0});
        }
        part.batches.push_back({no_texture, copy, rect, 1});

        const Vertex* quad = list.vertices.data();
        for (const auto& batch : list.batches) {
            // A quad that crosses two rectangles is copied for both, and each copy is clipped to
            // its own, so it is not blended twice where the rectangles are disjoint.
            DrawList::Batch kept{batch.texture, batch.blend, batch.clip ? batch.clip->intersected(rect) : rect};
            if (kept.clip->empty()) {
                // The quads of a skipped batch must still be stepped over, or the next batch would
                // read the wrong vertices.
                quad += 4 * batch.quad_count;
                continue;
            }
            for (std::size_t i = 0; i < batch.quad_count; ++i, quad += 4) {
                if (bounds_of(quad, kept.clip)) {
                    part.vertices.insert(part.vertices.end(), quad, quad + 4);
                    ++kept.quad_count;
                }
            }
            if (kept.quad_count > 0) {
                part.batches.push_back(kept);
            }
        }
    }
    return part;
}

}  // namespace engine
