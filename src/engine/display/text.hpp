#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/drawable.hpp"
#include "engine/display/textures.hpp"

namespace engine {

/// The resource that stands for the system font, plain or bold.
inline constexpr std::string_view system_font = "OpenSans-Bold.ttf";

struct TextStyle {
    double size = 12;
    std::string font{system_font};  ///< a font file of the resources; the system font stands in for a missing one
    Color color = white;
    double wrap_width = 0;  ///< above 0: the text is this wide, and its lines wrap
    TextAlign align = TextAlign::left;
};

/// One or more lines of text, set at the screen's own scale.
class Text : public Drawable {
public:
    Text(Stage& stage, std::string text, TextStyle style);

    [[nodiscard]] const std::string& text() const { return text_; }
    void set_text(std::string text);

protected:
    void paint(const Painter& painter) override;
    void describe(const Describer& describer) const override;

private:
    [[nodiscard]] TextLayout layout(double pixels_per_unit) const;
    void measure();

    std::string text_;
    TextStyle style_;
    std::shared_ptr<Texture> texture_;
    double texture_density_ = 0;
};

}  // namespace engine
