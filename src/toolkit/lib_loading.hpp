#pragma once

#include "toolkit/lib_object.hpp"

namespace toolkit {

/// The "loading" animation, 100 units square, turning on top of `parent` until it is destroyed.
ManagedObject& new_loading_dots(engine::Group& parent, shell::Shell& shell);

}  // namespace toolkit
