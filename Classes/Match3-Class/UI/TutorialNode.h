#pragma once
// The overlay that shows one tutorial step: a dark mask with holes where the player should
// look (drawn once into a render texture and shown as one sprite), a pointing hand, an
// explanation box, and four touch blockers around the focus rectangle. A board step guides a
// swap: the board lets only the guided cells be touched and asks the overlay whether a swap made
// the guided match, after which the board sends "EVENT_TUTORIAL_NEXTSTEP" and the step closes. A
// screen step points at a node of a focus layer and closes on a touch (inside the focus
// rectangle unless the step can be closed anywhere).
//
// Overlays queue in CtlTutorial: the front one fades in under a full-screen touch lock and
// becomes active 0.3 s later; the next fades in when it has closed. Only the front overlay reacts
// to "EVENT_TUTORIAL_NEXTSTEP", and "EVENT_TUTORIAL_FINISH" closes it whatever the touch rules.
//
// Layers that steps may point into register by name; a registered layer is forgotten when it
// leaves the scene or is destroyed, and an unregistered name means the running scene.
// Engine thread only.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Match3-Class/UI/TutorialStep.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class EventListenerCustom;
class EventListenerTouchOneByOne;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace PALACE_TORVELL {
class Game9PalacesConstruct;
}

class QCoreLayer;

class TutorialNode : public engine::Node {
public:
    static constexpr int kOverlayZ = 10001;
    static constexpr int kFirstBlockerZ = 10002;
    static constexpr int kMaskZ = 100;
    static constexpr int kHandZ = 200;
    static constexpr int kTextBoxZ = 201;
    static constexpr int kScreenLockTag = 1000;
    static constexpr const char* kInputLockKey = "INPUT_CONTROL_TUTORIAL";
    static constexpr const char* kActivationKey = "SCHDULE_ONCE_TIP_1";
    static constexpr const char* kLevelScene = "LyGame";

    // Null, logged, when the step id is not in the step table.
    static TutorialNode* create(int32_t stepId);
    // The most recently built overlay that still exists.
    static TutorialNode* getInstance() { return instance_; }

    // Registers or replaces a focus layer (not retained); it is forgotten when it leaves the
    // scene or is destroyed.
    static void registerFocusLayer(const std::string& name, engine::Node* layer);
    // Forgets the name when it still names that layer.
    static void unregisterFocusLayer(const std::string& name, engine::Node* layer);
    // Null when no layer is registered under the name.
    static engine::Node* getRegisteredFocusLayer(const std::string& name);
    static std::map<std::string, engine::Node*> _registeredFocusLayers;

    // The outline cells of the current step, and the cell a save_touch step remembered
    // ((-1, 0): none).
    static std::vector<engine::Vec2> _posList;
    static engine::Vec2 _preSelectPos;
    static bool query(const engine::Vec2& cell);

    ~TutorialNode() override;

    virtual bool init(int32_t stepId);
    void onEnter() override;
    void onExit() override;
    // Also shows or hides the mask sprite, the hand and the text box; the blockers stay.
    void setVisible(bool visible) override;

    // The queue made this overlay the front: fade in, activate 0.3 s later.
    void fadeIn();
    // Closes unless the step keeps the point out (a screen step off the level scene, without
    // can_force_close, and the point outside the focus rectangle).
    void hideTutorial(const engine::Vec2& point);

    bool isTouchGuideCandy(const engine::Vec2& cell) const;
    // True once, when the step awaits its move and the piece at the cell now makes a match.
    bool isMergeGuideCandy(const engine::Vec2& cell);

    engine::Node* getFocusLayer() const;
    engine::Node* getParentNode() const;

    const s_tutorial_step& getStep() const { return step_; }
    const std::vector<engine::Vec2>& getGuidedCells() const { return guidedCells_; }
    bool isAwaitingMove() const { return awaitingMove_; }
    bool isClosing() const { return closing_; }
    const engine::Vec2& getFocusPoint() const { return focusPoint_; }
    const engine::Rect& getFocusRect() const { return focusRect_; }
    engine::RenderTexture* getCanvas() const { return canvas_.get(); }
    engine::Sprite* getMaskSprite() const { return maskSprite_.get(); }
    QCoreLayer* getHand() const { return hand_.get(); }
    QCoreLayer* getTextBox() const { return textBox_.get(); }
    std::vector<engine::Node*> getBlockers() const;

protected:
    TutorialNode();

private:
    void prepareStep();
    void createTutorial();
    void drawDarkTiles();
    void focusOnBoard();
    void drawNodeHole();
    void placeBlockers();
    void drawBoardOutline();
    void showMask();
    void createTutorialDescNode();
    void ensureHand();
    void activate();
    void addTouchListener();
    void close();
    void removeDecorations();
    void removeListeners();
    void finishClosing();
    bool isFront();
    void drawIntoCanvas(engine::Node* node);

    s_tutorial_step step_;
    std::vector<engine::Vec2> guidedCells_;
    bool awaitingMove_ = false;
    bool closing_ = false;
    // Between the fade-in and the activation the screen is locked.
    bool fadingIn_ = false;
    engine::RefPtr<engine::RenderTexture> canvas_;
    engine::RefPtr<engine::Sprite> maskSprite_;
    engine::RefPtr<QCoreLayer> hand_;
    engine::RefPtr<QCoreLayer> textBox_;
    std::array<engine::RefPtr<engine::Node>, 4> blockers_;
    engine::Vec2 focusPoint_;
    engine::Rect focusRect_;
    PALACE_TORVELL::Game9PalacesConstruct* outline_ = nullptr;
    engine::EventListenerCustom* nextStepListener_ = nullptr;
    engine::EventListenerCustom* finishListener_ = nullptr;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;

    static TutorialNode* instance_;
};
