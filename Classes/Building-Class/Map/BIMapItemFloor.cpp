/*
 * Draws a floor as one enlarged sprite whose texture repeats, held in a container, floorNode_,
 * that stands in for the base class's visual. Each look goes through createFloorSprite, which
 * makes a new container, and then scaleUINode; initial and style looks first remove the old
 * container, build steps do not. A style change in the process state also lays one skeleton per
 * tile over the sprite. Those skeletons are retained in appearNodes_ until the delayed clean-up,
 * the next run or the destructor releases them.
 */
#include "Building-Class/Map/BIMapItemFloor.h"

#include <algorithm>

#include "Building-Class/Common/Utils/BIQCoreSpine.h"
#include "engine/assets/Image.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/Sprite.h"

namespace building {

// The item may go before the delayed clean-up has run, and the skeletons' extra references would
// then remain.
MapItemFloor::~MapItemFloor() { releaseAppearNodes(); }

std::string MapItemFloor::getPreloadImg() { return getBuildablePreloadImg(); }

void MapItemFloor::initUI() {
    if (uiInited_) return;
    uiInited_ = true;
    if (record_.buildFinish != 0) {
        showStyleUI(record_.styleIdx, ITEM_UI_IDLE, nullptr);
    } else if (record_.buildStep > 0) {
        showBuildUI(record_.buildStep, ITEM_UI_IDLE, nullptr);
    } else {
        showInitUI();
    }
    // The placement's scale is not applied; the container's fixed half scale is used instead.
    placeOnMap(false);
}

void MapItemFloor::showInitUI() {
    if (getInitAnimName().empty()) return;
    removeFloorUiNode();
    createFloorSprite(getInitAnimName());
    scaleUINode();
}

void MapItemFloor::showBuildUI(int32_t step, ItemUIState state, Callback callback) {
    record_.buildStep = step;
    // With three build entries, step 3 marks the build finished, and the next initUI then shows
    // the saved style instead of a step.
    if (static_cast<size_t>(step) >= itemCfg_->build.size()) record_.buildFinish = 1;
    saveItemData();
    // Runs before the name is looked up, so the caller goes on even if the step has no animation;
    // it does not wait for the new look.
    if (callback) callback();
    const std::string name = getBuildAnimName(step, state);
    if (name.empty()) return;
    createFloorSprite(name);  // the earlier container stays beneath
    scaleUINode();
}

void MapItemFloor::showStyleUI(int32_t index, ItemUIState state, Callback callback) {
    // Without styles the record stays as it was, but the callback still runs.
    if (itemCfg_->styles.empty()) {
        if (callback) callback();
        return;
    }
    record_.styleIdx = index;
    saveItemData();
    const std::string name = getStyleAnimName(index, state);
    if (name.empty()) {
        if (callback) callback();
        return;
    }
    // Done only once a name is known, so a style without one leaves the old floor on show.
    removeFloorUiNode();
    const engine::Size tile = createFloorSprite(name);
    // Needs the container just made and the size of a single tile, both of which come from
    // createFloorSprite.
    if (state == ITEM_UI_PROCESS) creatFloorAni(name, tile);
    scaleUINode();
    if (!callback) return;
    // The callback comes first, while the skeletons are still in place. They are then detached
    // before their references are released, so the pointers in the list stay valid throughout the
    // loop.
    scheduleOnce(
        [this, callback](float) {
            callback();
            for (QCoreSpine* node : appearNodes_) node->removeFromParent();
            releaseAppearNodes();
            engine::Log::write(engine::LogLevel::Info, "building", "[building] 移除floor_0.webp");
            engine::TextureCache::getInstance()->removeTextureForKey(kAppearTexture);
        },
        appearTime_, kAppearRemoveKey);
}

const s_item_ui_anim* MapItemFloor::getFloorMat(const std::string& name) {
    // Made even when the entry is unknown, because createFloorSprite adds it as a child before
    // looking at the result.
    floorNode_ = engine::Node::create();
    const auto it = itemCfg_->anims.find(name);
    if (it != itemCfg_->anims.end()) return &it->second;
    logItem("has no floor material; index", 0);
    return nullptr;
}

engine::Size MapItemFloor::createFloorSprite(const std::string& name) {
    const s_item_ui_anim* mat = getFloorMat(name);
    addChild(floorNode_);
    if (mat == nullptr) return engine::Size();
    // This switch is static and would affect other images, so it is off only while this tile is
    // loaded and set up, and both later ways out turn it on again.
    engine::Image::setPNGPremultipliedAlphaEnabled(false);
    engine::Sprite* sprite = engine::Sprite::create(mat->name1);
    if (sprite == nullptr) {
        engine::Image::setPNGPremultipliedAlphaEnabled(true);
        return engine::Size();
    }
    // Read before the sprite is enlarged, since the caller spaces the skeletons by one tile. A 100
    // by 50 tile with width 4 and height 3 makes a 400 by 150 sprite but returns 100 by 50.
    const engine::Size tile = sprite->getContentSize();
    sprite->setContentSize(engine::Size(static_cast<float>(mat->width) * tile.width,
                                        static_cast<float>(mat->height) * tile.height));
    engine::GLProgram* program = engine::GLProgram::createWithFilenames("floor.vert", "floor.frag");
    engine::GLProgramState* state = engine::GLProgramState::getOrCreateWithGLProgram(program);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(mat->name1);
    if (texture != nullptr) {
        engine::Texture2D::TexParams params;
        // Texture coordinates beyond 1 start the picture again only in repeat mode; clamping would
        // stretch its edge.
        params.wrapS = GL_REPEAT;
        params.wrapT = GL_REPEAT;
        texture->setTexParameters(params);
    }
    state->setUniformTexture("u_tex_r", texture);
    state->setUniformVec4("u_repeat_1", engine::Vec4(static_cast<float>(mat->width), static_cast<float>(mat->height), 1, 1));
    sprite->setGLProgramState(state);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Image::setPNGPremultipliedAlphaEnabled(true);
    sprite->setRotation(45);
    floorNode_->addChild(sprite);
    return tile;
}

void MapItemFloor::creatFloorAni(const std::string& name, const engine::Size& tile) {
    const s_item_ui_anim* mat = itemCfg_->anims.count(name) ? &itemCfg_->anims.at(name) : nullptr;
    if (mat == nullptr || floorNode_ == nullptr) return;
    // Drops the references of an earlier run, so the list holds only this run's skeletons.
    releaseAppearNodes();
    engine::Node* node = engine::Node::create();
    float lastDelay = 0;
    float duration = 0;
    for (int32_t i = 0; i < mat->height; ++i) {
        for (int32_t j = 0; j < mat->width; ++j) {
            QCoreSpine* spine = QCoreSpine::createWithBinaryFile("floor.skel", "floor_0.atlas", 1);
            if (spine == nullptr) continue;
            node->addChild(spine);
            // The list keeps its own reference, so its pointers stay valid even if the container
            // is removed first.
            spine->retain();
            appearNodes_.push_back(spine);
            spine->setRotation(90);
            // Centres the grid on the container's origin: with width 4 and 100-point tiles the
            // columns lie at -150, -50, 50 and 150. Dividing by 2.0f keeps the half tile for odd
            // counts.
            spine->setPosition(engine::Vec2((static_cast<float>(j) - mat->width / 2.0f + 0.5f) * tile.width,
                                            (static_cast<float>(i) - mat->height / 2.0f + 0.5f) * tile.height));
            // Later rows lie beneath earlier ones, and within a row later columns lie on top: for
            // 4 by 3 tiles row 0 gets 12 to 15 and row 2 gets 4 to 7.
            spine->setLocalZOrder(j + mat->width * (mat->height - i));
            // The casts keep the division from truncating to whole seconds. Column 3 of row 2
            // starts after 30/60 + 16/60, about 0.77 s.
            const float delay = static_cast<float>(j) * 10 / 60 + static_cast<float>(i) * 8 / 60;
            lastDelay = std::max(lastDelay, delay);
            duration = spine->getAnimationDuration("appear");
            spine->scheduleOnce([spine](float) { spine->setAnimation(0, "appear", false); }, delay, kAppearKey);
        }
    }
    node->setRotation(45);
    floorNode_->addChild(node);
    // The latest start plus one play of the animation, which is how long showStyleUI waits before
    // its clean-up.
    appearTime_ = lastDelay + duration;
}

void MapItemFloor::removeFloorUiNode() {
    if (floorNode_ == nullptr) return;
    floorNode_->removeFromParent();
    floorNode_ = nullptr;
}

void MapItemFloor::scaleUINode() {
    if (floorNode_ != nullptr) floorNode_->setScale(0.5f);
}

void MapItemFloor::releaseAppearNodes() {
    for (QCoreSpine* node : appearNodes_) node->release();
    appearNodes_.clear();
}

}  // namespace building
