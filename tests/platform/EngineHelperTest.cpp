// The engine's Java helper class: device facts and the gyroscope, on the in-process Java side.
#include "platform/EngineHelper.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/core/EventListenerGyroscope.h"
#include "platform/FakeJavaBackend.h"

namespace {

class EngineHelperTest : public engine::testing::EngineTest {
protected:
    // The backend is shared by the whole process, so its handlers and recorded calls must not
    // outlive the test.
    void TearDown() override {
        platform::FakeJavaBackend::shared().reset();
        EngineTest::TearDown();
    }
};

TEST_F(EngineHelperTest, AGyroscopeReadingArrivesInUnitsOfGravityWithItsTimeInSeconds) {
    struct Reading {
        double x, y, z, timestamp;
    };
    std::vector<Reading> readings;
    auto* listener = engine::EventListenerGyroscope::create([&](engine::Gyroscope* reading, engine::Event*) {
        readings.push_back({reading->x, reading->y, reading->z, reading->timestamp});
    });
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    // The clone is registered as a second listener with its own priority, so one sensor event has
    // to produce two readings.
    auto* copy = listener->clone();
    dispatcher()->addEventListenerWithFixedPriority(copy, 2);

    // Each axis is divided by standard gravity, 9.80665, and its sign is turned: 9.80665 becomes
    // -1 and -19.6133 becomes 2. The time comes in nanoseconds, so 1500000000 becomes 1.5 seconds.
    platform::EngineHelper::onGyroscopeSensorChanged(9.80665f, 0, -19.6133f, 1500000000);
    ASSERT_EQ(readings.size(), 2u) << "the copy carries the same callback";
    EXPECT_DOUBLE_EQ(readings[0].x, -1.0);
    EXPECT_DOUBLE_EQ(readings[0].y, 0);
    // The input is a float, so this axis is compared with a tolerance.
    EXPECT_NEAR(readings[0].z, 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(readings[0].timestamp, 1.5);
    // A listener without a callback still counts as available.
    EXPECT_TRUE(engine::EventListenerGyroscope::create(nullptr)->checkAvailable());
}

TEST_F(EngineHelperTest, TheGyroscopeSwitchesReachTheJavaHelper) {
    auto& java = platform::FakeJavaBackend::shared();
    // Only two of the three methods get a handler. The third, disableGyroScope, is left out on
    // purpose, so that its call ends up among the missed ones.
    java.answer({platform::EngineHelper::kClassPath, "setGyroScopeInterval", "(F)V"});
    java.answer({platform::EngineHelper::kClassPath, "enableGyroScope", "()V"});
    platform::EngineHelper::setGyroscopeInterval(0.25f);
    platform::EngineHelper::enableGyroscope();
    platform::EngineHelper::disableGyroscope();  // not there: reported, nothing else
    ASSERT_EQ(java.callsTo("setGyroScopeInterval").size(), 1u);
    EXPECT_FLOAT_EQ(java.callsTo("setGyroScopeInterval")[0].arguments[0].asFloat(), 0.25f);
    EXPECT_EQ(java.callsTo("enableGyroScope").size(), 1u);
    ASSERT_EQ(java.missedCalls().size(), 1u);
    // The Java names spell GyroScope with a capital S, unlike the C++ methods that call them.
    EXPECT_EQ(java.missedCalls()[0].method.name, "disableGyroScope");
}

}  // namespace
