#pragma once

#include <functional>

#include "game/pages.hpp"
#include "game/places.hpp"
#include "game/widgets.hpp"

namespace game {

/// The strip at the top that shows a step's headers.
class CategoryBar {
public:
    using OnChoose = std::function<void(const Record& header)>;

    CategoryBar(engine::Group& group, const Places& places, shell::Sounds& sounds, OnChoose on_choose);

    /// Shows these headers, from where the bar was last paged to.
    void build_category_bar(Records headers);
    /// The next build begins with the first header.
    void rewind() { pages_.first = 0; }
    /// Takes the icons away.
    void clear() { icons_.remove_children(); }
    void set_frame_visible(bool visible) { frame_.set_visible(visible); }
    void relayout() { group_.set_position(places_.in_bar(0)); }

private:
    struct Arrow {
        toolkit::Button& button;
        engine::Transition bounce;

        void offer(bool offered);
    };

    toolkit::Button& add_arrow(const std::string& name, double x, void (Pages::*turn)());
    void show_page();
    void add_icon(const Record& header, std::size_t slot);

    engine::Group& group_;
    const Places& places_;
    shell::Sounds& sounds_;
    OnChoose on_choose_;
    Pages pages_;
    engine::Group& frame_;
    Arrow left_;
    Arrow right_;
    engine::Group& icons_;
};

}  // namespace game
