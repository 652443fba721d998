# The publisher's servers, pages, store listings and accounts. Every value here is a placeholder: give the real one
# when configuring, as in -DQUENDALO_MAIN_SERVER=games.example:8443. The code sees them as shell::publisher::<name>.
set(publisher_constants "")

function(publisher_value name placeholder description)
    string(TOUPPER QUENDALO_${name} variable)
    set(${variable} "${placeholder}" CACHE STRING "${description}")
    string(APPEND publisher_constants "inline constexpr const char* ${name} = R\"value(${${variable}})value\";\n")
    set(publisher_constants "${publisher_constants}" PARENT_SCOPE)
endfunction()

publisher_value(main_server "www.zenori.example" "Serves ad settings, cross-promotion and remote switches")
publisher_value(privacy_server "privacy.zenori.example" "Serves the privacy notice")
publisher_value(house_ad_server "xp.zenori.example" "Serves the house ads")
publisher_value(local_test_server "test.zenori.example" "Serves the remote switches in their debug mode")

publisher_value(web_site_url "https://www.zenori.example" "The publisher's web site")
publisher_value(privacy_policy_url "https://www.zenori.example/privacy" "The privacy-policy page")
publisher_value(eu_policy_url "https://www.zenori.example/eu-policy" "The EU-policy page")

publisher_value(package "example.zenori.quendalo" "Package identifier, with ads")
publisher_value(amazon_url "https://amazon.store.example/quendalo" "Amazon listing, with ads")
publisher_value(android_url "https://play.store.example/quendalo" "Google Play listing, with ads")
publisher_value(ios_url "https://itunes.store.example/quendalo" "App Store listing, with ads")
publisher_value(ads_free_package "example.zenori.quendalo.adsfree" "Package identifier, without ads")
publisher_value(ads_free_amazon_url "https://amazon.store.example/quendalo-ads-free" "Amazon listing, without ads")
publisher_value(ads_free_android_url "https://play.store.example/quendalo-ads-free" "Google Play listing, without ads")
publisher_value(ads_free_ios_url "https://itunes.store.example/quendalo-ads-free" "App Store listing, without ads")
publisher_value(windows_store_id "00000000-0000-4000-8000-000000000001" "Windows Phone store id, a UUID")

publisher_value(web_analytics_id "UA-00000000-1" "Web-analytics property id")
publisher_value(inmobi_account_id "00000000000000000000000000000001" "inmobi account id, 32 hexadecimal digits")
publisher_value(mobvista_app_key "00000000000000000000000000000002" "mobvista application key, 32 hexadecimal digits")
publisher_value(house_ad_default_id "00000000-0000-0000-0000-000000000000"
                "The house ads' id and token key where there is no advertising id; their server expects this value")

# The placements of the built-in ad settings.
foreach(store_and_number IN ITEMS "play;11" "itunes;12" "amazon;113")
    list(POP_FRONT store_and_number store number)
    publisher_value(${store}_house_ad_id "${number}" "The game's number at the house-ad server")
    publisher_value(${store}_chartboost_app_id "000000000000000000000001" "chartboost app id, 24 hexadecimal digits")
    publisher_value(${store}_chartboost_signature "0000000000000000000000000000000000000001"
                    "chartboost app signature, 40 hexadecimal digits")
endforeach()
foreach(system IN ITEMS android ios)
    publisher_value(${system}_admob_app_id "admob-${system}-app" "admob app id")
    publisher_value(${system}_admob_interstitial_id "admob-${system}-interstitial" "admob interstitial ad-unit id")
endforeach()

set(publisher_include_dir ${PROJECT_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${publisher_include_dir}/shell/publisher.hpp @ONLY CONTENT [[
// Made by cmake/Publisher.cmake.
#pragma once

namespace shell::publisher {

@publisher_constants@
}  // namespace shell::publisher
]])
