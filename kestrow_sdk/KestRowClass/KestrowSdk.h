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

    // Tests: back to the state before init.
    void reset();

private:
    KestrowSdk() = default;

    KestrowDelegate* delegate_ = nullptr;
    int group_ = 0;
};
