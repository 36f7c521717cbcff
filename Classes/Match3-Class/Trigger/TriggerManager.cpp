/*
 * Turns the trigger tables into live triggers and decides at each update which of those that fired
 * may run. Records are resolved bottom up: conditions copy their variable, triggers copy their
 * events, conditions and actions. A live trigger sits in triggers_ while armed;
 * moveTriggerInExcuteList shifts it to executeList_, and updateTriggles then runs it or puts it
 * back. Finished flags in PlayerData outlast these tables and keep one-time triggers out of the
 * next read.
 */
#include "Match3-Class/Trigger/TriggerManager.h"

#include <algorithm>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/SheetRecord.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Trigger/TriggerEventFactory.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr const char* kUpdateKey = "TriggerManager_updateTriggles";
constexpr const char* kTag = "Trigger";

// The records of a configuration file in member-name order; none for a missing file.
json11::Json::object recordsOf(const std::string& base) {
    // Returned by value, so callers can loop over the records without keeping the parsed document
    // alive. Names sort as text: "10" comes before "2".
    return ZelUtil::getConfigWithName(TriggerManager::configFileName(base, M3GVar::_levelType)).object_items();
}

// Gives a copy, so a result stays valid after reset clears the table.
template <class T>
std::optional<T> lookUp(const std::map<int32_t, T>& table, int32_t id) {
    const auto found = table.find(id);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

}  // namespace

// Allocated once and not deleted here, so the pointer captured by the scheduled update stays
// valid.
TriggerManager* TriggerManager::getInstance() {
    static TriggerManager* instance = new TriggerManager();
    return instance;
}

// For base "game_trigger" and level type 2 this is "game_trigger2.json" if that file exists, else
// "game_trigger.json".
std::string TriggerManager::configFileName(const std::string& base, int32_t levelType) {
    const std::string typed = base + std::to_string(levelType) + ".json";
    if (engine::FileUtils::getInstance().isFileExist(typed)) return typed;
    return base + ".json";
}

// The order matters: conditions look up variables, and triggers look up events, conditions and
// actions while they are read. Reading triggers first would reject those that name any id, since
// the other tables would still be empty.
void TriggerManager::initConfigs() {
    initTriggerVariableConfigs();
    initTriggerEventConfigs();
    initTriggerConditionConfigs();
    initTriggerActionConfigs();
    initTriggerConfigs();
}

// --- Reading ---------------------------------------------------------------------------------

void TriggerManager::initTriggerVariableConfigs() {
    // An empty table counts as not yet read, so a file that gave no records is tried again on the
    // next call.
    if (!variables_.empty()) return;
    for (const auto& [name, record] : recordsOf("game_trigger_variable")) {
        s_trigger_variable_config variable = s_trigger_variable_config::fromJson(record);
        // When two records share an id, emplace keeps the first in member-name order.
        variables_.emplace(variable.id, std::move(variable));
    }
}

void TriggerManager::initTriggerEventConfigs() {
    if (!events_.empty()) return;
    for (const auto& [name, record] : recordsOf("game_trigger_event")) {
        s_trigger_event_config event = s_trigger_event_config::fromJson(record);
        events_.emplace(event.id, std::move(event));
    }
}

void TriggerManager::initTriggerConditionConfigs() {
    if (!conditions_.empty()) return;
    for (const auto& [name, record] : recordsOf("game_trigger_condition")) {
        s_trigger_condition_config condition;
        condition.id = sheet_record::integer(record, "id");
        condition.type = sheet_record::integer(record, "type");
        const int32_t variableId = sheet_record::integer(record, "variable_id");
        // The variable is copied into the condition. Without one its name stays empty, which
        // matches no known variable, so a comparison fails; a condition that always holds needs no
        // variable and gets no warning.
        if (auto variable = getVariableConfigWithId(variableId)) {
            condition.variable = *variable;
        } else if (condition.type == s_trigger_condition_config::kCompare) {
            engine::Log::format(engine::LogLevel::Warning, kTag, "condition %d: no variable %d; it never holds",
                                condition.id, variableId);
        }
        condition.compare_type = sheet_record::text(record, "compare_type");
        condition.value = sheet_record::integerAsText(record, "value");
        conditions_.emplace(condition.id, std::move(condition));
    }
}

void TriggerManager::initTriggerActionConfigs() {
    if (!actions_.empty()) return;
    for (const auto& [name, record] : recordsOf("game_trigger_action")) {
        s_trigger_action_config action = s_trigger_action_config::fromJson(record);
        actions_.emplace(action.id, std::move(action));
    }
}

void TriggerManager::initTriggerConfigs() {
    // A flag rather than a test for an empty table, because a read can rightly load no trigger at
    // all, for example when each one is finished or closed.
    if (triggersRead_) return;
    triggersRead_ = true;
    for (const auto& [name, record] : recordsOf("game_trigger")) {
        std::optional<s_trigger_config> trigger = readTrigger(record);
        if (!trigger) continue;
        // Only the first loaded record of an id gets a live trigger. Rejected records do not enter
        // triggerConfigs_ either, so lookups by id do not find them.
        if (triggerConfigs_.emplace(trigger->id, *trigger).second) addTriggleByConfig(*trigger);
    }
    startUpdate();
}

// Resolves the id lists into full copies of the records, so the result no longer depends on the
// tables. Closed, finished and level-limited triggers are skipped silently; broken references are
// logged.
std::optional<s_trigger_config> TriggerManager::readTrigger(const json11::Json& record) const {
    s_trigger_config trigger;
    trigger.cycle_triggle = sheet_record::integer(record, "cycle_triggle") == 1;
    trigger.id = sheet_record::integer(record, "id");
    // A finished flag bars only one-time triggers; a cyclic one gets the flag too when it runs but
    // loads again regardless.
    if (PlayerData::getInstance()->getTriggerStatus(trigger.id) && !trigger.cycle_triggle) return std::nullopt;
    trigger.opened = sheet_record::integer(record, "opened") == 1;
    if (!trigger.opened) return std::nullopt;
    trigger.type = sheet_record::integer(record, "type");
    // Logs and yields nullopt, so each caller can reject the whole trigger in one return.
    const auto missing = [&](const char* what, int32_t id) {
        engine::Log::format(engine::LogLevel::Error, kTag, "trigger %d names %s %d, which does not exist: not loaded",
                            trigger.id, what, id);
        return std::nullopt;
    };
    for (int32_t id : sheet_record::integerList(record, "events", "|")) {
        std::optional<s_trigger_event_config> event = getEventConfigWithId(id);
        if (!event) return missing("event", id);
        if (!TriggerEventFactory::getInstance()->canCreate(event->class_type)) {
            engine::Log::format(engine::LogLevel::Error, kTag,
                                "trigger %d: event %d has the class type \"%s\", which has no class: not loaded",
                                trigger.id, id, event->class_type.c_str());
            return std::nullopt;
        }
        trigger.events.push_back(*event);
    }
    for (int32_t id : sheet_record::integerList(record, "conditions", "|")) {
        std::optional<s_trigger_condition_config> condition = getConditionConfigWithId(id);
        if (!condition) return missing("condition", id);
        // A trigger meant only for levels up to the condition's value.
        if (condition->type == s_trigger_condition_config::kCompare && condition->variable.id == kLevelLimitVariable &&
            condition->value < M3GVar::_lvId) {
            // With a value of 10, level 10 still loads the trigger and level 11 does not. The
            // operator is not consulted, and the decision is made with the level current at
            // reading, not at each check.
            return std::nullopt;
        }
        trigger.conditions.push_back(*condition);
    }
    for (int32_t id : sheet_record::integerList(record, "actions", "|")) {
        std::optional<s_trigger_action_config> action = getActionConfigWithId(id);
        if (!action) return missing("action", id);
        trigger.actions.push_back(*action);
    }
    trigger.priority = sheet_record::integer(record, "priority");
    return trigger;
}

void TriggerManager::startUpdate() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The key and this object identify the timer, so a repeated start does not add a second one.
    if (scheduler->isScheduled(kUpdateKey, this)) return;
    scheduler->schedule([this](float dt) { updateTriggles(dt); }, this, kUpdateInterval, false, kUpdateKey);
}

bool TriggerManager::isUpdating() const {
    return engine::Director::getInstance()->getScheduler()->isScheduled(kUpdateKey, this);
}

// --- Running ---------------------------------------------------------------------------------

void TriggerManager::updateTriggles(float) {
    // Poll: the triggers of the table as the pass begins, in id order.
    std::vector<std::shared_ptr<Trigger>> polled;
    // Collected first because moveTriggerInExcuteList erases from triggers_, which could
    // invalidate a loop over the map itself. The shared pointers also keep each trigger alive if
    // it is removed during the pass.
    for (const auto& [id, trigger] : triggers_)
        if (trigger->getType() == 0) polled.push_back(trigger);
    for (const auto& trigger : polled) trigger->onUpdate();

    // Trim: only the highest priority runs, unless the lowest left is the run-together one.
    while (executeList_.size() >= 2 && executeList_.back()->getPriority() != kRunTogetherPriority) {
        // The back holds the lowest priority. Of 5, 3 and 0 only 5 is left; of 5, 1 and 0 the 0
        // goes back, then the 1 stops the trimming and both 1 and 5 run.
        std::shared_ptr<Trigger> back = executeList_.back();
        executeList_.pop_back();
        // Returned to the armed table first, so the trigger can be found there by id when its
        // status is updated.
        triggers_.emplace(back->getId(), back);
        back->updateStatus(true);
    }

    // Run, from the back.
    while (!executeList_.empty()) {
        // This copy keeps the trigger alive after pop_back drops the list's reference.
        std::shared_ptr<Trigger> trigger = executeList_.back();
        trigger->excuteAction();
        executeList_.pop_back();
        // Stored for cyclic triggers as well, so "var_trigger_finish" conditions can see that they
        // have run.
        PlayerData::getInstance()->setTriggerStatus(trigger->getId(), true);
        // A cyclic trigger is armed again and goes back to triggers_; a one-time trigger does not
        // return there and so is not polled again.
        if (trigger->isCycle()) {
            trigger->updateStatus(true);
            triggers_.emplace(trigger->getId(), trigger);
        } else {
            trigger->release();
        }
    }
}

// An id that is already armed keeps its present trigger, and one whose setup fails is dropped.
void TriggerManager::addTriggleByConfig(const s_trigger_config& config) {
    if (triggers_.count(config.id)) return;
    auto trigger = std::make_shared<Trigger>();
    if (!trigger->initWithConfig(config)) return;
    triggers_.emplace(config.id, std::move(trigger));
}

// Called with the id of an armed trigger; other ids are ignored. Leaving triggers_ means it is not
// polled while it waits, and a second call for the same id cannot queue it twice.
void TriggerManager::moveTriggerInExcuteList(int32_t id) {
    const auto found = triggers_.find(id);
    if (found == triggers_.end()) return;
    executeList_.push_back(found->second);
    triggers_.erase(found);
    // Highest priority first. Equal priorities keep their arrival order, so the later arrival is
    // nearer the back and is trimmed first.
    std::stable_sort(executeList_.begin(), executeList_.end(),
                     [](const auto& a, const auto& b) { return a->getPriority() > b->getPriority(); });
}

// Takes the trigger out whether it is armed or waiting to run. Its record stays in
// triggerConfigs_.
void TriggerManager::removeTriggleById(int32_t id) {
    triggers_.erase(id);
    const auto found = std::find_if(executeList_.begin(), executeList_.end(),
                                    [id](const auto& trigger) { return trigger->getId() == id; });
    if (found != executeList_.end()) executeList_.erase(found);
}

// Reaches armed triggers only; those already in executeList_ are left alone, and the periodic
// update itself goes on.
void TriggerManager::pause() {
    for (const auto& [id, trigger] : triggers_) trigger->pause();
}

void TriggerManager::resume() {
    for (const auto& [id, trigger] : triggers_) trigger->resume();
}

// True while a trigger of priority 1 or more waits to run; one of priority 0 does not count.
bool TriggerManager::hasHighLevelTrigger() const {
    return std::any_of(executeList_.begin(), executeList_.end(),
                       [](const auto& trigger) { return trigger->getPriority() >= kRunTogetherPriority; });
}

// Finds armed triggers only, so a trigger waiting in executeList_ gives null.
std::shared_ptr<Trigger> TriggerManager::getTriggerByConfigId(int32_t id) const {
    const auto found = triggers_.find(id);
    return found == triggers_.end() ? nullptr : found->second;
}

// --- Lookups ---------------------------------------------------------------------------------

std::map<int32_t, s_trigger_config> TriggerManager::getTriggerConfigs() {
    // Reads the triggers on first use, so the four other tables must be filled before this call.
    // The caller gets a copy of the map.
    initTriggerConfigs();
    return triggerConfigs_;
}

std::optional<s_trigger_config> TriggerManager::getTriggerConfigById(int32_t id) const {
    return lookUp(triggerConfigs_, id);
}
std::optional<s_trigger_variable_config> TriggerManager::getVariableConfigWithId(int32_t id) const {
    return lookUp(variables_, id);
}
std::optional<s_trigger_event_config> TriggerManager::getEventConfigWithId(int32_t id) const {
    return lookUp(events_, id);
}
std::optional<s_trigger_condition_config> TriggerManager::getConditionConfigWithId(int32_t id) const {
    return lookUp(conditions_, id);
}
std::optional<s_trigger_action_config> TriggerManager::getActionConfigWithId(int32_t id) const {
    return lookUp(actions_, id);
}

// Several events may share a class type; the one with the lowest id is returned. No match gives a
// default record with id 0.
s_trigger_event_config TriggerManager::getEventConfigWithClassType(const std::string& name) const {
    for (const auto& [id, event] : events_)
        if (event.class_type == name) return event;
    return {};
}

void TriggerManager::reset() {
    // Stopped first, so no update is left scheduled for the emptied tables.
    engine::Director::getInstance()->getScheduler()->unschedule(kUpdateKey, this);
    executeList_.clear();
    triggers_.clear();
    variables_.clear();
    events_.clear();
    conditions_.clear();
    actions_.clear();
    triggerConfigs_.clear();
    // Without this, the next initConfigs would refill the other tables but skip the triggers and
    // the timer. Finished flags in PlayerData are not touched.
    triggersRead_ = false;
}
