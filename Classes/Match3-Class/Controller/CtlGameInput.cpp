/*
 * Adds and removes lock keys in one shared list; input stays locked until each different key is
 * released or the list is cleared.
 */
#include "Match3-Class/Controller/CtlGameInput.h"

#include <algorithm>

CtlGameInput* CtlGameInput::getInstance() {
    static CtlGameInput instance;
    return &instance;
}

void CtlGameInput::enableInput(bool enable, const std::string& key) {
    auto found = std::find(keys_.begin(), keys_.end(), key);
    if (enable) {
        if (found != keys_.end()) keys_.erase(found);
    } else if (found == keys_.end()) {
        keys_.push_back(key);
    }
}
