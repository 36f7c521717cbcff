/*
 * Counts closed boxes and collects every registered box once the last closed one has opened.
 */
#include "Match3-Class/Controller/CtlCandy9.h"

#include "Match3-Class/Candy/GameCandy9.h"

CtlCandy9* CtlCandy9::getInstance() {
    static CtlCandy9 instance;
    return &instance;
}

void CtlCandy9::init() {
    boxes_.clear();
    closed_ = 0;
}

void CtlCandy9::exit() { boxes_.clear(); }

void CtlCandy9::addCandy(GameCandy9* box, bool open) {
    if (!open) ++closed_;
    boxes_.push_back(box);
}

void CtlCandy9::deleteCandy(bool) {
    if (closed_-- > 1) return;
    // The list moves to a local first, so a change to boxes_ during collect() cannot disturb this
    // loop.
    const std::vector<GameCandy9*> boxes = std::move(boxes_);
    boxes_.clear();
    for (GameCandy9* box : boxes) box->collect();
}
