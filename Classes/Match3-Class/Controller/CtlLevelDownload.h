#pragma once
// The launch's level-pack check: which level set this player gets, asked of the configuration
// service before the launch parses anything. The request, its timing, the download and the
// test modules come with the remote level packs; until then the check has nothing to ask and is
// over as soon as it starts. Engine thread only.
class CtlLevelDownload {
public:
    static CtlLevelDownload* getInstance();

    // Adds the writable directory at the end of the search paths (where downloaded level sets
    // go) and starts the check.
    void startCheck();
    // True once the check is over; the launch polls it once a second.
    bool isFinishCheck() const { return finished_; }
    bool isStarted() const { return started_; }

    // Tests: back to the state before startCheck.
    void reset() { *this = CtlLevelDownload(); }

private:
    CtlLevelDownload() = default;

    bool started_ = false;
    bool finished_ = false;
};
