#pragma once
// The developer overlay of the house map, shown only in developer mode (GVar::_lyMapDebugOpen):
// a touch picks the item under it as the centre item and the adjust item (each unless locked),
// the centre offset text says how far the view is from centring the centre item, the keys A, D, S
// and W nudge the adjust item by a point, the scale and zoom steps change the adjust item's scale
// and the map zoom, and its task button opens the task-debug table once. While it exists,
// GVar::_lyMapDebug points to it. Engine thread only.
#include <string>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class ScrollView;
class Touch;
}  // namespace engine

namespace building {

class LyMapScrollView;
class QCoreBtn;

class LyMapDebug : public QCoreLayer {
public:
    static constexpr const char* kLayout = "lyMapDebug";
    static constexpr const char* kTableName = "LyMapDebug";

    static LyMapDebug* create();
    // Built from "lyMapDebug"; null (logged) when the file gives no developer layer.
    static LyMapDebug* Layer();
    ~LyMapDebug() override;

    // A touch that began on the map: the item under it, in map coordinates.
    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchItem(const std::string& itemName);
    void scrollViewDidScroll(engine::ScrollView* view);
    void lockCenterItem(bool on);
    void lockAdjustItem(bool on);
    void adjustItemScaleUp();
    void adjustItemScaleDown();
    void scrollviewScaleUp();
    void scrollviewScaleDown();
    float getScrollviewScale() const;

    const std::string& getCenterItemName() const { return centerItem_; }
    const std::string& getCenterOffPos() const { return centerOffset_; }
    const std::string& getAdjustItemName() const { return adjustItem_; }
    std::string getAdjustItemX() const { return std::to_string(static_cast<int>(adjustX_)); }
    std::string getAdjustItemY() const { return std::to_string(static_cast<int>(adjustY_)); }
    float getAdjustItemS() const { return adjustScale_; }

    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onKeyPressed(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

protected:
    LyMapDebug();

private:
    static LyMapScrollView* scrollView();
    std::string offsetText() const;
    void moveAdjustItem(float dx, float dy);
    void applyAdjustScale();
    void openTaskTable();

    QCoreBtn* taskButton_ = nullptr;
    bool centerLock_ = false;
    std::string centerItem_;
    std::string centerOffset_;
    bool adjustLock_ = false;
    std::string adjustItem_;
    float adjustX_ = 0;
    float adjustY_ = 0;
    float adjustScale_ = 1.0f;
};

// Creates a LyMapDebug for the layout class name "LyMapDebug".
class LyMapDebugLoader : public engine::LayerLoader {
public:
    static LyMapDebugLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
