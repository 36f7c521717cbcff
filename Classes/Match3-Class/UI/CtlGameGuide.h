#pragma once
// The candy introduction guide: on the levels of GAME_GUIDE_INFO a short series of pages, each a
// layout added to the level scene whose "callbackBtn" moves on; after the last page the end
// callback runs, once per setCallBack. No level opens it yet; a level scene would call init when
// the level starts and showGuideLayout for the first page. Engine thread only.
#include <cstdint>
#include <functional>

#include "Match3-Class/Common/M3Define.h"

class QCoreLayer;

class CtlGameGuide {
public:
    static constexpr const char* kSheet = "guide.plist";
    static constexpr const char* kSheetTexture = "guide.webp";

    static CtlGameGuide* getInstance();

    // The guide of the level (the last entry of the table for it); none while the screen is
    // captured.
    static const s_guide_lv_infos* findGuide(int32_t level);
    // Takes the guide of the current level and loads the page sheet; without a guide it unloads
    // the sheet.
    void init();
    // The next page, or the end of the guide.
    void showGuideLayout();
    void setCallBack(std::function<void()> callback) { callback_ = std::move(callback); }
    // Runs the end callback, if set, and clears it.
    void exit();
    // The looping piece animation of a "guide_candy24" page.
    void CheckCandy24Guide(QCoreLayer* page);

    const s_guide_lv_infos* getCurrentGuide() const { return guide_; }

private:
    CtlGameGuide() = default;

    const s_guide_lv_infos* guide_ = nullptr;
    int32_t pageIndex_ = 0;
    std::function<void()> callback_;
};
