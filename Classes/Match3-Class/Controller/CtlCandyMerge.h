#pragma once
// Turns same-colour runs on the board into clears and special candies. The board update hands it
// the cells whose pieces changed once per frame.
#include <vector>

class CtlGrid;

class CtlCandyMerge {
public:
    static CtlCandyMerge* getInstance();

    // One match pass over the given cells (row-major, each once). An empty list does nothing.
    void startCheckMerge(const std::vector<CtlGrid*>& cells);

private:
    CtlCandyMerge() = default;
};
