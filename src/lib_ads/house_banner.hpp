#pragma once

#include <optional>
#include <string>

#include "engine/display/object.hpp"
#include "engine/display/ref.hpp"
#include "engine/display/textures.hpp"
#include "engine/ports/transport.hpp"
#include "lib_ads/serving.hpp"

namespace lib_ads {

/// A picture of the maker's own with a store link, which holds the banner's place until a network's banner comes.
class HouseBanner {
public:
    explicit HouseBanner(Serving& serving) : serving_(serving) {}

    /// Shows the banner, after asking the server for today's if that is due and downloading a missing picture.
    void fetch();
    /// Also keeps a fetch that is under way from showing it.
    void remove();

    /// The library never clears this, and sets it again whenever a network's banner has come.
    bool zenori_banner_disabled = true;

private:
    struct Data {
        std::string name;  ///< begins the picture's file name
        std::string url;   ///< without its scheme
    };

    [[nodiscard]] static std::optional<Data> read(const engine::Json& record);
    [[nodiscard]] std::optional<Data> stored_data() const;
    [[nodiscard]] bool is_due() const;
    void request_data();
    void take_answer(const engine::HttpResponse& response);
    void show();
    [[nodiscard]] std::string file_name(std::string_view suffix) const;
    [[nodiscard]] std::optional<engine::Picture> find_picture() const;
    void draw(engine::Picture picture);
    void open_store(const std::string& url);

    Serving& serving_;
    std::optional<Data> data_;
    bool wanted_ = false;
    bool download_tried_ = false;
    engine::Owned<engine::Object> image_;
    engine::Request request_;
    engine::Request download_;
};

}  // namespace lib_ads
