/*
 * Checks that a Value converts between its scalar types when it is read, that containers copy by
 * content, and that reads of the wrong type come back empty.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(ValueTest, ReadsConvertBetweenScalarTypes) {
    struct Case {
        const char* name;
        Value value;
        int asInt;
        float asFloat;
        bool asBool;
        const char* asString;
    };
    // Reading as int drops the fraction toward zero, so -1.75 gives -1 and the text "12.5" gives
    // 12; 1e20 is beyond the range of int and stops at 2147483647.
    const Case cases[] = {
        {"int", Value(42), 42, 42.0f, true, "42"},
        {"float", Value(2.5f), 2, 2.5f, true, "2.5"},
        {"double", Value(-1.75), -1, -1.75f, true, "-1.75"},
        {"bool", Value(true), 1, 1.0f, true, "true"},
        {"numeric text", Value("12.5"), 12, 12.5f, true, "12.5"},
        {"false text", Value("false"), 0, 0.0f, false, "false"},
        {"zero text", Value("0"), 0, 0.0f, false, "0"},
        {"none", Value(), 0, 0.0f, false, ""},
        {"huge double saturates", Value(1e20), 2147483647, 1e20f, true, "1e+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, ContainersCopyDeeplyAndWrongTypesReadEmpty) {
    ValueMap map{{"list", Value(ValueVector{Value(1), Value("two")})}, {"n", Value(3)}};
    Value original(map);
    Value copy = original;
    // Writes into the copy's own map: the original must go on reading 3 under "n".
    copy.asValueMap()["n"] = Value(4);
    EXPECT_EQ(original.asValueMap().at("n").asInt(), 3);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().at(1).asString(), "two");
    EXPECT_NE(original, copy);

    // A number holds neither map nor list, yet both reads must give an empty container.
    const Value number(5);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
    Value moved = std::move(copy);
    EXPECT_EQ(moved.getType(), Value::Type::MAP);
    EXPECT_TRUE(copy.isNull());  // NOLINT(bugprone-use-after-move): moved-from reads as none
}
