/*
 * Checks the text, fonts and sizes a label reports, and how each overflow mode fits text into
 * given dimensions. The tests have no fixture, so they reset the director themselves.
 */
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"

using engine::Label;
using engine::Size;

TEST(LabelTest, KeepsTextAndFonts) {
    Label* score = Label::createWithBMFont("fonts/score.fnt", "1200");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "1200");
    EXPECT_EQ(score->getLabelType(), Label::LabelType::BMFONT);
    EXPECT_EQ(score->getBMFontFilePath(), "fonts/score.fnt");
    score->setBMFontSize(15);
    EXPECT_EQ(score->getBMFontSize(), 15);
    score->setString("99");
    EXPECT_EQ(score->getString(), "99");

    Label* plain = Label::createWithSystemFont("Hi", "Helvetica", 20);
    EXPECT_EQ(plain->getSystemFontName(), "Helvetica");
    // A character of the system font counts as half the font size in width: 2 x 10 = 20 wide, and
    // one line is 20 high.
    EXPECT_EQ(plain->getContentSize(), Size(20, 20));
    engine::Director::getInstance()->reset();
}

TEST(LabelTest, OverflowModesShapeTheContent) {
    struct Case {
        const char* name;
        Label::Overflow overflow;
        const char* text;
        Size dimensions;
        Size contentSize;
        float renderingFontSize;
        const char* shown;  // null: not checked
    };
    const Case cases[] = {
        {"none grows with the text", Label::Overflow::NONE, "abcdefgh", Size(0, 0), Size(40, 10), 10, "abcdefgh"},
        {"shrink fits the width", Label::Overflow::SHRINK, "abcdefgh", Size(20, 10), Size(20, 10), 5, "abcdefgh"},
        {"shrink leaves short text", Label::Overflow::SHRINK, "ab", Size(20, 10), Size(20, 10), 10, "ab"},
        {"clamp cuts", Label::Overflow::CLAMP, "abcdefgh", Size(20, 10), Size(20, 10), 10, "abcd"},
        {"clamp counts characters", Label::Overflow::CLAMP, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", Size(15, 10),
         Size(15, 10), 10, "\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"resize height wraps", Label::Overflow::RESIZE_HEIGHT, "abcdefgh", Size(20, 10), Size(20, 20), 10,
         "abcdefgh"},
        {"none takes the longest line and counts an empty last one", Label::Overflow::NONE, "ab\ncdef\n", Size(0, 0),
         Size(20, 30), 10, nullptr},
        {"resize height wraps each line apart", Label::Overflow::RESIZE_HEIGHT, "abcdefgh\nab\n", Size(20, 10),
         Size(20, 40), 10, nullptr},
    };
    for (const auto& c : cases) {
        // All rows share the same checks, so the name is what tells which row failed.
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithSystemFont("", "Helvetica", 10, c.dimensions);
        // The mode is set while the label is still empty, so the text is laid out under it from
        // the start.
        label->setOverflow(c.overflow);
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), c.contentSize);
        EXPECT_EQ(label->getRenderingFontSize(), c.renderingFontSize);
        if (c.shown != nullptr) {
            EXPECT_EQ(label->getShownString(), c.shown);
        }
    }
    engine::Director::getInstance()->reset();
}
