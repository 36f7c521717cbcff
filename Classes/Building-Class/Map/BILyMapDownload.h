#pragma once
// The panel of the room-pack downloads on the house map, from the layout "lyDownload": the place
// in the download queue ("zipNumLb"), the current pack's percentage ("progressLb"), a bar made
// from the sprite "spProgress" whose end carries two particle members, and a network and a
// no-network look ("in" and "in copy"). It follows the room-pack controller's two progress
// events for as long as it lives, shown or hidden. "btnClose" hides it; the map screen shows it
// again. Engine thread only.
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace building {

class LyMapDownload : public QCoreLayer {
public:
    static constexpr const char* kLayout = "lyDownload";
    // The bar spans 9 % to 94 % of its sprite, the particles x -194 to 232.
    static constexpr float kBarFloor = 9;
    static constexpr float kBarSpan = 85;
    static constexpr float kParticleStart = -194;
    static constexpr float kParticleSpan = 426;
    static constexpr float kParticleGap = 10;

    static LyMapDownload* create();
    // The panel read from "lyDownload", unparented; null when the layout cannot be read.
    static LyMapDownload* Layer();
    ~LyMapDownload() override;

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void playHaveNetAnim();
    void playNotNetAnim();
    // The queue label, from the controller.
    void updateDownloadProgress();
    // The percentage label and the bar, from the controller.
    void updateZipDownloadProgress();
    void setPercentage(float percent);
    void updateProgressState(bool show);

    engine::Sprite* getParticle_bg() const { return particleBg_; }
    engine::Node* getParticle_nd() const { return particleNd_; }
    engine::ProgressTimer* getProgressBar() const { return progressBar_; }

protected:
    LyMapDownload() = default;

private:
    void bindMembers();

    engine::Label* progressLb_ = nullptr;
    engine::Label* noNetLb_ = nullptr;
    engine::Label* downloadingLb_ = nullptr;
    engine::Label* zipNumLb_ = nullptr;
    engine::Sprite* particleBg_ = nullptr;
    engine::Node* particleNd_ = nullptr;
    QCoreBtn* btnClose_ = nullptr;
    engine::Sprite* spProgress_ = nullptr;
    engine::ProgressTimer* progressBar_ = nullptr;
    engine::RefPtr<engine::EventListenerCustom> downloadListener_;
    engine::RefPtr<engine::EventListenerCustom> zipListener_;
};

// Creates a LyMapDownload for the layout class name "LyMapDownload".
class LyMapDownloadLoader : public engine::LayerLoader {
public:
    static LyMapDownloadLoader* create();

protected:
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};

}  // namespace building
