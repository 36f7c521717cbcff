#pragma once
// The send throttle of two statistics uploads: the retention report and the per-user record.
// Before an upload its owner asks whether a send is allowed now; after the server accepted one,
// the owner says so and the controller keeps that time per kind. The rule is looser on the
// install's first day and stricter from its third day on. Nothing is stored: after every start,
// and after every trip to the background that no full-screen ad caused, each kind may send at
// once. Engine thread only.
#include <cstdint>
#include <map>

class ServerSendController {
public:
    enum SERVER_TYPE : int {
        SERVER_TYPE_RETAINED = 0,  // the retention report
        SERVER_TYPE_GT_USER = 1,   // the per-user record upload
    };

    // Created on first use with both kinds at 0 and the install's first-launch time.
    static ServerSendController* getInstance();
    // Tests: forget the controller, as a restart of the process would.
    static void destroyInstance();

    bool isSendCheckOk(SERVER_TYPE type) const;
    // The rule on the last accepted send, the first launch (second and day number) and now, all
    // in whole seconds and UTC day numbers.
    bool isSendCheckOk(int lastSendTime, int firstLaunchTime, int firstLaunchDay, int now) const;
    void onSendSuccess(SERVER_TYPE type);
    // Clears both kinds unless a full-screen ad is on screen.
    void resetAllOnPause();

private:
    ServerSendController();

    std::map<SERVER_TYPE, int32_t> lastSendTime_;
    int32_t firstLaunchTime_ = 0;
    int32_t firstLaunchDay_ = 0;
};
