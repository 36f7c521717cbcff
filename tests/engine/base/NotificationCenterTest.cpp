/*
 * Checks how the shared notification center delivers posts: by name, in order of registration, and
 * unaffected by changes made while a post is running. Targets are plain local variables whose
 * addresses serve as identities.
 */
#include "engine/base/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NotificationCenter;

class NotificationCenterTest : public ::testing::Test {
protected:
    // The observers capture locals of the test by reference, so they must be gone before the next
    // test posts.
    void TearDown() override { center()->reset(); }
    static NotificationCenter* center() { return NotificationCenter::getInstance(); }
};

TEST_F(NotificationCenterTest, ObserversOfTheNameHearInRegistrationOrderOncePerTarget) {
    std::vector<std::string> heard;
    const int first = 0, second = 0, other = 0;
    center()->addObserver(&second, [&](engine::Ref*) { heard.push_back("second"); }, "tick");
    center()->addObserver(&first, [&](engine::Ref*) { heard.push_back("first"); }, "tick");
    // Same target and same name as the line above, so this registration is ignored and the first
    // callback stays.
    center()->addObserver(&first, [&](engine::Ref*) { heard.push_back("first again"); }, "tick");
    center()->addObserver(&other, [&](engine::Ref*) { heard.push_back("other"); }, "tock");
    center()->postNotification("tick");
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"}));

    heard.clear();
    center()->removeObserver(&second, "tick");
    center()->postNotification("tick");
    // After this no target listens to "tick", so the third post adds nothing.
    center()->removeAllObservers(&first);
    center()->postNotification("tick");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST_F(NotificationCenterTest, ChangesDuringAPostCountFromTheNextPostAndTheObjectOutlivesIt) {
    std::vector<int> values;
    const int remover = 0, late = 0;
    center()->addObserver(&remover, [&](engine::Ref* object) {
        values.push_back(static_cast<engine::Integer*>(object)->getValue());
        // The running callback removes itself and then still uses its captures, so the center must
        // keep the function alive until it returns.
        center()->removeAllObservers(&remover);
        center()->addObserver(&late, [&](engine::Ref* o) { values.push_back(-static_cast<engine::Integer*>(o)->getValue()); },
                              "id");
    }, "id");
    engine::Integer* seven = engine::Integer::create(7);
    // One reference belongs to the autorelease pool and one to the test, so a count of 2 after the
    // post means nothing was kept.
    seven->retain();
    center()->postNotification("id", seven);
    EXPECT_EQ(values, std::vector<int>{7});
    EXPECT_EQ(seven->getReferenceCount(), 2u) << "retained for the post only";
    center()->postNotification("id", seven);
    EXPECT_EQ(values, (std::vector<int>{7, -7}));
    seven->release();
}

}  // namespace
