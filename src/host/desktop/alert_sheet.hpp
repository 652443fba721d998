#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/events.hpp"
#include "engine/display/textures.hpp"
#include "engine/ports/device.hpp"

namespace host {

/// An alert, as the desktop shows it: a card with its buttons one below the other, above the dimmed stage.
/// All positions are pixels of the window.
class AlertSheet {
public:
    AlertSheet(engine::Graphics& graphics, std::filesystem::path resources, engine::Alert alert);

    void draw(engine::TextureId target, const engine::Rect& viewport);
    [[nodiscard]] bool needs_drawing() const { return changed_; }

    /// The alert's answer, when this phase ends a press on a button (from 1). A sheet without buttons answers 0 to a
    /// tap anywhere. Nothing can be pressed until it has been drawn.
    std::optional<int> touch(engine::TouchPhase phase, engine::Point position);

private:
    /// A white picture, and where and in which colour it is drawn.
    struct Piece {
        std::unique_ptr<engine::Texture> texture;
        engine::Rect box;
        engine::Color color;
        std::optional<int> sinks_with;  ///< the button whose press moves it down
    };
    struct Target {
        int answer = 0;
        engine::Rect box;
    };

    void fit(const engine::Rect& viewport);
    /// Lays the card out with its top edge at `top`, and answers its height.
    double lay_out(double top);
    double add_text(engine::TextLayout layout, double top, engine::Color color, std::optional<int> sinks_with = {});
    double add_button(int number, double top);
    Piece rounded(const engine::Rect& box, double radius, engine::Color color, std::optional<int> sinks_with = {});
    [[nodiscard]] engine::TextLayout text(const std::string& words, std::string_view font, double size) const;
    /// A box on whole pixels, centred across the viewport.
    [[nodiscard]] engine::Rect band(double width, double top, double height) const;
    [[nodiscard]] std::optional<int> answer_at(engine::Point position) const;

    engine::Graphics& graphics_;
    std::filesystem::path resources_;
    engine::Alert alert_;
    engine::Rect viewport_;
    double unit_ = 1;  ///< pixels to a unit of the sheet's measures
    double inner_width_ = 0;
    engine::TextureTally texture_tally_;
    std::vector<Piece> pieces_;
    std::vector<Target> targets_;
    std::optional<int> held_;     ///< where the touch began
    std::optional<int> pressed_;  ///< the same, while the touch is over it
    bool changed_ = true;
};

}  // namespace host
