// The same game played on the graphics device and on the processor: each screen must look the same on both.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/party.hpp"

namespace {

using engine::Bitmap;

/// Filtering and rounding differ a little between the two; a difference larger than this is a fault in one of them.
constexpr int tolerance = 16;
/// How many pixels may still differ by more, at the edges of scaled and turned pictures.
constexpr std::size_t most_pixels_over = 0;

struct Screen {
    std::string name;
    Bitmap pixels;
};

/// The screens of one game on this device and back end.
std::vector<Screen> play(const std::string& device, host::Renderer renderer) {
    std::vector<Screen> screens;
    test::Party party(device, renderer);
    party.on_screen = [&](const std::string& name) { screens.push_back({name, party.engine.stage.capture()}); };
    party.play();
    return screens;
}

std::size_t pixels_over_tolerance(const Bitmap& gpu, const Bitmap& cpu) {
    std::size_t over = 0;
    for (std::size_t at = 0; at < gpu.pixels.size(); ++at) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            if (std::abs(gpu.pixels[at][channel] - cpu.pixels[at][channel]) > tolerance) {
                ++over;
                break;
            }
        }
    }
    return over;
}

/// Writes both pictures where the failure says, and answers that folder.
std::filesystem::path keep(host::ScreenGraphics& graphics, const std::string& device, const Screen& gpu,
                           const Screen& cpu) {
    const std::filesystem::path folder = std::filesystem::absolute("mismatched-screens");
    std::filesystem::create_directories(folder);
    for (const auto& [screen, back_end] : {std::pair{&gpu, "gpu"}, {&cpu, "cpu"}}) {
        std::string name = device + " " + screen->name + " " + back_end + ".png";
        std::ranges::replace(name, ' ', '-');
        std::ofstream(folder / name, std::ios::binary)
            << graphics.encode_image(screen->pixels, engine::ImageFormat::png).value();
    }
    return folder;
}

TEST(BackEnds, DrawEveryScreenOfAGameAlikeOnEveryDevice) {
    for (const engine::DeviceInfo& device : host::device_profiles()) {
        SCOPED_TRACE(device.model);
        const std::vector<Screen> on_gpu = play(device.model, host::Renderer::gpu);
        std::size_t seen = 0;
        {
            test::Party party(device.model, host::Renderer::cpu);
            party.on_screen = [&](const std::string& name) {
                ASSERT_LT(seen, on_gpu.size()) << name;
                const Screen& gpu = on_gpu[seen++];
                ASSERT_EQ(gpu.name, name);
                const Screen cpu{name, party.engine.stage.capture()};
                ASSERT_EQ(cpu.pixels.size, gpu.pixels.size) << name;
                const std::size_t over = pixels_over_tolerance(gpu.pixels, cpu.pixels);
                EXPECT_LE(over, most_pixels_over)
                    << name << ": pixels that differ by more than " << tolerance << "; both pictures are in "
                    << keep(party.graphics, device.model, gpu, cpu).string();
            };
            party.play();
        }
        EXPECT_EQ(seen, on_gpu.size());
    }
}

}  // namespace
