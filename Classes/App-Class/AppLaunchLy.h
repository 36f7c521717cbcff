#pragma once
// The layer of the first scene. It registers the app's module bus and the background preloader,
// then loads the common start resources in stages behind the progress bar (the sheet, the
// image, the sound, then the map, task and grid parses one per frame), lets the house side load
// its own start resources while the bar runs on, and shows the second launch layout. Its
// "btnContinue" plays the loading animation, enters the house map and hands over with
// "EVENT_ENTER_GAME" and "EVENT_ENTER_MAP". The launch interstitial "Before" is tried once per
// process while the second layout waits.
//
// The layer's own loading fills the first 20 per cent of the bar, the house side the rest.
#include <functional>
#include <string>
#include <vector>

#include "Match3-Class/Common/Utils/QCoreLayer.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class QCoreSpine;
namespace engine {
class Texture2D;
}  // namespace engine

class AppLaunchLy : public QCoreLayer {
public:
    static constexpr const char* kLayoutFile = "appLaunchLy_1";
    static constexpr const char* kSecondLayoutFile = "appLaunchLy_2";

    // True once the launch interstitial has been shown in this process.
    static bool _gameLunchShowed;

    static AppLaunchLy* create();
    // Built from "appLaunchLy_1" with the loaders of "AppLaunchLy" and "QCoreBtn"; null (logged)
    // when the file gives no launch layer.
    static AppLaunchLy* Layer();

    ~AppLaunchLy() override;

    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onEnter() override;

    // p from 0 to 100 on the whole scale: the bar at 9 + 0.835 p per cent, the marker at
    // x = -188 + 4.08 p.
    void setPercentage(float p);
    // The layer's own loading, as the first 20 per cent of the scale.
    void updatePercentage();
    // The house side's progress x (0 to 100), as the remaining 80 per cent.
    void modulePercentage(float x);
    // Advances the staged loading by one stage item.
    void loadNextResources();
    void toNextLayer2();
    void toNextLayer3();

    // The last value given to setPercentage (tests and the headless driver).
    float getPercentage() const { return percentage_; }
    float getTotalWeight() const { return totalWeight_; }
    engine::ProgressTimer* getProgressTimer() const { return progressTimer_; }
    QCoreLayer* getSecondLayer() const { return secondLayer_; }

protected:
    AppLaunchLy();

private:
    void loadSheets();
    void loadImages();
    void loadSounds();
    void runNextStep();
    void startHouseSide();
    void countSheet(engine::Texture2D* texture);
    void countImage();
    void countSound();
    void startLoading();
    void showLaunchInterstitialOnce();
    void onLoadingAnimIn();
    void onLoadingAnimOut();
    static void logStage(const char* label);

    std::vector<std::string> sheets_;
    std::vector<std::string> images_;
    std::vector<std::string> sounds_;
    std::vector<std::function<void()>> steps_;
    int sheetsDone_ = 0;
    int imagesDone_ = 0;
    int soundsDone_ = 0;
    int stepsDone_ = 0;
    float totalWeight_ = 0;
    engine::Sprite* spProgress_ = nullptr;
    engine::Sprite* spProgressFlag_ = nullptr;
    engine::ProgressTimer* progressTimer_ = nullptr;
    QCoreLayer* secondLayer_ = nullptr;
    QCoreSpine* loadingAnim_ = nullptr;
    float percentage_ = 0;
};
