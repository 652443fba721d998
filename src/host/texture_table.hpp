#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/ports/graphics.hpp"

namespace host {

/// A back end's textures by the ids that it hands out, from 1 up, none given twice.
template <class Texture>
class TextureTable {
public:
    engine::TextureId add(Texture texture) {
        textures_.emplace(++last_id_, std::move(texture));
        return last_id_;
    }
    /// Throws `std::out_of_range` for an id that is not in the table. What it answers stays where it is until taken.
    [[nodiscard]] Texture& at(engine::TextureId id) { return textures_.at(id); }
    [[nodiscard]] const Texture& at(engine::TextureId id) const { return textures_.at(id); }
    /// Nothing for an id that is not in the table.
    std::optional<Texture> take(engine::TextureId id) {
        auto node = textures_.extract(id);
        return node ? std::optional<Texture>(std::move(node.mapped())) : std::nullopt;
    }

    [[nodiscard]] auto begin() const { return textures_.begin(); }
    [[nodiscard]] auto end() const { return textures_.end(); }

private:
    std::unordered_map<engine::TextureId, Texture> textures_;
    engine::TextureId last_id_ = engine::no_texture;
};

}  // namespace host
