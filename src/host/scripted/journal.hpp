#pragma once

#include <string_view>

#include "engine/core/json.hpp"
#include "engine/core/signal.hpp"

namespace host {

/// Tells its listeners of everything that crosses the ports, as the events that docs/driver.md describes.
class Journal : public engine::Signal<engine::Json> {
public:
    void add(std::string_view kind, engine::Json fields) {
        fields["kind"] = kind;
        dispatch(fields);
    }
};

}  // namespace host
