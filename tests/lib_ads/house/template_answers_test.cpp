/*
 * Takes a load by hand as far as the layout's answer and checks that the layout reaches the cache
 * only if that answer says it succeeded. Each case has its own rig, so no cached layout carries
 * over from the one before.
 */
#include "lib_ads/house/lib_ads_zenori.hpp"
#include "services/parental_gate.hpp"
#include "support/shell_rig.hpp"

namespace lib_ads::house {
namespace {

using engine::Json;

TEST(TemplateAnswers, ALayoutIsCachedOnlyFromAnAnswerThatSaysItSucceeded) {
    const Json creative{{"success", true},
                        {"assets",
                         {{"template", "card"},
                          {"tpl_version", 1},
                          {"assets", {{"picture", "cdn.example/pic.png"}}},
                          {"url", "https://store.example/kite"},
                          {"sku", "example.kite"}}}};
    // The null means that the answer has no success key at all, which is a different case from
    // false.
    for (const Json& success : {Json(true), Json(false), Json()}) {
        test::ShellRig rig(shell::Edition::play, false, {.device = "android-small"});
        rig.shell.settings.house_ad_server = "xp.example";
        rig.shell.start();
        services::ParentalGate gate{rig.shell};
        AdsUtils utils{rig.shell};
        utils.ADID = "id";
        HouseAds ads(rig.shell, utils, gate);
        // Has to be written before init(), which would otherwise send a referrer request to the
        // same script, and the first answer below could go to that one.
        rig.write_document("laz_ref.json", R"({"checked": true})");
        ads.init({});
        ads.load_interstitial({.p = house_provider, .pid = "cakes"});
        rig.respond("zenori_xp.php", 200, creative.dump());
        Json answer{{"template", {{"version", 1}, {"layout", {{"items", Json::array()}}}}}};
        if (!success.is_null()) {
            answer["success"] = success;
        }
        rig.respond("&tpl=card", 200, answer.dump());
        // A null is not equal to true, so a missing flag expects no file, just like false.
        EXPECT_EQ(rig.engine.files.exists("xpcache/card"), success == true) << answer.dump();
    }
}

}  // namespace
}  // namespace lib_ads::house
