#pragma once
// The behaviour record: the per-level figures of the behaviour reports. The reports go out only
// while the service facade's behaviour-report switch is on, which nothing in this game turns on,
// so the send operations return at once. Engine thread only.
class UserBehaviorData {
public:
    static UserBehaviorData* getInstance();

    void sendUserInfo() {}
    void sendGameOutInfo(bool launching) { (void)launching; }
    void sendPlayLevelInfo() {}

    void resetCurShootStepNum() { shootStepNum_ = 0; }
    void setCurLevelStar(int stars) { levelStar_ = stars; }
    void setCurGameState(int state) { gameState_ = state; }
    void resetCurAreaVer2() { areaTouched_ = false; }
    void setCurPlayLevelTimeSec(int seconds) { playLevelTimeSec_ = seconds; }

    int getCurShootStepNum() const { return shootStepNum_; }
    int getCurLevelStar() const { return levelStar_; }
    int getCurGameState() const { return gameState_; }
    int getCurPlayLevelTimeSec() const { return playLevelTimeSec_; }

private:
    UserBehaviorData() = default;

    int shootStepNum_ = 0;
    int levelStar_ = 0;
    int gameState_ = 0;
    bool areaTouched_ = false;
    int playLevelTimeSec_ = 0;
};
