/*
 * Records the journal's events from the virtual host and gives tests ways to query them, along
 * with the pending requests, the stage and the documents. The listener set up in the constructor
 * feeds two lists: events_ for the queries, and errors_ for the check in the destructor. Queries
 * by kind go through events, and the lookups of requests and leaves follow one pattern, where a
 * plural or yes-or-no form tolerates a miss and the single form throws.
 */
#include "support/rig.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace test {

using engine::Json;

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

Rig::Rig(const Options& options) : VirtualHost(options) {
    watching_ = journal.listen([this](const Json& event) {
        // An error goes into both lists, so forget_events does not excuse it: take_errors is what
        // empties errors_.
        events_.push_back(event);
        if (event.at("kind") == "error") {
            errors_.push_back(event.at("message"));
        }
    });
}

Rig::~Rig() {
    // Non-fatal failures let every leftover error be reported, rather than the first alone.
    for (const std::string& message : errors_) {
        ADD_FAILURE() << "unhandled error: " << message;
    }
}

std::vector<Json> Rig::events(std::string_view kind) const {
    std::vector<Json> found;
    std::ranges::copy_if(events_, std::back_inserter(found),
                         [&](const Json& event) { return event.at("kind").get<std::string_view>() == kind; });
    return found;
}

std::vector<std::string> Rig::texts(std::string_view kind, const char* field) const {
    std::vector<std::string> found;
    for (const Json& event : events(kind)) {
        // Throws if an event of this kind lacks the field, so the kind and field have to belong
        // together.
        found.push_back(event.at(field));
    }
    return found;
}

bool Rig::logged(std::string_view part) const {
    return std::ranges::any_of(log_lines(), [&](const std::string& line) { return contains(line, part); });
}

std::vector<std::string> Rig::plugin_calls(std::string_view name) const {
    std::vector<std::string> calls;
    for (const Json& event : events("plugin")) {
        if (event.at("name").get<std::string_view>() == name) {
            const std::string list = engine::json::encode(event.at("args"));
            // The encoded list loses its outer brackets: ["id",true,null] for the call init
            // becomes init("id",true,null), and an empty list becomes init().
            calls.push_back(event.at("call").get<std::string>() + "(" + list.substr(1, list.size() - 2) + ")");
        }
    }
    return calls;
}

std::vector<Json> Rig::plugin_args(std::string_view name, std::string_view call) const {
    std::vector<Json> lists;
    for (const Json& event : events("plugin")) {
        if (event.at("name").get<std::string_view>() == name && event.at("call").get<std::string_view>() == call) {
            lists.push_back(event.at("args"));
        }
    }
    return lists;
}

std::vector<std::string> Rig::take_errors() {
    // Hands over the messages and leaves the list empty, so the destructor reports just what comes
    // later.
    return std::exchange(errors_, {});
}

// The pointer leads into the transport's own list and may not outlive a change to it, which is why
// request hands out a copy.
const host::ScriptedTransport::Pending* Rig::find_request(std::string_view url_part) const {
    const auto& pending = transport.pending();
    const auto found = std::ranges::find_if(pending, [&](const auto& each) { return contains(each.url, url_part); });
    return found == pending.end() ? nullptr : &*found;
}

bool Rig::is_pending(std::string_view url_part) const {
    return find_request(url_part) != nullptr;
}

host::ScriptedTransport::Pending Rig::request(std::string_view url_part) const {
    if (const auto* found = find_request(url_part)) {
        return *found;
    }
    throw std::runtime_error("no request for " + std::string(url_part) + " is pending");
}

void Rig::respond(std::string_view url_part, int status, std::string body, std::string type) {
    // Goes by the id of the first match, so when two pending addresses contain the part, the older
    // one is answered and the other stays pending.
    respond(request(url_part).id, status, std::move(body), std::move(type));
}

std::vector<engine::Leaf> Rig::leaves(std::string_view file_or_text) const {
    auto found = engine.stage.leaves();
    std::erase_if(found,
                  [&](const engine::Leaf& leaf) { return leaf.file != file_or_text && leaf.text != file_or_text; });
    return found;
}

engine::Leaf Rig::leaf(std::string_view file_or_text) const {
    const auto found = leaves(file_or_text);
    if (found.empty()) {
        throw std::runtime_error("the stage does not show " + std::string(file_or_text));
    }
    // The leaves come back to front, so the last match is the one on top.
    return found.back();
}

void Rig::drag(engine::Point from, engine::Point to) {
    down(from);
    move(to);
    up(to);
}

engine::Pixel Rig::pixel_at(engine::Point point) {
    // Stage points become pixels by taking off the screen's origin and then scaling: with the
    // origin at (-50, 0) and a scale of 2, the point (0, 10) is the pixel (100, 20).
    const engine::Point pixel = (point - engine.screen.actual().point_at({0, 0})) * engine.screen.scale();
    const engine::Bitmap screen = engine.stage.capture();
    // A point on the far edge would fall one past the last pixel: in a width of 200, x = 200 is
    // clamped to 199. Points off the screen answer the nearest edge pixel.
    return screen.at(std::clamp(static_cast<int>(pixel.x), 0, screen.size.width - 1),
                     std::clamp(static_cast<int>(pixel.y), 0, screen.size.height - 1));
}

void Rig::write_document(std::string_view name, std::string_view content) {
    // The folders are made first, so that a name such as "a/b.json" can be written when "a" does
    // not exist yet.
    std::filesystem::create_directories((device.directories().documents / name).parent_path());
    if (!engine.files.write(name, content)) {
        throw std::runtime_error("cannot write " + std::string(name));
    }
}

Json Rig::read_json(std::string_view name) const {
    // A file that holds the JSON value null gives the same answer as a missing one.
    return engine::json::decode(engine.files.read(name).value_or("")).value_or(Json());
}

std::string Rig::png(engine::PixelSize size, engine::Pixel color) {
    // One entry per pixel, so a size of 2 by 3 takes 6 copies of the colour.
    const engine::Bitmap bitmap{size, std::vector(static_cast<std::size_t>(size.width * size.height), color)};
    return graphics.encode_image(bitmap, engine::ImageFormat::png).value();
}

}  // namespace test
