#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Lets a callback that has no handle of its own notice that its owner has gone.
class Lifetime {
public:
    using Witness = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void end() { token_.reset(); }
    [[nodiscard]] bool ended() const { return !token_; }
    /// Expires when this lifetime ends or is destroyed.
    [[nodiscard]] Witness witness() const { return token_; }

    /// `callback`, made to do nothing once this lifetime is over.
    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [witness = witness(), callback = std::move(callback)](auto&&... args) {
            if (!witness.expired()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace engine
