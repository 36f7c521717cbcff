#pragma once
// The records of the trigger configuration: variables, events, conditions, actions and the
// triggers that combine them, each read from its spreadsheet-exported file. Reading is lenient:
// a missing key or a value of another JSON type reads as 0 or empty; "integer as text" fields
// count by their leading decimal integer; id lists are "|"-separated texts.
#include <cstdint>
#include <string>
#include <vector>

#include "json/Json.h"

struct s_trigger_variable_config {
    int32_t id = 0;
    std::string name;  // "var_level_id", "var_play_step" or "var_trigger_finish"
    int32_t type = 0;

    static s_trigger_variable_config fromJson(const json11::Json& record);
};

struct s_trigger_event_config {
    int32_t id = 0;
    std::string class_type;  // "TriggerEventStartLevel" or "TriggerEventGridStable"
    std::string param1;
    std::string param2;

    static s_trigger_event_config fromJson(const json11::Json& record);
};

struct s_trigger_condition_config {
    static constexpr int32_t kAlways = 0;
    static constexpr int32_t kCompare = 1;

    int32_t id = 0;
    int32_t type = 0;
    s_trigger_variable_config variable;
    std::string compare_type;
    int32_t value = 0;
};

struct s_trigger_action_config {
    static constexpr int32_t kShowTutorial = 0;

    int32_t id = 0;
    int32_t type = 0;
    int32_t param1 = 0;  // the tutorial step of kShowTutorial
    std::string param2;

    static s_trigger_action_config fromJson(const json11::Json& record);
};

struct s_trigger_config {
    int32_t id = 0;
    std::vector<s_trigger_event_config> events;
    std::vector<s_trigger_condition_config> conditions;
    std::vector<s_trigger_action_config> actions;
    bool cycle_triggle = false;  // re-arms after running
    int32_t type = 0;            // 0: polled every update; otherwise woken by its events only
    bool opened = false;
    int32_t priority = 0;
};
