/*
 * Turns single JSON records into plain structs for the tables of TriggerManager. The braced lists
 * fill the fields by position, so their order must follow the member order in the header; swapping
 * two text members there would still compile.
 */
#include "Match3-Class/Trigger/TriggerConfig.h"

#include "Match3-Class/Common/Utils/SheetRecord.h"

using sheet_record::integer;
using sheet_record::integerAsText;
using sheet_record::text;

s_trigger_variable_config s_trigger_variable_config::fromJson(const json11::Json& record) {
    return {integer(record, "id"), text(record, "name"), integer(record, "type")};
}

s_trigger_event_config s_trigger_event_config::fromJson(const json11::Json& record) {
    return {integer(record, "id"), text(record, "class_type"), text(record, "param1"), text(record, "param2")};
}

s_trigger_action_config s_trigger_action_config::fromJson(const json11::Json& record) {
    return {integer(record, "id"), integer(record, "type"), integerAsText(record, "param1"), text(record, "param2")};
}
