#pragma once

#include <stdexcept>
#include <utility>

#include "engine/core/lifetime.hpp"

namespace engine {

/// Refers to a display object, and turns empty when that is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(&object), witness_(object.lifetime().witness()) {}  // NOLINT(*-explicit-*)

    [[nodiscard]] T* get() const { return witness_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    /// Throws when it is empty.
    T& operator*() const {
        if (witness_.expired()) {
            throw std::logic_error("the display object has been removed");
        }
        return *object_;
    }
    T* operator->() const { return &**this; }

    /// Removes the object, if it is still there.
    void remove() const {
        if (T* object = get()) {
            object->remove();
        }
    }

private:
    T* object_ = nullptr;
    Lifetime::Witness witness_;
};

/// A `Ref` that removes its object when it is dropped or reassigned.
template <class T>
class Owned : public Ref<T> {
public:
    Owned() = default;
    Owned(T& object) : Ref<T>(object) {}  // NOLINT(*-explicit-*)
    Owned(Owned&& other) noexcept : Ref<T>(other.release()) {}
    Owned& operator=(Owned&& other) noexcept {
        std::exchange(static_cast<Ref<T>&>(*this), other.release()).remove();
        return *this;
    }
    ~Owned() { this->remove(); }

private:
    Ref<T> release() { return std::exchange(static_cast<Ref<T>&>(*this), {}); }
};

}  // namespace engine
