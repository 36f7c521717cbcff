/*
 * Keeps a title, colour and nine-slice background per state, shows those of the current state, and
 * turns touches into control events. Setters file values under a state, and needsLayout is where
 * the entries for the current state are picked and the button is sized. The touch handlers update
 * the pushed and highlighted flags before they send an event, so an action sees the button already
 * in its new condition. The highlight also serves as the memory of whether the touch was last
 * inside.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/ScaleTo.h"

namespace engine {
namespace {

// Shared by the factories: init does the set-up and says whether it worked. A button that fails is
// deleted here because it was not yet autoreleased; one that succeeds is returned autoreleased, so
// a caller that wants to keep it must retain it or add it to a parent.
template <class Init>
ControlButton* createWith(Init init) {
    auto* button = new ControlButton();
    if (!init(button)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

}  // namespace

ControlButton* ControlButton::create() {
    return createWith([](ControlButton* b) { return b->init(); });
}

ControlButton* ControlButton::create(Scale9Sprite* backgroundSprite) {
    return createWith([&](ControlButton* b) {
        return b->initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "Helvetica", 12), backgroundSprite);
    });
}

ControlButton* ControlButton::create(Label* title, Scale9Sprite* backgroundSprite) {
    return createWith([&](ControlButton* b) { return b->initWithLabelAndBackgroundSprite(title, backgroundSprite); });
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return createWith([&](ControlButton* b) {
        return b->initWithLabelAndBackgroundSprite(Label::createWithSystemFont(title, fontName, fontSize),
                                                   Scale9Sprite::create());
    });
}

ControlButton::~ControlButton() {
    // The map holds its own reference to each background, apart from the one its parent holds, and
    // gives it back here.
    for (auto& [state, sprite] : backgrounds_) sprite->release();
}

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "Helvetica", 12), Scale9Sprite::create());
}

bool ControlButton::initWithLabelAndBackgroundSprite(Label* title, Scale9Sprite* backgroundSprite) {
    // A null title fails the whole set-up, whereas a null background is accepted and leaves the
    // button with a title only.
    if (!Control::init() || title == nullptr) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    titleLabel_ = title;
    titleLabel_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addChild(titleLabel_, 1);
    // The label's own text and colour become the normal state's entries, the fallback for other
    // states. needsLayout writes the label from these maps, so text set straight on the label
    // lasts only until the next layout.
    titles_[State::NORMAL] = title->getString();
    titleColors_[State::NORMAL] = title->getColor();
    if (backgroundSprite != nullptr) setBackgroundSpriteForState(backgroundSprite, State::NORMAL);
    needsLayout();
    return true;
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    titles_[state] = title;
    if (getState() == state) needsLayout();
}

std::string ControlButton::getTitleForState(State state) const {
    auto it = titles_.find(state);
    if (it == titles_.end()) it = titles_.find(State::NORMAL);
    return it == titles_.end() ? "" : it->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    titleColors_[state] = color;
    if (getState() == state) needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    auto it = titleColors_.find(state);
    if (it == titleColors_.end()) it = titleColors_.find(State::NORMAL);
    return it == titleColors_.end() ? Color3B::WHITE : it->second;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    if (sprite == nullptr) return;
    // Retained before the old sprite is let go, since the same sprite may be set again for its
    // state and releasing it first could destroy it.
    sprite->retain();
    if (auto it = backgrounds_.find(state); it != backgrounds_.end()) {
        // backgroundSprite_ holds no reference of its own, so it is cleared before its sprite can
        // go away; needsLayout below picks it again.
        if (it->second == backgroundSprite_) backgroundSprite_ = nullptr;
        it->second->removeFromParent();
        it->second->release();
    }
    backgrounds_[state] = sprite;
    sprite->setVisible(false);
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addChild(sprite);
    if (preferredSize_.width > 0 && preferredSize_.height > 0) sprite->setPreferredSize(preferredSize_);
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    // When no sprite can be made from the frame, the state keeps the background it has.
    if (Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(sprite, state);
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    auto it = backgrounds_.find(state);
    if (it == backgrounds_.end()) it = backgrounds_.find(State::NORMAL);
    return it == backgrounds_.end() ? nullptr : it->second;
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    for (auto& [state, sprite] : backgrounds_) sprite->setPreferredSize(size);
    needsLayout();
}

void ControlButton::setMargins(int horizontal, int vertical) {
    marginH_ = horizontal;
    marginV_ = vertical;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // An unfinished zoom is stopped first, so that a quick press and release does not leave two
    // actions pulling the scale in opposite directions.
    if (Action* zoom = getActionByTag(kZoomActionTag)) stopAction(zoom);
    if (zoomOnTouchDown_) {
        // Grows to 1.1 only while a touch holds the button; a highlight set from code, with
        // pushed_ false, animates to 1.0. This is why onTouchBegan sets pushed_ before it
        // highlights.
        Action* action = ScaleTo::create(0.05f, highlighted && isPushed() ? 1.1f : 1.0f);
        action->setTag(kZoomActionTag);
        runAction(action);
    }
}

// Title and background of the current state; the button is as large as its preferred size, or
// as its title plus margins, and never smaller than its background's picture.
void ControlButton::needsLayout() {
    // Setters may run before there is a label; their values are stored and take effect in the
    // layout at the end of the set-up.
    if (titleLabel_ == nullptr) return;
    const State state = getState();
    titleLabel_->setString(getTitleForState(state));
    titleLabel_->setColor(getTitleColorForState(state));

    for (auto& [key, sprite] : backgrounds_) sprite->setVisible(false);
    backgroundSprite_ = getBackgroundSpriteForState(state);

    Size size = preferredSize_;
    // Both sides must be positive for the preferred size to count, so (200, 0) is treated as
    // unset. A 100 x 20 title with margins 24 and 12 then gives 148 x 44, and a 160 x 40 picture
    // widens that to 160 x 44.
    if (size.width <= 0 || size.height <= 0) {
        const Size title = titleLabel_->getContentSize();
        size = Size(title.width + 2.0f * float(marginH_), title.height + 2.0f * float(marginV_));
        if (backgroundSprite_ != nullptr) {
            const Size& picture = backgroundSprite_->getOriginalSize();
            size = Size(std::max(size.width, picture.width), std::max(size.height, picture.height));
        }
    }
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    titleLabel_->setPosition(centre);
    if (backgroundSprite_ != nullptr) {
        backgroundSprite_->setPreferredSize(size);
        backgroundSprite_->setPosition(centre);
        backgroundSprite_->setVisible(true);
    }
}

bool ControlButton::onTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event* event) {
    (void)event;
    // A button disabled or selected in mid-touch drops its highlight once and then sends nothing
    // for further moves.
    if (!isEnabled() || !isPushed() || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // Touch down has set the highlight, so moves that fall inside, outside, outside and inside
    // send DRAG_INSIDE, DRAG_EXIT, DRAG_OUTSIDE and DRAG_ENTER.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event* event) {
    (void)event;
    // Enabled and selected are not tested here, so a touch silenced while moving still ends with
    // an up event.
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    // Position does not matter for a cancelled touch, and actions bound to the up events do not
    // run.
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

std::string ControlButton::getDescription() const {
    // The fixed text plus the longest int, 11 characters with its sign, makes 35 characters, which
    // fits with room to spare.
    char text[64];
    std::snprintf(text, sizeof text, "<ControlButton | Tag = %d>", getTag());
    return text;
}

}  // namespace engine
