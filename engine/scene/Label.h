#pragma once
// A text. Nothing is rasterised; the label keeps its text, font (system font, TTF file or bitmap
// font file) and layout settings, and sizes itself with a fixed headless metric: every character
// (UTF-8 code point) is half the font size wide and a line is the font size high. Overflow, with
// dimensions set:
//   NONE          content size is the text's extent (dimensions ignored where zero);
//   CLAMP         content size is the dimensions; the text is cut at them;
//   SHRINK        the rendering font size drops until the text fits the dimensions;
//   RESIZE_HEIGHT the width is kept and the height grows to the wrapped lines.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };
    enum class LabelType { TTF, BMFONT, CHARMAP, STRING_TEXTURE };

    // The font size a bitmap-font label is measured with when none is set.
    static constexpr float kDefaultBMFontSize = 24;

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& bmFontFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);

    bool init() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The text as far as it is shown (CLAMP may cut it).
    std::string getShownString() const;

    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    LabelType getLabelType() const { return labelType_; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return systemFontName_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return systemFontSize_; }
    void setTTFFontFile(const std::string& file, float size);
    const std::string& getTTFFontFile() const { return ttfFontFile_; }
    // A bitmap font file (not read: headless nothing is drawn); a size of 0 keeps the current one.
    bool setBMFontFilePath(const std::string& file, float fontSize = 0);
    const std::string& getBMFontFilePath() const { return bmFontFile_; }
    void setBMFontSize(float size);
    float getBMFontSize() const { return bmFontSize_; }
    // The size the text is measured with, after shrinking.
    float getRenderingFontSize() const { return renderingFontSize_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    std::string getDescription() const override;

private:
    float nominalFontSize() const;
    void updateLayout();

    std::string text_;
    LabelType labelType_ = LabelType::STRING_TEXTURE;
    std::string systemFontName_ = "Helvetica";
    float systemFontSize_ = 12;
    std::string ttfFontFile_;
    float ttfFontSize_ = 12;
    std::string bmFontFile_;
    float bmFontSize_ = 0;
    Overflow overflow_ = Overflow::NONE;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B textColor_ = Color4B::WHITE;
    float renderingFontSize_ = 12;
    size_t shownCharacters_ = 0;
};

}  // namespace engine
