#pragma once
// A text field over a nine-slice background. Headless there is no keyboard: a tap inside opens
// the keyboard stand-in, and tests (or the headless driver) type and close it through
// openKeyboard / insertText / closeKeyboard, which tell the delegate as a device would:
//   openKeyboard          -> editBoxEditingDidBegin
//   insertText(text)      -> the text becomes `text` cut to the maximum length (in characters),
//                            then editBoxTextChanged
//   closeKeyboard(action) -> editBoxEditingDidEndWithAction, editBoxEditingDidEnd, editBoxReturn
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {
        (void)editBox;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* editBox) = 0;
    virtual void editBoxEditingDidEndWithAction(EditBox* editBox, EditBoxEndAction action) {
        (void)editBox;
        (void)action;
    }
};

class EditBox : public Control {
public:
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };

    // Null without a background, or when the picture cannot be had.
    static EditBox* create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite = nullptr,
                           Scale9Sprite* disabledSprite = nullptr);
    static EditBox* create(const Size& size, const std::string& normalImage);

    EditBox() = default;
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite);

    // Kept as given (the maximum length applies to typing).
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setFont(const std::string& name, int size);
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(int size);
    int getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }
    void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }
    // Characters; 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { alignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return alignment_; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    Scale9Sprite* getBackgroundSprite() const { return background_; }
    // The label showing the text (or the placeholder while the text is empty).
    Label* getTextLabel() const { return label_; }

    // The keyboard stand-in.
    void openKeyboard();
    void insertText(const std::string& text);
    void closeKeyboard(EditBoxDelegate::EditBoxEndAction action = EditBoxDelegate::EditBoxEndAction::RETURN);
    bool isEditing() const { return editing_; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

private:
    void refreshLabel();

    Scale9Sprite* background_ = nullptr;  // a child
    Label* label_ = nullptr;              // a child
    std::string text_;
    std::string placeHolder_;
    std::string fontName_ = "Helvetica";
    int fontSize_ = 20;
    Color4B fontColor_ = Color4B::WHITE;
    Color4B placeholderColor_ = Color4B::GRAY;
    int maxLength_ = -1;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    TextHAlignment alignment_ = TextHAlignment::LEFT;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

}  // namespace engine
