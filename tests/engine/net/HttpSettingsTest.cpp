/*
 * Checks how deployment settings in the "http" section become the fields of HttpSettings, once
 * with five keys set and once with none.
 */
#include "engine/net/HttpSettings.h"

#include <gtest/gtest.h>

#include "ScopedSettings.h"

namespace {

using namespace std::chrono_literals;

TEST(HttpSettingsTest, TheHttpSectionFillsEveryField) {
    testsupport::ScopedSettings settings;
    // Values go in as text and come back typed: "1500" is read as 1500 ms. Two keys differ from
    // their fields: totalTimeout fills requestTimeout and stallTimeout fills downloadStallTimeout.
    settings.set("http", "connectTimeout", "1500")
        .set("http", "totalTimeout", "4000")
        .set("http", "stallTimeout", "2000")
        .set("http", "caFile", "/tmp/ca.pem")
        .set("http", "proxy", "http://127.0.0.1:3128");
    const engine::net::HttpSettings http = engine::net::HttpSettings::fromDeploymentSettings();
    EXPECT_EQ(http.connectTimeout, 1500ms);
    EXPECT_EQ(http.requestTimeout, 4000ms);
    EXPECT_EQ(http.downloadStallTimeout, 2000ms);
    EXPECT_EQ(http.caFile, "/tmp/ca.pem");
    EXPECT_EQ(http.proxy, "http://127.0.0.1:3128");
}

TEST(HttpSettingsTest, UnsetKeysKeepTheBuiltInValues) {
    const engine::net::HttpSettings http = engine::net::HttpSettings::fromDeploymentSettings();
    // Comparing with a default-constructed object keeps this test valid when a built-in timeout
    // changes.
    const engine::net::HttpSettings defaults;
    EXPECT_EQ(http.connectTimeout, defaults.connectTimeout);
    EXPECT_EQ(http.requestTimeout, defaults.requestTimeout);
    EXPECT_EQ(http.downloadStallTimeout, defaults.downloadStallTimeout);
    EXPECT_EQ(http.caFile, "");
    EXPECT_EQ(http.proxy, "");
}

}  // namespace
