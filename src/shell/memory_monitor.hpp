#pragma once

#include <string>
#include <string_view>

#include "engine/engine.hpp"

namespace shell {

/// A developer's view of the heap and the textures, in MB.
class MemoryMonitor {
public:
    explicit MemoryMonitor(engine::Engine& engine) : engine_(engine) {}

    /// Frees what is unused, then logs and answers one line of the figures and their highest values.
    std::string memUsage(std::string_view prefix = {});
    /// Runs `memUsage` on every frame, or stops that.
    void monitorMem(bool stop = false);
    /// Shows the figures and the frame rate on a panel across the top of the screen, or removes that.
    void displayMemUsage(bool stop = false);

private:
    struct Gauge {
        double now = 0;
        double high = 0;

        void set(std::size_t bytes);
    };

    void measure();

    engine::Engine& engine_;
    Gauge heap_;
    Gauge textures_;
    engine::Subscription monitor_;
    engine::Owned<engine::Group> panel_;
};

}  // namespace shell
