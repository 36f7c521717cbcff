/*
 * Shows room-pack download progress by pulling values from CtlMapDownload whenever one of two
 * custom events fires; the events themselves carry nothing that is read here. Loading the layout
 * binds the members and listeners, and entering the scene builds the bar from its sprite, so the
 * bar does not exist until the first onEnter. A percentage then runs from
 * updateZipDownloadProgress through setPercentage, which places the bar and particles, to
 * updateProgressState, which shows them only above zero. Bound members may be null, so each use is
 * guarded.
 */
#include "Building-Class/Map/BILyMapDownload.h"

#include <new>
#include <string>

#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIUIUtil.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace building {
namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The integer part of the percentage as fixed-notation text shows it.
std::string integerPart(float percent) {
    // Cuts the fraction off and does not round, so 99.99 still reads "99" and an unfinished pack
    // does not show 100.
    const std::string text = std::to_string(percent);
    return text.substr(0, text.find('.'));
}

}  // namespace

LyMapDownload* LyMapDownload::create() {
    auto* panel = new (std::nothrow) LyMapDownload();
    if (panel && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

// The panel's loader must be in the library before the read, since the reader uses it to create
// the root node by its class name.
LyMapDownload* LyMapDownload::Layer() {
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    library->registerNodeLoader("LyMapDownload", LyMapDownloadLoader::create());
    return readLayer<LyMapDownload>(kLayout, library, true);
}

// Both listeners capture this panel, so they have to leave the dispatcher before it is gone;
// otherwise the next progress event would call into freed memory.
LyMapDownload::~LyMapDownload() {
    if (downloadListener_) dispatcher()->removeEventListener(downloadListener_.get());
    if (zipListener_) dispatcher()->removeEventListener(zipListener_.get());
}

void LyMapDownload::bindMembers() {
    progressLb_ = boundMember<engine::Label>("progressLb", __FILE__, __func__, __LINE__);
    noNetLb_ = boundMember<engine::Label>("download_noNetLb", __FILE__, __func__, __LINE__);
    downloadingLb_ = boundMember<engine::Label>("download_downloadingLb", __FILE__, __func__, __LINE__);
    zipNumLb_ = boundMember<engine::Label>("zipNumLb", __FILE__, __func__, __LINE__);
    particleBg_ = boundMember<engine::Sprite>("particle_bg", __FILE__, __func__, __LINE__);
    particleNd_ = boundMember<engine::Node>("particle_nd", __FILE__, __func__, __LINE__);
    btnClose_ = boundMember<QCoreBtn>("btnClose", __FILE__, __func__, __LINE__);
    spProgress_ = boundMember<engine::Sprite>("spProgress", __FILE__, __func__, __LINE__);
}

void LyMapDownload::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // The hook can run for nodes other than the panel; members are bound and listeners added only
    // for the panel itself.
    if (node != this) return;
    bindMembers();
    // The guards keep a repeated load from adding a second listener, which would run each update
    // twice and lose the handle the destructor needs to remove the first.
    if (!downloadListener_)
        downloadListener_ = dispatcher()->addCustomEventListener(EVENT_UPDATE_DOWNLOAD_PROGRESS,
                                                                 [this](engine::EventCustom*) { updateDownloadProgress(); });
    if (!zipListener_)
        zipListener_ = dispatcher()->addCustomEventListener(EVENT_UPDATE_ZIP_DOWNLOAD_PROGRESS,
                                                            [this](engine::EventCustom*) { updateZipDownloadProgress(); });
    if (btnClose_ != nullptr)
        btnClose_->clickCallback = [this](QCoreBtn* clicked, int32_t) {
            clicked->ResetButton();
            // Closing only hides the panel; the listeners go on updating it, so its numbers are
            // current when it is shown again.
            setVisible(false);
        };
}

void LyMapDownload::onEnter() {
    QCoreLayer::onEnter();
    // Built once and kept, so entering the scene again reuses the same bar.
    if (progressBar_ == nullptr && spProgress_ != nullptr) {
        s_progress_args bar;
        // A midpoint at the left edge with change along x only makes the bar grow from left to
        // right at full height.
        bar.midpointX = 0;
        bar.midpointY = 0.5f;
        bar.barChangeRateX = 1;
        bar.barChangeRateY = 0;
        bar.reverseDirection = false;
        bar.type = 1;
        progressBar_ = UIUtil::createProgressTimeFromSprite(spProgress_, bar);
    }
    // Stacks the bar lowest, then the two particle members, with the percentage text on top so
    // that nothing covers it.
    if (progressBar_ != nullptr) progressBar_->setLocalZOrder(1);
    if (particleBg_ != nullptr) particleBg_->setLocalZOrder(2);
    if (particleNd_ != nullptr) particleNd_->setLocalZOrder(3);
    if (progressLb_ != nullptr) progressLb_->setLocalZOrder(4);
    updateDownloadProgress();
    // Bar and particles start hidden, until setPercentage gets a value above zero or
    // playHaveNetAnim shows the bar.
    updateProgressState(false);
    LocalizationStr* texts = LocalizationStr::getInstance();
    if (noNetLb_ != nullptr) {
        noNetLb_->setString(texts->getString("download_noNet"));
        // Shrinks a long translation to fit the label's box instead of letting it run over.
        noNetLb_->setOverflow(engine::Label::Overflow::SHRINK);
    }
    if (downloadingLb_ != nullptr) {
        downloadingLb_->setString(texts->getString("download_downloading"));
        downloadingLb_->setOverflow(engine::Label::Overflow::SHRINK);
    }
}

void LyMapDownload::playHaveNetAnim() {
    iPlayAnim("in");
    if (progressBar_ != nullptr) progressBar_->setVisible(true);
    if (spProgress_ != nullptr) spProgress_->setVisible(false);  // the timeline may show it
    updateDownloadProgress();
    // Comes last because it has the final say on visibility: at 0 % it hides the bar that was
    // shown a few lines above, and above 0 % it shows the particles too.
    updateZipDownloadProgress();
}

// Hides just the bar after starting the no-network timeline; the particles are not touched here.
void LyMapDownload::playNotNetAnim() {
    iPlayAnim("in copy");
    if (progressBar_ != nullptr) progressBar_->setVisible(false);
}

void LyMapDownload::updateDownloadProgress() {
    if (zipNumLb_ != nullptr) zipNumLb_->setString(CtlMapDownload::getInstance()->getCurDownloadProgress());
}

// The label gets the whole number while the bar gets the exact value: 42.9 reads "42%" and fills
// the bar to 45.465.
void LyMapDownload::updateZipDownloadProgress() {
    const float percent = CtlMapDownload::getInstance()->getCurZipDownloadProgress();
    if (progressLb_ != nullptr)
        progressLb_->setString(LocalizationStr::getInstance()->getString("download_progress") + integerPart(percent) + "%");
    setPercentage(percent);
}

// Maps 0 to 100 onto the visible part of the bar and moves the particles along with its end. At 50
// the bar is set to 50 / 100 * 85 + 9 = 51.5, "particle_bg" goes to x = 213 - 194 = 19 and
// "particle_nd" to 29. The input is not clamped, so the caller must keep it within 0 to 100.
void LyMapDownload::setPercentage(float percent) {
    if (progressBar_ != nullptr) progressBar_->setPercentage(percent / 100 * kBarSpan + kBarFloor);
    const float x = percent / 100 * kParticleSpan + kParticleStart;
    // Only x follows the progress; the height comes from where the layout put "particle_bg", and
    // "particle_nd" is lined up with it.
    const float y = particleBg_ != nullptr ? particleBg_->getPosition().y : 0;
    if (particleBg_ != nullptr) particleBg_->setPosition(engine::Vec2(x, y));
    if (particleNd_ != nullptr) particleNd_->setPosition(engine::Vec2(x + kParticleGap, y));
    // At zero everything is hidden, so the 9 % floor does not show up as progress before a pack
    // has begun.
    updateProgressState(percent > 0);
}

void LyMapDownload::updateProgressState(bool show) {
    if (progressBar_ != nullptr) progressBar_->setVisible(show);
    if (particleBg_ != nullptr) particleBg_->setVisible(show);
    if (particleNd_ != nullptr) particleNd_->setVisible(show);
}

LyMapDownloadLoader* LyMapDownloadLoader::create() {
    auto* loader = new (std::nothrow) LyMapDownloadLoader();
    if (loader) loader->autorelease();
    return loader;
}

// Returns null when the panel cannot be created or its init() fails.
engine::Node* LyMapDownloadLoader::createNode(engine::Node*, engine::LayoutReader*) { return LyMapDownload::create(); }

}  // namespace building
