/*
 * Builds a modal dialog that asks for a sum and reports the outcome to its caller. The keypad
 * edits the text of answer_text_, which check_answer() compares with the sum. A right answer leads
 * through a timer to close_with(), a wrong one through a shake to ask_again(), and cancel() closes
 * at once. New presses pass through accept(), so that enabled_ can hold input back while a result
 * is played.
 */
#include "services/gate_dialog.hpp"

#include <array>

#include "engine/display/shapes.hpp"
#include "services/overlay_input.hpp"
#include "shell/shell.hpp"
#include "toolkit/ui_effects.hpp"

namespace services {

using namespace std::chrono_literals;
using engine::Color;
using engine::Point;
using engine::Size;

namespace {

constexpr Color fog_color{0, 0, 0, 0.35};
constexpr Color question_color = Color::from_bytes(59, 59, 59);
constexpr Color answer_color = Color::from_bytes(161, 161, 161);
constexpr Color right_color = Color::from_bytes(150, 216, 126);
constexpr Color wrong_color = Color::from_bytes(255, 0, 0);

constexpr const char* font = "OpenSans-Bold.ttf";
constexpr std::string_view back_key = "back";
// The empty string keeps a gap in the last row: add_keypad() adds no key for it but still moves
// one column on.
constexpr std::array<std::array<std::string_view, 3>, 4> keypad{{
    {"1", "2", "3"},
    {"4", "5", "6"},
    {"7", "8", "9"},
    {"", "0", back_key},
}};
constexpr Size key_size{58, 30};
// Where "1" goes; with key_size as the step, the columns lie at x = -58, 0 and 58 and the rows at
// y = -14, 16, 46 and 76.
constexpr Point first_key{-58, -14};
// A sum above 99 could not be typed in, so questions must stay below that.
constexpr std::size_t max_digits = 2;

constexpr auto praise_time = 1000ms;
// Taken one after the other, the moves lead x through -5, 5, -5, 3, -3 and back to 0, in 380 ms
// altogether. Keep their sum at 0, or each wrong answer would leave the dialog a little further
// aside.
constexpr std::array<toolkit::MoveStep, 6> head_shake{
    {{40ms, {-5, 0}}, {80ms, {10, 0}}, {80ms, {-10, 0}}, {70ms, {8, 0}}, {70ms, {-6, 0}}, {40ms, {3, 0}}}};

std::string art(std::string_view name) {
    return fmt::format("images/parental_gate/{}.png", name);
}

engine::Sprite& add_age_gate(engine::Group& parent) {
    constexpr Size frame{45, 45};
    constexpr engine::Duration period{3119.997803};
    // Frames repeat every 49 units (45 and a gap of 4). The 81 of the grid fill 16 rows of five
    // and one place of the next row, at y = 2 + 16 * 49 = 786. The four added by hand, three
    // further down the first column and then the one at (51, 786), make 85, and are appended in
    // the order in which they are to play.
    auto frames = engine::Grid{.frame = frame, .count = 81, .columns = 5, .margin = 2, .gap = 4}.frames();
    for (const Point& corner : {Point{2, 835}, Point{2, 884}, Point{2, 933}, Point{51, 786}}) {
        frames.push_back(engine::Rect::at(corner, frame));
    }
    const auto sheet = make_sheet(parent.stage().textures().require(art("age_gate")), {243, 978}, std::move(frames));
    return parent.add_at<engine::Sprite>({-44, -97}, sheet, period);
}

}  // namespace

GateDialog::GateDialog(engine::Stage& stage, shell::Shell& shell, Question question, std::shared_ptr<Caller> caller)
    : ManagedObject(stage, shell),
      debug_(shell.log.tagged("PARENTRAL_GATE")),
      question_(question),
      caller_(std::move(caller)) {
    debug_("{} + {} = {}", question.a, question.b, question.sum());
    // Unlike cancel(), the back key goes straight to destroy() and so passes by close_with(),
    // where the callbacks are run.
    own(shell.back_key.capture([this] { destroy(); }, key_logger(debug_)));
    set_position(stage.screen().centre());
    Group& back = *add_layer("back");
    add_layer("middle");
    Group& front = *add_layer("front");

    const engine::Rect visible = stage.screen().visible();
    // The fog belongs to the dialog and shakes with it. The moves reach 5 units to either side,
    // and the extra width gives 10 on each, so the fog's edges stay out of sight.
    constexpr double room_to_shake = 20;
    auto& fog = back.add<engine::Rectangle>(Size{visible.width() + room_to_shake, visible.height()}, fog_color);
    // Returning true keeps touches from whatever lies below the dialog. accept() is called only
    // for its note that a touch has begun; its answer doesn't matter here.
    fog.on_touch([this](const engine::TouchEvent& event) {
        accept(event);
        return true;
    });
    back.add<engine::Image>(art("bg"), Size{183, 265});
    add_heading(front);
    add_question(front);
    add_keypad();
    add_button("cancel", {85, 30}, {-42.5, 110}, &GateDialog::cancel);
    add_button("continue", {85, 30}, {42.5, 110}, &GateDialog::check_answer);
    add_button("cancel_big", {41, 41}, {83, -115}, &GateDialog::cancel);
}

void GateDialog::add_heading(engine::Group& front) {
    add_item("animation", add_age_gate(front)).play();
    // The same text twice, white one unit above black, which gives it a shadow; the white one must
    // be added last to lie on top.
    for (const auto& [y, color] : {std::pair{-94.5, engine::black}, std::pair{-95.5, engine::white}}) {
        front.add_at<engine::Text>({32, y}, "FOR\nPARENTS", engine::TextStyle{13, font, color});
    }
}

void GateDialog::add_question(engine::Group& front) {
    constexpr double y = -50;
    constexpr double half_answer_width = 17;
    const engine::TextStyle style{25, font};
    question_text_ = &front.add<engine::Text>(fmt::format("{} + {} = ", question_.a, question_.b), style);
    question_text_->set_anchor(engine::anchor::center_left);
    // Centres the question together with the room for its answer, 34 units. A question 80 wide
    // starts at -40 - 17 = -57 and ends at 23, where the answer begins, and that room ends at 57.
    question_text_->set_position({-question_text_->size().width / 2 - half_answer_width, y});
    answer_text_ = &front.add_at<engine::Text>({question_text_->bounds().right, y}, "", style);
    answer_text_->set_anchor(engine::anchor::center_left);
    set_colors(question_color, answer_color);
}

void GateDialog::add_keypad() {
    Point position = first_key;
    for (const auto& row : keypad) {
        for (const std::string_view key : row) {
            if (!key.empty()) {
                add_key(key, position);
            }
            position.x += key_size.width;
        }
        position = {first_key.x, position.y + key_size.height};
    }
}

void GateDialog::add_key(std::string_view key, Point position) {
    Group& group = *add_group(fmt::format("button_{}", key), "middle");
    group.set_position(position);
    auto& idle = group.add<engine::Image>(art(key == back_key ? "button_back" : "button_inactive"), key_size);
    auto& pressed = group.add<engine::Image>(art("button_active"), key_size);
    pressed.set_visible(false);
    group.add<engine::Image>(art(key), key_size);

    // A press takes the focus, and the key is typed when the touch is over while the key still has
    // it. Sliding off the key gives the focus up without typing. The lambda may keep `key`, since
    // it views a literal of `keypad`.
    group.on_touch([this, key, &group, &idle, &pressed](const engine::TouchEvent& event) {
        if (accept(event) && event.phase == engine::TouchPhase::began) {
            stage().set_focus(group);
        } else if (stage().has_focus(group) && (event.is_over() || !group.stage_bounds().contains(event.position))) {
            stage().release_focus();
            if (event.is_over()) {
                type(key);
            }
        }
        // Set on each event from the focus alone, so that exactly one of the two pictures shows,
        // however the press ended.
        pressed.set_visible(stage().has_focus(group));
        idle.set_visible(!pressed.visible());
        return true;
    });
}

void GateDialog::add_button(std::string_view picture, Size size, Point position, void (GateDialog::*action)()) {
    auto& button = layer("front")->add_at<engine::Image>(position, art(picture), size);
    button.on_touch([this, &button, action](const engine::TouchEvent& event) {
        if (accept(event) && ends_on(button, event)) {
            stage().release_focus();
            // Input stops before the action runs, so that a second tap cannot start another
            // outcome; after a wrong answer ask_again() allows it again. The action comes last
            // because cancel() takes the dialog away, and nothing of it may be used after that.
            enabled_ = false;
            (this->*action)();
        }
        return true;
    });
}

bool GateDialog::accept(const engine::TouchEvent& event) {
    // Noted before the test, so that the very event that begins a touch already counts. Once set,
    // the flag stays set.
    touched_ = touched_ || event.phase == engine::TouchPhase::began;
    return enabled_ && touched_;
}

void GateDialog::type(std::string_view key) {
    std::string input = answer_text_->text();
    // A digit beyond the second is ignored, as is the back key on an empty answer: "1", "2", "5"
    // leaves "12", and back then leaves "1".
    if (key != back_key && input.size() < max_digits) {
        input += key;
    } else if (key == back_key && !input.empty()) {
        input.pop_back();
    }
    answer_text_->set_text(input);
}

void GateDialog::check_answer() {
    // Compared as text, so "07" is not accepted for 7, and an empty answer is wrong.
    if (answer_text_->text() == std::to_string(question_.sum())) {
        debug_("SUCCESS");
        set_colors(right_color, right_color);
        // enabled_ stays false meanwhile, so the green answer can be neither edited nor cancelled
        // by a button before the callback runs.
        timer = stage().scheduler().after(praise_time, [this] { close_with(caller_->callbacks.success_callback); });
    } else {
        debug_("WRONG");
        set_colors(wrong_color, wrong_color);
        // The back key can take the dialog away during the shake, hence the guard by its lifetime
        // around the callback.
        transition = toolkit::bouncexy(*this, head_shake, {.callback = lifetime().guard([this] { ask_again(); })});
    }
}

void GateDialog::cancel() {
    debug_("FAILED");
    close_with(caller_->callbacks.fail_callback);
}

void GateDialog::ask_again() {
    enabled_ = true;
    set_colors(question_color, answer_color);
    answer_text_->set_text("");
}

void GateDialog::close_with(const std::function<void()>& callback) {
    // Closes even when the callback throws: the dialog takes no input any more, and would shut the player out.
    const engine::Owned<Object> closing(*this);
    // A caller that is already over gets no callback, and finish() comes first so that the task is
    // settled before foreign code runs. `callback` refers into caller_, which the dialog holds, so
    // the dialog must not go before the call; `closing` acts only at the end of the scope.
    if (callback && !caller_->over()) {
        caller_->finish();
        callback();
    }
}

void GateDialog::set_colors(Color question, Color answer) {
    question_text_->set_color(question);
    answer_text_->set_color(answer);
}

}  // namespace services
