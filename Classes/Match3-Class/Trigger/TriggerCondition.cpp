/*
 * Decides whether a trigger's condition holds at the moment of asking. The condition type picks
 * the path; a comparison finds its live value by variable name and hands it to compareValue with
 * the configured operator and number. Nothing is cached, so repeated checks can differ as play
 * goes on.
 */
#include "Match3-Class/Trigger/TriggerCondition.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"

namespace trigger_operators {
const std::string kEqual = "==";
const std::string kNotEqual = "!=";
const std::string kGreater = ">";
const std::string kGreaterOrEqual = ">=";
const std::string kLess = "<";
const std::string kLessOrEqual = "<=";
}  // namespace trigger_operators

bool TriggerCondition::checkStatus() const {
    if (config_.type == s_trigger_condition_config::kAlways) return true;
    if (config_.type == s_trigger_condition_config::kCompare) return checkNumberCompare();
    return false;
}

bool TriggerCondition::checkNumberCompare() const {
    const std::string& name = config_.variable.name;
    if (name == "var_level_id") return compareValue(config_.compare_type, M3GVar::_lvId, config_.value);
    if (name == "var_play_step") {
        return compareValue(config_.compare_type, CtlMoveLimit::getInstance()->getUseMoveLimit(), config_.value);
    }
    // Here the value is a trigger id and the stored finished flag is the whole answer;
    // compare_type plays no part.
    if (name == "var_trigger_finish") return PlayerData::getInstance()->getTriggerStatus(config_.value);
    return false;
}

// The live value stands on the left: ">=" with level 12 and a configured 10 holds, with level 9 it
// does not.
bool TriggerCondition::compareValue(const std::string& op, int32_t a, int32_t b) {
    using namespace trigger_operators;
    if (op == kEqual) return a == b;
    if (op == kNotEqual) return a != b;
    if (op == kGreater) return a > b;
    if (op == kGreaterOrEqual) return a >= b;
    if (op == kLess) return a < b;
    if (op == kLessOrEqual) return a <= b;
    return false;
}
