/*
 * Shows a text or its placeholder in one label over a background, and plays the part of the
 * keyboard for it. A tap that begins and ends inside starts an editing session; typing and closing
 * count only during one, and each step changes the box before the delegate hears of it.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/RefPtr.h"

namespace engine {
namespace {

// The first `count` UTF-8 characters.
std::string firstCharacters(const std::string& text, int count) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // only before a lead byte. With count 2, "aéb" (4 bytes) is cut at index 3 and gives "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalSprite, Scale9Sprite* pressedSprite,
                         Scale9Sprite* disabledSprite) {
    (void)pressedSprite;
    (void)disabledSprite;
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normalSprite)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox* EditBox::create(const Size& size, const std::string& normalImage) {
    return create(size, Scale9Sprite::create(normalImage));
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite) {
    // Tested before anything is built, so create deletes the box and returns null when there is no
    // background.
    if (normalSprite == nullptr || !Control::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    background_ = normalSprite;
    background_->setAnchorPoint(Vec2::ZERO);
    background_->setPreferredSize(size);
    addChild(background_);
    label_ = Label::createWithSystemFont("", fontName_, float(fontSize_));
    label_->setAnchorPoint(Vec2(0, 0.5f));
    label_->setPosition(Vec2(0, size.height / 2));
    addChild(label_, 1);
    refreshLabel();
    return true;
}

void EditBox::refreshLabel() {
    // Setters may be called before the label exists; the set-up calls this again once it does.
    if (label_ == nullptr) return;
    const bool empty = text_.empty();
    label_->setString(empty ? placeHolder_ : text_);
    label_->setTextColor(empty ? placeholderColor_ : fontColor_);
    label_->setSystemFontName(fontName_);
    label_->setSystemFontSize(float(fontSize_));
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabel();
}

void EditBox::setFont(const std::string& name, int size) {
    fontName_ = name;
    // The name is stored first because setFontSize refreshes the label with both.
    setFontSize(size);
}

void EditBox::setFontSize(int size) {
    fontSize_ = size;
    refreshLabel();
}

void EditBox::openKeyboard() {
    if (editing_ || !isEnabled()) return;
    // Set before the delegate is told, so the delegate may type at once, and a nested open does
    // nothing.
    editing_ = true;
    if (delegate_ != nullptr) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::insertText(const std::string& text) {
    if (!editing_) return;
    // Replaces the whole text instead of appending: with a maximum of 3, typing "hello" leaves
    // "hel".
    text_ = maxLength_ > 0 ? firstCharacters(text, maxLength_) : text;
    refreshLabel();
    if (delegate_ != nullptr) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::closeKeyboard(EditBoxDelegate::EditBoxEndAction action) {
    if (!editing_) return;
    editing_ = false;
    // Holds a reference through the three calls below, as the delegate may drop the last other one
    // in the first of them.
    RefPtr<EditBox> keep(this);
    if (delegate_ == nullptr) return;
    delegate_->editBoxEditingDidEndWithAction(this, action);
    delegate_->editBoxEditingDidEnd(this);
    delegate_->editBoxReturn(this);
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
    (void)event;
    return isEnabled() && isVisible() && hasVisibleParents() && isTouchInside(touch);
}

// A tap that ends inside opens the keyboard.
void EditBox::onTouchEnded(Touch* touch, Event* event) {
    (void)event;
    // openKeyboard tests isEnabled again, so a box disabled during the tap stays closed.
    if (isTouchInside(touch)) openKeyboard();
}

}  // namespace engine
