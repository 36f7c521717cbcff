#pragma once
// The lives widget: the number of lives, the countdown to the next life and a plus sign while
// lives are missing. It hears "EVENT_LIFE_CHANGE" (lives added or taken) and
// "EVENT_LIFE_CD_UPDATE" (the countdown text as a std::string user data) from construction to
// destruction. Engine thread only.
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}  // namespace engine

inline constexpr const char* EVENT_LIFE_CHANGE = "EVENT_LIFE_CHANGE";
inline constexpr const char* EVENT_LIFE_CD_UPDATE = "EVENT_LIFE_CD_UPDATE";

class IG_MapHeart : public QCoreLayer {
public:
    static IG_MapHeart* create();
    // The widget read from the layout file "IG_MapHeart"; null (logged) when it cannot be had.
    static IG_MapHeart* Layer();

    ~IG_MapHeart() override;

    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void updateLb();
    void updateLife();
    void setLifePlusVisible();
    void updateLifeCD(const std::string& text);
    void setBtnEnable(bool enabled);
    void onLifeShop();

    engine::Label* getLbLife() const { return lbLife_; }
    engine::Label* getLbLifeCD() const { return lbLifeCD_; }
    engine::Sprite* getSpLbBg() const { return spLbBg_; }
    engine::Sprite* getImgPlus() const { return imgPlus_; }
    engine::ControlButton* getBtnLifeShop() const { return btnLifeShop_; }

protected:
    IG_MapHeart();
    bool init() override;

private:
    engine::Label* lbLife_ = nullptr;
    engine::Label* lbLifeCD_ = nullptr;
    engine::Sprite* spLbBg_ = nullptr;
    engine::ControlButton* btnLifeShop_ = nullptr;
    engine::Sprite* imgPlus_ = nullptr;
    // Held, so that the destructor can remove them even after the dispatcher was cleared.
    engine::RefPtr<engine::EventListenerCustom> lifeListener_;
    engine::RefPtr<engine::EventListenerCustom> countdownListener_;
};
