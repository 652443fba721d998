#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/transport.hpp"
#include "host/scripted/journal.hpp"

namespace host {

/// Tells the journal of every request, and leaves it pending until `finish` is called or `network` answers it.
class ScriptedTransport : public engine::Transport {
public:
    struct Pending {
        engine::RequestId id = 0;
        std::string url;
        std::size_t max_bytes = 0;
    };

    /// `network` may be null.
    ScriptedTransport(Journal& journal, std::unique_ptr<engine::Transport> network);

    void start(engine::RequestId id, const std::string& url, std::size_t max_bytes) override;
    void cancel(engine::RequestId id) override;
    std::vector<Finished> poll() override;

    /// Oldest first.
    [[nodiscard]] const std::vector<Pending>& pending() const { return pending_; }
    /// Ends a request at the next `poll`. False when it is not pending.
    bool finish(engine::RequestId id, engine::HttpResponse response);

private:
    std::optional<Pending> take(engine::RequestId id);

    Journal& journal_;
    std::unique_ptr<engine::Transport> network_;
    std::vector<Pending> pending_;
    std::vector<Finished> finished_;
};

}  // namespace host
