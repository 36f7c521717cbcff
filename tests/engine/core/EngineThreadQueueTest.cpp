/*
 * Checks that drain() runs posted tasks in order and leaves those posted meanwhile for the next
 * call.
 */
#include "engine/core/EngineThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::EngineThreadQueue;

TEST(EngineThreadQueueTest, TaskPostedDuringDrainWaitsForTheNextDrain) {
    EngineThreadQueue queue;
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    std::thread worker([&] { queue.post([&] { order.push_back(2); }); });
    // Joined before the drain, so that 2 is surely queued behind 1.
    worker.join();
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.pending(), 1u);
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
