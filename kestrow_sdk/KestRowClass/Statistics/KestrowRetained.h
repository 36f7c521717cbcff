#pragma once
// The retention reporter. For now it keeps the user group that goes with the reports (memory
// only); the reports themselves come with the statistics service. Engine thread only.

class KestrowRetained {
public:
    static KestrowRetained* getInstance();

    void setGroup1_10(int group) { group_ = group; }
    int getGroup1_10() const { return group_; }

private:
    KestrowRetained() = default;

    int group_ = 0;
};
