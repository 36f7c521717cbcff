/*
 * Lays out text by arithmetic, without reading a font: a code point is half the font size wide and
 * a line is one font size high. Setters that affect measurement store their value and call
 * updateLayout, which derives the content size, the rendering font size and the number of shown
 * characters afresh from the stored fields. Results therefore depend on the current fields, not on
 * the order in which they were set, except that the font setters also choose the label type.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Bytes 10xxxxxx continue a character.
bool startsCharacter(unsigned char c) { return (c & 0xC0) != 0x80; }

// The text's lines measured in code points, without keeping each line's length.
struct LineMeasure {
    // Starts at one because text without a newline, even empty text, is still one line.
    size_t lines = 1;
    size_t longest = 0;
    size_t characters = 0;
};

// Counts code points, not bytes: "ab\ncde" gives 2 lines, longest 3, 5 characters. A trailing
// newline opens one more, empty line.
LineMeasure measureLines(const std::string& text) {
    LineMeasure measure;
    size_t current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            measure.longest = std::max(measure.longest, current);
            current = 0;
            ++measure.lines;
        } else if (startsCharacter(c)) {
            ++current;
            ++measure.characters;
        }
    }
    // The last line has no newline to close it, so it is compared here.
    measure.longest = std::max(measure.longest, current);
    return measure;
}

// Calls visit with each line's length in code points, first line first.
template <class Visit>
void forEachLineLength(const std::string& text, Visit visit) {
    size_t current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            visit(current);
            current = 0;
        } else if (startsCharacter(c)) {
            ++current;
        }
    }
    // Reports the last line, which is empty after a trailing newline; visit is thus called at
    // least once.
    visit(current);
}

// The byte length of the first n code points.
size_t bytesOfCharacters(const std::string& text, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (startsCharacter(static_cast<unsigned char>(text[i]))) {
            // Stops at the first byte of code point n, so a cut here never splits a multi-byte
            // character. With a two-byte character followed by "a", n = 1 gives 2.
            if (count == n) return i;
            ++count;
        }
    }
    return text.size();
}

// Setup runs after init, so its values replace the defaults, and is skipped when init fails. The
// result is autoreleased: a caller that keeps it must retain it.
template <class Setup>
Label* createWith(Setup setup) {
    auto* label = new Label();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    setup(label);
    label->autorelease();
    return label;
}

}  // namespace

Label* Label::create() {
    return createWith([](Label*) {});
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith([&](Label* label) {
        label->setSystemFontName(font);
        label->setSystemFontSize(fontSize);
        // Alignment is written directly because the layout does not read it.
        label->hAlignment_ = hAlignment;
        label->vAlignment_ = vAlignment;
        label->setDimensions(dimensions.width, dimensions.height);
        label->setString(text);
    });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWith([&](Label* label) {
        label->setTTFFontFile(fontFile, fontSize);
        label->hAlignment_ = hAlignment;
        label->vAlignment_ = vAlignment;
        label->setDimensions(dimensions.width, dimensions.height);
        label->setString(text);
    });
}

Label* Label::createWithBMFont(const std::string& bmFontFile, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth) {
    return createWith([&](Label* label) {
        label->setBMFontFilePath(bmFontFile);
        label->hAlignment_ = hAlignment;
        // A limit of zero or less leaves the width to follow the text; the height follows it in
        // either case.
        if (maxLineWidth > 0) label->setDimensions(float(maxLineWidth), 0);
        label->setString(text);
    });
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    updateLayout();
    return true;
}

void Label::setString(const std::string& text) {
    text_ = text;
    updateLayout();
}

std::string Label::getShownString() const { return text_.substr(0, bytesOfCharacters(text_, shownCharacters_)); }

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    updateLayout();
}

void Label::setDimensions(float width, float height) {
    // Negative sizes become 0, and 0 on an axis means that the text decides it.
    dimensions_ = Size(std::max(width, 0.0f), std::max(height, 0.0f));
    updateLayout();
}

void Label::setSystemFontName(const std::string& font) {
    systemFontName_ = font;
    // A name does not displace a BMFONT or TTF font already chosen. No layout is needed, since
    // measurement uses the size and not the name.
    if (labelType_ != LabelType::BMFONT && labelType_ != LabelType::TTF) labelType_ = LabelType::STRING_TEXTURE;
}

void Label::setSystemFontSize(float size) {
    // Kept for any label type, but measured with only while the label is neither BMFONT nor TTF.
    systemFontSize_ = size;
    updateLayout();
}

void Label::setTTFFontFile(const std::string& file, float size) {
    ttfFontFile_ = file;
    ttfFontSize_ = size;
    labelType_ = LabelType::TTF;
    updateLayout();
}

bool Label::setBMFontFilePath(const std::string& file, float fontSize) {
    // An empty path changes nothing, so the earlier font and type remain.
    if (file.empty()) return false;
    bmFontFile_ = file;
    // A size of zero or less keeps the size set before.
    if (fontSize > 0) bmFontSize_ = fontSize;
    labelType_ = LabelType::BMFONT;
    updateLayout();
    return true;
}

void Label::setBMFontSize(float size) {
    bmFontSize_ = size;
    updateLayout();
}

float Label::nominalFontSize() const {
    switch (labelType_) {
        // An unset size falls back to the default, so a bitmap font label does not collapse to
        // zero.
        case LabelType::BMFONT: return bmFontSize_ > 0 ? bmFontSize_ : kDefaultBMFontSize;
        case LabelType::TTF: return ttfFontSize_;
        default: return systemFontSize_;
    }
}

// With font size 20 and the text "hello\nhi", the advance is 10 and the text measures 50 by 40.
// Dimensions of 30 by 0 make the content size 30 by 40, as each positive dimension replaces the
// measured one.
void Label::updateLayout() {
    const float fontSize = nominalFontSize();
    const LineMeasure lines = measureLines(text_);
    const float advance = fontSize / 2;
    const float textWidth = float(lines.longest) * advance;
    const float textHeight = float(lines.lines) * fontSize;
    const size_t characters = lines.characters;
    renderingFontSize_ = fontSize;
    shownCharacters_ = characters;
    Size size(dimensions_.width > 0 ? dimensions_.width : textWidth,
              dimensions_.height > 0 ? dimensions_.height : textHeight);

    switch (overflow_) {
        case Overflow::NONE: break;
        case Overflow::CLAMP:
            // The advance is checked because a font size of 0 would divide by zero. Partial
            // characters do not count: width 35 at advance 10 allows 3.
            if (dimensions_.width > 0 && advance > 0) {
                shownCharacters_ = std::min(characters, size_t(std::floor(dimensions_.width / advance)));
            }
            break;
        case Overflow::SHRINK: {
            // The tighter axis wins and text is never enlarged: 50 by 40 in a 25 by 30 box gives
            // the smaller of 0.5 and 0.75, so size 20 renders at 10. The content size stays that
            // of the box.
            float scale = 1;
            if (dimensions_.width > 0 && textWidth > dimensions_.width) scale = dimensions_.width / textWidth;
            if (dimensions_.height > 0 && textHeight > dimensions_.height) {
                scale = std::min(scale, dimensions_.height / textHeight);
            }
            renderingFontSize_ = fontSize * scale;
            break;
        }
        case Overflow::RESIZE_HEIGHT:
            if (dimensions_.width > 0 && advance > 0) {
                // At least one character fits per row, which keeps the division below valid when
                // the width is less than one advance.
                const float perLine = std::max(1.0f, std::floor(dimensions_.width / advance));
                float wrapped = 0;
                forEachLineLength(text_, [&](size_t length) {
                    // Each line takes at least one row, so empty lines keep their height. At 3 per
                    // row, lengths 5 and 2 take 2 + 1 rows, and font size 20 makes the height 60,
                    // replacing any height set through setDimensions.
                    wrapped += std::max(1.0f, std::ceil(float(length) / perLine));
                });
                size.height = wrapped * fontSize;
            }
            break;
    }
    setContentSize(size);
}

std::string Label::getDescription() const {
    // Holds only the fixed prefix and the tag; the label's text is appended as a string, so its
    // length is not limited by this buffer.
    char text[64];
    std::snprintf(text, sizeof text, "<Label | Tag = %d, Label = '", getTag());
    return text + text_ + "'>";
}

}  // namespace engine
