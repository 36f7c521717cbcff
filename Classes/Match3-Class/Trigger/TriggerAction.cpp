/*
 * Puts the tutorial step on top of the running scene; with no running scene, or when no node is
 * created, nothing is shown.
 */
#include "Match3-Class/Trigger/TriggerAction.h"

#include "Match3-Class/UI/TutorialNode.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

void TriggerAction::execute() const {
    if (config_.type != s_trigger_action_config::kShowTutorial || config_.param1 <= 0) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (TutorialNode* step = TutorialNode::create(config_.param1)) scene->addChild(step, TutorialNode::kOverlayZ);
}
