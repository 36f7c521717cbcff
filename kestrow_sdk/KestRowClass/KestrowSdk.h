#pragma once
// The service facade: the one entry point through which the app starts and drives the service
// layer. init brings up every service component in a fixed order; the pause and resume hooks fan
// the app's background and foreground out to the ad mediation, purchases, statistics, retention
// and ad-revenue components and keep the service layer's play-time totals; the level hooks time
// each level. Engine thread only.
#include <functional>
#include <string>

class KestrowDelegate;

class KestrowSdk {
public:
    // A pause counts at most this many seconds of play.
    static constexpr int kMaxPlaySpanSeconds = 36000;

    // Created on first use with every field cleared; never destroyed.
    static KestrowSdk* getInstance();

    // Starts the services with the app's delegate (not owned), the game's level type and the
    // player's A/B group.
    void init(KestrowDelegate* delegate, int levelType, int group);
    // The delegate given to init; null before.
    KestrowDelegate* getKestrowDelegate() const { return delegate_; }
    int getGroup() const { return group_; }

    // The service log switch, also of the purchase component and the Java side.
    void setLogMode(bool on);
    bool isLogMode() const;
    // Asks the Java side for the device id while none is stored; the answer comes back through
    // the platform natives.
    void requestDeviceId();

    // The behaviour-report switch; nothing in this game turns it on.
    void setIsUserBehaviorData(bool on) { userBehaviorData_ = on; }
    bool isUserBehaviorData() const { return userBehaviorData_; }

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    bool isInBackground() const { return background_; }

    // Called by the level statistics hub: a level starts, or ends (1 won, 2 failed, 3 quit).
    void levelStart(int level);
    void levelEnd(int level, int endState);
    // The move hooks that feed the behaviour counters and the move record.
    void levelShootStart();
    void levelShootEnd();

    // Asks the accounts service for a newer remote configuration; a document in the reply is
    // stored for the next start and its parameters apply at once.
    void requestConfigDataFromServer();

    // Told the name of every step init, the pause and the resume hooks take, in order (tests).
    void setStepRecorder(std::function<void(const char* step)> recorder) { stepRecorder_ = std::move(recorder); }

    // Tests: back to the state before init.
    void reset();

private:
    KestrowSdk() = default;

    void step(const char* name) const {
        if (stepRecorder_) stepRecorder_(name);
    }
    // Adds a span of play time, at most kMaxPlaySpanSeconds, to the stored and the run's totals.
    static void addPlaySpan(int seconds);
    void sendSessionEvent();

    bool userBehaviorData_ = false;
    KestrowDelegate* delegate_ = nullptr;
    int group_ = 0;
    bool background_ = false;
    std::function<void(const char*)> stepRecorder_;
};
