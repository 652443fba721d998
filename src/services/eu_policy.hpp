#pragma once

#include <optional>

#include "engine/core/handle.hpp"

namespace shell {
class Shell;
}

namespace services {

/// An alert about device identifiers, which comes until the player has closed it with its button.
class EuPolicy {
public:
    explicit EuPolicy(shell::Shell& shell) : shell_(shell) {}

    /// The record's `is_first_run`: 1, as without a record, while the alert is still to come.
    [[nodiscard]] std::optional<double> load_eu_privacy() const;
    void show();

private:
    void on_answer(int button);

    shell::Shell& shell_;
    engine::Handle alert_;
};

}  // namespace services
