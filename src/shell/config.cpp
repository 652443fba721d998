/*
 * Builds the engine configuration from constants and from the settings made for the edition, of
 * which only the version and the sku are used.
 */
#include "shell/config.hpp"

#include "shell/settings.hpp"

namespace shell {

engine::Config make_config(Edition edition) {
    const Settings settings = make_settings(edition, false, {});
    return {.content = {320, 480},
            .frames_per_second = 60,
            .hd_threshold = hd_threshold,
            .build = {.app_name = "null",
                      .version = settings.app_version,
                      .package = settings.sku,
                      .mode = "release",
                      .build = "unknown",
                      .engine_build = "null"}};
}

}  // namespace shell
