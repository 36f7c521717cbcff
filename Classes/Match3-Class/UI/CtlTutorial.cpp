/*
 * Serves tutorial steps by id from a table filled on demand, and keeps raw pointers to the
 * overlays waiting for their turn. The front of the queue is the active overlay: pushing shows a
 * node only when nothing is ahead of it, and popping hands the turn to the next.
 */
#include "Match3-Class/UI/CtlTutorial.h"

#include <algorithm>
#include <string>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "engine/assets/FileUtils.h"

namespace {
constexpr const char* kConfigBase = "game_tutorial_config";
}

CtlTutorial* CtlTutorial::getInstance() {
    static CtlTutorial instance;
    return &instance;
}

// Level type 2 gives "game_tutorial_config2.json" if that file exists. The fallback name is
// returned without checking for it.
std::string CtlTutorial::configFileName(int32_t levelType) {
    const std::string typed = kConfigBase + std::to_string(levelType) + ".json";
    if (engine::FileUtils::getInstance().isFileExist(typed)) return typed;
    return std::string(kConfigBase) + ".json";
}

void CtlTutorial::initConfig() {
    // The level type matters only for the load that fills the table. A load that yields no steps
    // is not remembered, so the next lookup tries the file again.
    if (!steps_.empty()) return;
    const json11::Json sheet = ZelUtil::getConfigWithName(configFileName(M3GVar::_levelType));
    // Records in member-name order; the first record of an id stays.
    for (const auto& [name, record] : sheet.object_items()) {
        s_tutorial_step step = s_tutorial_step::fromJson(record);
        steps_.emplace(step.id, std::move(step));
    }
}

std::optional<s_tutorial_step> CtlTutorial::getStepWithId(int32_t id) {
    if (steps_.empty()) initConfig();
    const auto found = steps_.find(id);
    if (found == steps_.end()) return std::nullopt;
    return found->second;
}

void CtlTutorial::pushTutorialNode(TutorialNode* node) {
    if (queue_.empty()) {
        node->fadeIn();
    } else {
        node->setVisible(false);
    }
    queue_.push_back(node);
}

// Pops the front whoever calls, so only the active overlay may trigger it.
void CtlTutorial::popupTutorialNode() {
    if (queue_.empty()) return;
    queue_.pop_front();
    if (queue_.empty()) return;
    TutorialNode* next = queue_.front();
    next->setVisible(true);
    next->fadeIn();
}

TutorialNode* CtlTutorial::getCurrentTutorial() {
    // Calls into the queued nodes, so a destroyed overlay must already have been taken out through
    // forgetTutorialNode.
    while (!queue_.empty()) {
        if (queue_.front()->isRunning()) return queue_.front();
        queue_.pop_front();
    }
    return nullptr;
}

void CtlTutorial::forgetTutorialNode(TutorialNode* node) {
    queue_.erase(std::remove(queue_.begin(), queue_.end(), node), queue_.end());
}
