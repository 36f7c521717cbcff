#pragma once
// The reshuffle of a settled board that has no move left. Engine thread only.
class CtlCandyReroll {
public:
    static CtlCandyReroll* getInstance();

    void startReroll() {}
    bool isFailed() const { return failed_; }

private:
    CtlCandyReroll() = default;

    bool failed_ = false;
};
