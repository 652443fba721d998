#pragma once

#include <memory>

namespace host {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns something of a C library, which `release` gives back.
template <class T, auto release>
using CHandle = std::unique_ptr<T, Releaser<release>>;

}  // namespace host
