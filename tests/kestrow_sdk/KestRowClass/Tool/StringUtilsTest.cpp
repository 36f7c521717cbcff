#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"

#include <gtest/gtest.h>

#include "kestrow_sdk/KestRowClass/Tool/UrlEncodeHelper.h"

namespace {

TEST(StringUtilsTest, FormatCutsAtItsCeiling) {
    EXPECT_EQ(format("%s=%d", "level", 7), "level=7");
    for (size_t length : {kFormatCeiling - 1, kFormatCeiling, kFormatCeiling + 500}) {
        const std::string text(length, 'x');
        EXPECT_EQ(format("%s", text.c_str()), std::string(kFormatCeiling - 1, 'x')) << length;
    }
}

TEST(StringUtilsTest, SplitKeepsEveryPiece) {
    struct Row {
        const char* text;
        const char* delimiters;
        std::vector<std::string> pieces;
    };
    const Row rows[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b", ""}},
        {",a", ",", {"", "a"}},
        {"", ",", {""}},
        {"a|b*c|", "|*", {"a", "b", "c", ""}},
        {"a,b", "", {"a,b"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(split1(row.text, row.delimiters), row.pieces) << row.text;
        std::vector<std::string> appended = {"kept"};
        rt_split(row.text, row.delimiters, appended);
        EXPECT_EQ(appended.size(), row.pieces.size() + 1);
        EXPECT_EQ(appended.front(), "kept");
    }
}

TEST(StringUtilsTest, ReplaceRemovesEveryOccurrence) {
    EXPECT_EQ(replace("home|top*1,2", "|", ""), "hometop*1,2");
    EXPECT_EQ(replace(replace(replace("home|top*1,2", "|", ""), "*", ""), ",", ""), "hometop12");
    EXPECT_EQ(replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replace("a", "abc", ""), "a");
    EXPECT_EQ(replace("abc", "", "x"), "abc");
}

TEST(StringUtilsTest, NumberConversionsReadLeadingDigits) {
    EXPECT_EQ(string2Int("271x"), 271);
    EXPECT_EQ(string2Int("abc12"), 0);
    EXPECT_EQ(string2Int("-5"), -5);
    EXPECT_FLOAT_EQ(string2Float("1.5x"), 1.5f);
    EXPECT_EQ(int2String(-42), "-42");
    EXPECT_EQ(long2String(9007199254740993), "9007199254740993");
    EXPECT_EQ(to_string_unityonly(int64_t{-9007199254740993}), "-9007199254740993");
}

TEST(UrlEncodeHelperTest, EncodesRequestData) {
    EXPECT_EQ(UrlEncodeHelper::url_encode(""), "");
    EXPECT_EQ(UrlEncodeHelper::url_encode("a b~c+d"), "a+b~c%2Bd");
    EXPECT_EQ(UrlEncodeHelper::url_encode("-._~AZaz09"), "-._~AZaz09");
    EXPECT_EQ(UrlEncodeHelper::url_encode("{\"k\":\"é\"}"), "%7B%22k%22%3A%22%C3%A9%22%7D");
    EXPECT_EQ(UrlEncodeHelper::url_encode(std::string("\0/", 2)), "%00%2F");
    for (const std::string& text : {std::string("a b+c/é%"), std::string("{\"uid\": \"x&y=z\"}")}) {
        EXPECT_EQ(UrlEncodeHelper::url_decode(UrlEncodeHelper::url_encode(text)), text);
    }
    EXPECT_EQ(UrlEncodeHelper::url_decode("%7b%7D%zz%4"), "{}%zz%4");
}

}  // namespace
