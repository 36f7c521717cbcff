#pragma once
// The lolly groups with an eating head (kind 15). Engine thread only.
class CtlCandy15 {
public:
    static CtlCandy15* getInstance();

    // Level start, after the starting pieces exist: rebuilds the groups.
    void init() {}
    void exit() {}

private:
    CtlCandy15() = default;
};
