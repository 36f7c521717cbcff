#pragma once
// The service facade: the one entry point through which the app starts and drives the service
// layer. It keeps the app's delegate for every service component that reports to the app.
// Engine thread only.
class KestrowDelegate;

class KestrowSdk {
public:
    // Created on first use with every field cleared; never destroyed.
    static KestrowSdk* getInstance();

    // Starts the services with the app's delegate (not owned), the game's level type and the
    // player's A/B group.
    void init(KestrowDelegate* delegate, int levelType, int group);
    // The delegate given to init; null before.
    KestrowDelegate* getKestrowDelegate() const { return delegate_; }
    int getGroup() const { return group_; }

    // Asks the accounts service for a newer remote configuration; a document in the reply is
    // stored for the next start and its parameters apply at once.
    void requestConfigDataFromServer();

    // The level hooks of the level-event hub: the level timer, the play count and the behaviour
    // counters at a start; the level and game times and the behaviour reports at an end (state 1
    // win, 2 fail, 3 quit).
    void levelStart(int level);
    void levelEnd(int level, int state);
    // The move hooks that feed the behaviour counters and the move record.
    void levelShootStart();
    void levelShootEnd();
    // The behaviour-report switch; off at creation.
    bool isUserBehaviorData() const { return userBehaviorData_; }
    void setIsUserBehaviorData(bool on) { userBehaviorData_ = on; }

    // Tests: back to the state before init.
    void reset();

private:
    KestrowSdk() = default;

    KestrowDelegate* delegate_ = nullptr;
    int group_ = 0;
    bool userBehaviorData_ = false;
};
