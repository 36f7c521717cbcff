/*
 * Checks the store that keeps released particle arrays for reuse. Arrays go in through give with
 * their length and come out through take, which must match the length, hand out the latest one
 * first and clear its contents. The store is static, so what one caller gives, another can
 * receive.
 */
#include "engine/particles/SpareParticleStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using engine::SpareArrays;

namespace {

// Callers pass a value other than zero, so contents left from an earlier use would show up in
// allZero.
std::unique_ptr<float[]> filled(std::size_t count, float value) {
    auto array = std::make_unique<float[]>(count);
    std::fill_n(array.get(), count, value);
    return array;
}

bool allZero(const float* array, std::size_t count) {
    return std::all_of(array, array + count, [](float v) { return v == 0; });
}

}  // namespace

// Arrays of several lengths given in a mixed order each come back only for their own length,
// latest first, and zeroed; a length with none kept gets a new array.
TEST(SpareParticleStorageTest, AKeptArrayComesBackZeroedAndOnlyForItsOwnLength) {
    auto three = filled(3, 1), five = filled(5, 2), threeAgain = filled(3, 3), seven = filled(7, 4);
    // Addresses are noted before the moves, which leave the unique pointers null. They are
    // compared later but not read through.
    const float* givenThree = three.get();
    const float* givenFive = five.get();
    const float* givenThreeAgain = threeAgain.get();
    SpareArrays<float>::give(std::move(three), 3);
    SpareArrays<float>::give(std::move(five), 5);
    SpareArrays<float>::give(std::move(threeAgain), 3);

    const auto takenFive = SpareArrays<float>::take(5);
    const auto takenThree = SpareArrays<float>::take(3);
    const auto takenThreeToo = SpareArrays<float>::take(3);
    const auto takenSeven = SpareArrays<float>::take(7);
    EXPECT_TRUE(allZero(takenFive.get(), 5));
    EXPECT_TRUE(allZero(takenThree.get(), 3));
    EXPECT_TRUE(allZero(takenThreeToo.get(), 3));
    EXPECT_TRUE(allZero(takenSeven.get(), 7));
    // The test still owns seven, so the store must not hand out that address.
    EXPECT_NE(takenSeven.get(), seven.get());
    if (!engine::kKeepSpareParticleStorage) GTEST_SKIP() << "nothing is kept under the address sanitizer";
    EXPECT_EQ(takenFive.get(), givenFive);
    EXPECT_EQ(takenThree.get(), givenThreeAgain);
    EXPECT_EQ(takenThreeToo.get(), givenThree);
}
