#pragma once
// The shared body of the layout-file layers of both sides (QCoreLayer and building::QCoreLayer):
// a layer built from one layout file that keeps the file's named members, owns the file's
// animation manager and plays its timelines by name, hears their completions, handles the back
// key, runs an exit callback when it leaves the scene and can move to another parent without it.
//
// Reading order: member binding for each named member, the node-loaded notices, then
// setAnimManager, then the layout name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Widgets/CoreScene.h"
#include "Common/Widgets/LayoutLayerDelegate.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class Action;
class NodeLoaderLibrary;
class Label;
class ParticleSystem;
class Sprite;
}  // namespace engine

class QuorLayoutParticleSystemQuad;

namespace common {

class LayoutLayer : public engine::Layer,
                    public engine::ControlSelectorResolver,
                    public engine::LayoutMemberAssigner,
                    public engine::LayoutNodeLoadedListener {
public:
    using MenuItemHandler = std::function<void(engine::Ref* sender)>;

    ~LayoutLayer() override;

    // --- Hooks for subclasses -----------------------------------------------------------------
    virtual void LayerWillHidden() {}
    virtual void LayerWillShow(CoreEM_SCENE scene) { (void)scene; }
    // The back key; isBackKeyHandled() is still false on the first press and true on later ones.
    virtual void onKeyBack() {}

    // --- Reader callbacks ---------------------------------------------------------------------
    // Layout menu items: none answered.
    virtual MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName);
    // Controls: none answered here; the button answers its click handler.
    engine::Control::Handler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // Keeps the first node bound under each name; false for another target, this layer itself
    // or an empty name.
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- Timelines ----------------------------------------------------------------------------
    // Holds the map's manager of this layer, makes the delegate hear it, and passes the map on to
    // the member layers of this side, which thus get the managers of their own files.
    virtual void setAnimManager(const std::shared_ptr<engine::AnimationManagerMap>& managers);
    engine::AnimationManager* getAnimManager() const { return animManager_.get(); }
    virtual void setAnimationSpeed(float speed);
    // Seconds; 0 for a timeline the file lacks or with no manager.
    virtual float iAnimTime(const std::string& name);
    virtual void iPlayAnim(const std::string& name);
    // Plays the timeline and calls the callback once after its duration, under the key.
    virtual void iPlayAnim(const std::string& name, std::function<void(float)> callback, const std::string& key);
    // Plays the timeline, after `delay` seconds when above 0, and when it has run its duration
    // calls the pending callback (then forgets it when clearAfter is set) and removes this layer
    // when removeAfter is set. The callback becomes the pending one at once, replacing any
    // earlier one. The fourth argument plays no part.
    virtual void iPlayAnim1(const std::string& name, std::function<void()> callback, bool removeAfter, bool unused,
                            float delay, bool clearAfter);
    // Plays the timeline and removes this layer when a timeline of exactly that name completes.
    virtual void iPlayAnimOnce(const std::string& name);
    // Replaces the one completion callback, called with the completed timeline's name.
    virtual void registerCompletedAniCallBack(std::function<void(const std::string&)> callback);
    // The action the timeline plays on the member, with positions moved by the offset; null when
    // there is no such member, no manager, or the timeline has no tracks for the member.
    engine::Action* getNodeAniByName(const std::string& timeline, const std::string& memberName,
                                     const engine::Vec2& offset) const;

    // --- Members --------------------------------------------------------------------------------
    // Null when nothing is bound under the name.
    engine::Node* getByName(const std::string& name) const;
    bool hasChileByName(const std::string& name) const;
    // The member as that type; null when absent or of another type.
    engine::Sprite* getSprite(const std::string& name) const;
    engine::Label* getLabel(const std::string& name) const;
    engine::ParticleSystem* getParticle(const std::string& name) const;
    QuorLayoutParticleSystemQuad* getQuorLayoutParticle(const std::string& name) const;
    // By name, each name once.
    using Members = std::vector<std::pair<std::string, engine::Node*>>;
    const Members& getMembers() const { return members_; }

    // --- Lifecycle ------------------------------------------------------------------------------
    void setLayoutName(const std::string& name) { layoutName_ = name; }
    const std::string& getLayoutName() const { return layoutName_; }
    // Moves the layer under the new parent without running the exit callback; its actions and
    // timers go on.
    void changeToOtherParent(engine::Node* parent);
    bool isBackKeyHandled() const { return backKeyHandled_; }

    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    // Reads the layout file with the library's loaders and hands its root the managers of every
    // file read; null (logged) when the file cannot be had or its root is not an L.
    template <class L>
    static L* readLayer(const std::string& file, engine::NodeLoaderLibrary* library, bool keepLayoutName) {
        std::shared_ptr<engine::AnimationManagerMap> managers;
        auto* layer = dynamic_cast<L*>(readRoot(file, library, managers));
        if (!layer) {
            logNoLayer(file);
            giveBackManagers(std::move(managers));
            return nullptr;
        }
        layer->setAnimManager(managers);
        if (keepLayoutName) layer->setLayoutName(file);
        giveBackManagers(std::move(managers));
        return layer;
    }

protected:
    using ExitCallback = std::function<void(const std::string& layoutName, LayoutLayer* layer)>;

    LayoutLayer();

    void setExitCallback(ExitCallback callback) {
        exitCallback_ = std::move(callback);
        ++exitCallbackSets_;
    }
    // The member layers that setAnimManager passes the map on to: those of the same side.
    virtual LayoutLayer* asLayerOfThisSide(engine::Node* node) const = 0;

private:
    static engine::Node* readRoot(const std::string& file, engine::NodeLoaderLibrary* library,
                                  std::shared_ptr<engine::AnimationManagerMap>& managers);
    static void logNoLayer(const std::string& file);
    static void giveBackManagers(std::shared_ptr<engine::AnimationManagerMap> managers);
    // The first member whose name is not before the name.
    Members::const_iterator findMember(const std::string& name) const;
    void finishPlay(bool removeAfter, bool clearAfter);

    engine::RefPtr<engine::AnimationManager> animManager_;
    bool backKeyHandled_ = false;
    Members members_;  // sorted by name; not retained: they live in this layer's tree
    engine::RefPtr<LayoutLayerDelegate> delegate_;
    ExitCallback exitCallback_;
    uint64_t exitCallbackSets_ = 0;  // how often setExitCallback was called
    std::string layoutName_;
    std::function<void()> pendingCallback_;
    std::string onceTimeline_;  // the timeline whose completion removes this layer (iPlayAnimOnce)
};

}  // namespace common
