#pragma once
// The end-of-level interstitial rule shared by the win and lose dialogs, and the preload that the
// level popup and the lose dialog's retry make for it. Only a player whose highest unlocked level
// is above 5 sees these ads. Until three "Before" pages have been found ready at a game end in
// this process (M3GVar::_gameOverCount) the page is "Before", from then on "After"; the counter
// never goes back.
class EndOfLevelAd {
public:
    // At a game end: counts a ready "Before", stamps the ad time and shows the page (its close
    // preloads the page again and stamps the end); "LuckOut", the gift egg's page, is always
    // preloaded.
    static void show();
    // Before a level starts: preloads the page the next game end will show.
    static void preloadNext();

private:
    static bool playerSeesAds();
    static const char* currentPage();
};
