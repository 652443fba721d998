/*
 * Shows an alert about device identifiers and remembers in a saved record that the player has
 * closed it. show() reads that record and picks the wording by the coppa setting, and on_answer()
 * either writes the record or opens the policy page.
 */
#include "services/eu_policy.hpp"

#include "shell/shell.hpp"

namespace services {

namespace {

constexpr const char* record_file = "eu_policy.data";
constexpr const char* first_run_key = "is_first_run";

constexpr const char* message_for_children =
    "We use device identifiers to deliver ads. We also share such identifiers and other information from your device "
    "with our advertising partners.";
constexpr const char* message_for_others =
    "We use device identifiers to personalise content and ads, to provide social media features and to analyse our "
    "traffic. We also share such identifiers and other information from your device with our social media, advertising "
    "and analytics partners.";

// Buttons count from 1, in the order of the labels given to show_alert().
constexpr int close_message = 1;
constexpr int see_details = 2;

}  // namespace

std::optional<double> EuPolicy::load_eu_privacy() const {
    const auto record = shell_.load_save.Load(record_file);
    return record ? record->number(first_run_key) : 1;
}

void EuPolicy::show() {
    // Anything but 1 keeps the alert away, an empty optional included.
    if (load_eu_privacy() != 1) {
        return;
    }
    shell_.log.tagged("EU POLICY", shell::TagForm::plain)("-- show eu_policy");
    const char* message = shell_.settings.coppa ? message_for_children : message_for_others;
    alert_ = shell_.system_ui.show_alert({"Notice", message, {"Close message", "See details"}},
                                         [this](int button) { on_answer(button); });
}

void EuPolicy::on_answer(int button) {
    if (button == close_message) {
        shell::KeyValues record;
        // Only this button stores the 0; after "See details" nothing is saved, so the next show()
        // brings the alert again.
        record.set(first_run_key, 0.0);
        shell_.load_save.Save(record, record_file);
    } else if (button == see_details) {
        open_url(shell_.engine.device, shell_.settings.eu_policy_url);
    }
}

}  // namespace services
