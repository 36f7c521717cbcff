#pragma once
// Fixture for tests of the service HTTP clients: the service fixture plus a loopback server that
// every service host points at, short time-outs, and helpers that wait for the network in real
// time and then step the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "LoopbackHosts.h"
#include "LoopbackServer.h"
#include "NetWait.h"
#include "ScopedSettings.h"
#include "ServiceGateways.h"
#include "ServiceTest.h"
#include "engine/net/HttpClient.h"

namespace testsupport {

class NetTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        pointServiceHostsAt(server, settings);
        settings.set("http", "connectTimeout", "1000").set("http", "stallTimeout", "1000");
        engine::net::HttpClient::getInstance()->setSettings(engine::net::HttpSettings::fromDeploymentSettings());
        runScene();
    }
    void TearDown() override {
        server.stop();
        waitForNetwork();
        ServiceTest::TearDown();
    }

    // Waits until nothing is in flight, then runs the frame that delivers the answers.
    void settle() {
        ASSERT_TRUE(waitForNetwork());
        step();
    }
    // Runs whole frames of 1/60 s for about this long, letting each frame's requests finish.
    void runFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            step();
            ASSERT_TRUE(waitForNetwork());
        }
    }

    // The address of a port on this machine that nothing listens on any more.
    static std::string closedPortUrl() {
        LoopbackServer gone;
        return gone.httpUrl();
    }

    // A completion that records every text it gets.
    struct Results {
        std::vector<std::string> texts;
        auto callback() {
            return [this](const std::string& text) { texts.push_back(text); };
        }
    };

    LoopbackServer server;
    ScopedSettings settings;
};

}  // namespace testsupport
