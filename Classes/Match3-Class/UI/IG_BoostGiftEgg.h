#pragma once
// The boost gift egg of the pre-level and lose popups. Tapping it shows the interstitial page
// "LuckOut"; when that attempt ends the egg opens and grants one or two free boosts for the next
// level (appended to M3GVar::_boostCandyFreeArray), shows them in its box by timeline and calls
// the popup's after-opening callback 0.2 s later.
//
// The ad's completion is tied to the egg that asked for it: an ad that closes after its egg died
// grants nothing. An egg opens once; later taps are ignored, and the list never grows past two
// entries. Engine thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"

class QCoreBtn;

class IG_BoostGiftEgg : public QCoreLayer {
public:
    static constexpr const char* kAdPage = "LuckOut";
    static constexpr const char* kSoundKey = "play_sound_BoostGiftEgg_2";
    static constexpr const char* kOpenKey = "IG_BoostGiftBox_openGift";
    static constexpr size_t kMaxFreeBoosts = 2;

    // Set while an egg exists; cleared when one is destroyed.
    static bool _aliving;

    static IG_BoostGiftEgg* create();
    ~IG_BoostGiftEgg() override;

    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The layout has loaded: the open button plays no click sound and opens the egg.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // The waiting animation, by the highest unlocked level.
    void playLayoutAni();
    void setCallBack(std::function<void()> callback) { afterOpening_ = std::move(callback); }
    // Asks for the "LuckOut" interstitial; the egg opens when that attempt ends.
    void openGift();
    // The completion handed to the ad: it opens this egg if the egg still exists.
    std::function<void()> makeAdCompletion();

    // The box timeline that shows the boosts of the free list: "heng", "zha", "fei" for one, the
    // pair name for two; "" for an empty list.
    static std::string boxTimelineFor(const std::vector<s_boost_mes>& boosts);

    bool isOpened() const { return opened_; }
    QCoreBtn* getBtnOpenGift() const { return btnOpenGift_; }
    QCoreLayer* getBoostGift() const { return boostGift_; }

protected:
    IG_BoostGiftEgg();
    bool init() override;

private:
    // Rolls the boosts, shows them and plays "open".
    void openBox();
    static std::vector<CANDY_COLOR> initialColors();

    QCoreBtn* btnOpenGift_ = nullptr;
    QCoreLayer* boostGift_ = nullptr;
    engine::Node* ndXiangzi_ = nullptr;
    std::function<void()> afterOpening_;
    bool opened_ = false;
    // Expires with the egg; the ad completion holds a weak handle to it.
    std::shared_ptr<IG_BoostGiftEgg*> handle_;
};
