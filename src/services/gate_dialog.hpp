#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/text.hpp"
#include "services/parental_gate.hpp"
#include "toolkit/lib_object.hpp"

namespace services {

/// The parental gate's question and keypad. It holds the back key while it is open, and closes itself.
class GateDialog : public toolkit::ManagedObject {
public:
    /// Whoever waits for the outcome; cancelled when they no longer do.
    struct Caller : engine::Task {
        explicit Caller(GateCallbacks given) : callbacks(std::move(given)) {}

        GateCallbacks callbacks;
    };

    GateDialog(engine::Stage& stage, shell::Shell& shell, Question question, std::shared_ptr<Caller> caller);

private:
    void add_heading(engine::Group& front);
    void add_question(engine::Group& front);
    void add_keypad();
    void add_key(std::string_view key, engine::Point position);
    void add_button(std::string_view picture, engine::Size size, engine::Point position, void (GateDialog::*action)());

    /// Notes a touch, and answers whether it counts. The one that opened the dialog does not: the finger may well be
    /// resting where Cancel has just appeared.
    bool accept(const engine::TouchEvent& event);
    void type(std::string_view key);
    void check_answer();
    void cancel();
    void ask_again();
    void close_with(const std::function<void()>& callback);
    void set_colors(engine::Color question, engine::Color answer);

    shell::DebugLog debug_;
    Question question_;
    std::shared_ptr<Caller> caller_;
    engine::Text* question_text_ = nullptr;
    engine::Text* answer_text_ = nullptr;  ///< holds the digits typed
    bool enabled_ = true;
    bool touched_ = false;  ///< a touch has begun on the dialog
};

}  // namespace services
