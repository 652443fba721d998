/*
 * Decides whether the rating prompt is due, shows it as an alert box and records the answer in the
 * database. It is due when the one-time trigger fires, whose flag the session keeps, or when
 * enough days have passed since the date on record. A record marked as rated rules out both.
 */
#include "shell/rate_prompt.hpp"

namespace shell {
namespace {

constexpr double seconds_per_day = 86400;
constexpr int rate_button = 1;
constexpr int later_button = 2;

}  // namespace

RatePrompt::RatePrompt(engine::Device& device, const Settings& settings, Session& session, Database& database,
                       SystemUi& system_ui)
    : device_(device), settings_(settings), session_(session), database_(database), system_ui_(system_ui) {}

bool RatePrompt::rateDialog() {
    const engine::EpochSeconds now = device_.wall_clock();
    database_.create(now);
    if (!showRateDialog || !settings_.rateDialog) {
        return false;
    }
    const auto record = database_.getRateDialog();
    // Runs before the record is checked, so the trigger is used up even if the player has already
    // rated.
    const bool triggered = fire_first_run_trigger(now);
    if (!record || record->rate_dialog_choice == RateChoice::rated) {
        return false;
    }
    const auto waited = static_cast<double>(now - record->rate_dialog_first_show_date);
    // With a setting of 1 day, 80000 seconds are too few and 86400 are enough.
    if (!triggered && waited < seconds_per_day * settings_.rate_after_days) {
        return false;
    }
    system_ui_
        .show_alert({settings_.rate_dialog_title, settings_.rate_dialog_message, {"Rate", "Remind me later"}},
                    lifetime_.guard([this](int button) { on_answer(button); }))
        .detach();
    return true;
}

bool RatePrompt::fire_first_run_trigger(engine::EpochSeconds now) {
    // Without a first run in the session, the time played counts as 0.
    const auto played = static_cast<double>(now - session_.first_run.value_or(now));
    if (!settings_.rate_after_first_run || session_.first_day_rate || played <= *settings_.rate_after_first_run) {
        return false;
    }
    session_.first_day_rate = true;
    // Saved before the prompt is shown, so the trigger stays spent in later runs too.
    session_.saveSession();
    return true;
}

void RatePrompt::on_answer(int button) {
    // Any other button value leaves the record as it is, and the prompt stays due by date.
    if (button == rate_button) {
        if (!settings_.ReviewURL.empty()) {
            engine::open_url(device_, settings_.ReviewURL);
        }
        database_.setRateDialog(RateChoice::rated, device_.wall_clock());
    } else if (button == later_button) {
        database_.setRateDialog(RateChoice::not_rated, device_.wall_clock());
    }
}

}  // namespace shell
