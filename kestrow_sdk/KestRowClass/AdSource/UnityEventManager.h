#pragma once
// The Unity conversion events. Its least form: the resend scan the level-event hub asks for, which has no queue yet.
// Engine thread only.

class UnityEventManager {
public:
    static UnityEventManager* GetUnityEventManager();

    // The resend scan of the queued session and purchase events.
    void scanUnityEventLogSend() {}

private:
    UnityEventManager() = default;
};

