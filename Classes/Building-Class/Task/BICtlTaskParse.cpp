/*
 * Turns a map's JSON task file into records held by name and answers lookups on them. parseTask()
 * clears the old table, then readTasks() builds each record from the bottom up: plots first, then
 * the plays that name plots, then the stages that name plays, so each check can rely on the level
 * below it. Finished records yield framing links and star totals before they move into the table
 * and are registered with CtlTaskTrigger. The table owns the records, and lookups hand out plain
 * pointers into it.
 */
#include "Building-Class/Task/BICtlTaskParse.h"

#include <utility>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Map/BIDefineVar.h"
#include "Building-Class/Task/BICtlTaskTrigger.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace building {
namespace {

using json11::Json;

constexpr const char* kTag = "building";

// A map other than MAP_IDX_1 has no file name, which parseTask() turns into an empty table.
std::string taskFileName(MapIdx mapIdx) { return mapIdx == MAP_IDX_1 ? "map1_taskInfos.json" : ""; }

// The type words in the order the reader tries them.
constexpr std::pair<const char*, PlotType> kPlotWords[] = {
    {"ITEMBUILD", PLOT_TYPE_ITEMBUILD}, {"ITEMPLAY", PLOT_TYPE_ITEMPLAY}, {"DIALOGUE", PLOT_TYPE_DIALOGUE},
    {"ITEMMOVE", PLOT_TYPE_ITEMMOVE},   {"ITEMCFGANIM", PLOT_TYPE_ITEMCFGANIM}, {"NEWDAY", PLOT_TYPE_NEWDAY},
    {"PLAYERNAME", PLOT_TYPE_PLAYERNAME}, {"EMPTY", PLOT_TYPE_EMPTY},   {"OFFSET", PLOT_TYPE_OFFSET},
    {"TOGAME", PLOT_TYPE_TOGAME},       {"GUIDE", PLOT_TYPE_GUIDE},       {"CCBANIM", PLOT_TYPE_CCBANIM},
};

// The match is exact, case included. PLOT_TYPE_NONE for an unknown word is what newPlotByJson()
// reports as a fault.
PlotType plotTypeOf(const std::string& word) {
    for (const auto& [text, type] : kPlotWords)
        if (word == text) return type;
    return PLOT_TYPE_NONE;
}

// Reads one plot object, checking the limits of the file format on the way.
class PlotReader {
public:
    // Only a reference is kept, so the plot object must outlive the reader.
    explicit PlotReader(const Json::object& plot) : plot_(plot) {}

    // Tests presence only: a key whose value is null passes here and then reads as 0, "" or an
    // empty list.
    bool has(const char* key) const { return plot_.count(key) != 0; }
    // A missing key gives a null value, on which the json11 accessors return their defaults, so
    // optional keys need no test. The null is a member because the result is a reference.
    const Json& at(const char* key) const {
        const auto it = plot_.find(key);
        return it == plot_.end() ? null_ : it->second;
    }
    // Records the first fault found.
    void require(bool holds, const std::string& fault) {
        // Reading goes on after a fault, and the later ones are often only its consequences, so
        // the first is the one worth logging.
        if (!holds && fault_.empty()) fault_ = fault;
    }
    void requireKey(const char* key) { require(has(key), std::string("no \"") + key + "\""); }
    std::vector<std::string> strings(const char* key) const {
        std::vector<std::string> out;
        // An element that is not a string becomes "" and keeps its place in the list.
        for (const Json& value : at(key).array_items()) out.push_back(value.string_value());
        return out;
    }
    // A required [x, y] of numbers.
    engine::Vec2 point(const char* key) {
        // Numbers after the second are ignored. [3] records a fault and gives (0, 0), while [3, 4,
        // 5] gives (3, 4).
        const Json::array& values = at(key).array_items();
        const bool twoNumbers = values.size() >= 2 && values[0].is_number() && values[1].is_number();
        require(twoNumbers, std::string("\"") + key + "\" is not two numbers");
        if (!twoNumbers) return {};
        return {static_cast<float>(values[0].number_value()), static_cast<float>(values[1].number_value())};
    }
    float number(const char* key) const { return static_cast<float>(at(key).number_value()); }
    std::string text(const char* key) const { return at(key).string_value(); }
    const std::string& fault() const { return fault_; }

private:
    const Json::object& plot_;
    const Json null_;
    std::string fault_;
};

// Fills only the fields of the plot's own kind. It does not stop at a fault: the record may be
// half filled, and newPlotByJson() throws it away when the reader holds one.
void readKindData(PlotReader& in, s_plot_info& info) {
    s_plot_data& data = info.data;
    switch (info.type) {
        case PLOT_TYPE_ITEMBUILD:
            in.requireKey("buildItems");
            in.requireKey("gapTime");
            data.buildItems = in.strings("buildItems");
            data.buildGapTime = in.number("gapTime");
            break;
        case PLOT_TYPE_ITEMPLAY:
            in.requireKey("buildItems");
            in.requireKey("gapTime");
            in.requireKey("triggerPlays");
            // Variant steps use the same "buildItems" key as build steps, but the list goes to
            // playItems.
            data.playItems = in.strings("buildItems");
            data.playGapTime = in.number("gapTime");
            // Maps the name of a variant to the play that follows when the player chooses it;
            // CtlTaskPlot::playablePlotFinish() looks it up.
            for (const auto& [look, play] : in.at("triggerPlays").object_items()) data.triggerPlays[look] = play.string_value();
            // The runner takes the first of these items to learn which variant was chosen, so the
            // list may not be empty.
            in.require(!data.playItems.empty(), "no item to choose a variant of");
            break;
        case PLOT_TYPE_DIALOGUE:
            in.requireKey("dialogInfos");
            for (const Json& line : in.at("dialogInfos").array_items())
                data.dialogInfos.push_back({line["r1Pic"].string_value(), line["r1Name"].string_value(),
                                            line["r2Pic"].string_value(), line["r2Name"].string_value(),
                                            line["words"].string_value()});
            break;
        case PLOT_TYPE_ITEMMOVE:
            data.moveItem = in.text("moveItem");
            data.referItem = in.text("referItem");
            data.startPos = in.point("startPos");
            data.endPos = in.point("endPos");
            data.moveTime = in.number("moveTime");
            break;
        case PLOT_TYPE_ITEMCFGANIM:
            data.itemName = in.text("itemName");
            data.animName = in.text("animName");
            break;
        case PLOT_TYPE_OFFSET: {
            in.requireKey("centerItem");
            data.centerItem = in.text("centerItem");
            data.toScale = in.number("toScale");
            // A missing "toScale" reads as 0, so one test covers both cases.
            in.require(data.toScale != 0, "\"toScale\" is 0 or missing");
            const engine::Vec2 offset = in.point("offsetPos");
            // The stored offset is divided by the scale: [100, 50] with "toScale" 2 becomes (50,
            // 25). The test avoids dividing by 0 in a plot that is about to be rejected.
            if (data.toScale != 0) data.offsetPos = {offset.x / data.toScale, offset.y / data.toScale};
            data.offsetTime = in.number("offsetTime");
            break;
        }
        case PLOT_TYPE_GUIDE:
            data.guideLayout = in.text("ccbi");
            data.guideAnimName = in.text("animName");
            break;
        case PLOT_TYPE_CCBANIM:
            data.animLayout = in.text("ccbi");
            break;
        default:
            break;
    }
}

void logLeftOut(const std::string& task, const std::string& what, const std::string& fault) {
    engine::Log::format(engine::LogLevel::Error, kTag, "[building] task %s: %s left out: %s", task.c_str(),
                        what.c_str(), fault.c_str());
}

// A task without a "trigger" gets level 0 and no preceding tasks, since indexing a null value
// gives null again.
s_trigger_info readTrigger(const Json& trigger) {
    s_trigger_info info;
    info.lvId = trigger["lvId"].int_value();
    for (const Json& name : trigger["preTasks"].array_items()) info.preTasks.push_back(name.string_value());
    return info;
}

// The plays, with every group that names a plot missing from the pool left out.
std::map<std::string, PlayGroups> readPlays(const std::string& taskName, const Json& plays,
                                            const std::map<std::string, s_plot_info>& pool) {
    std::map<std::string, PlayGroups> out;
    for (const auto& [playName, groups] : plays.object_items()) {
        // The entry is made before its groups are checked, so a play that loses every group stays
        // as an empty one. A stage may still name it, and CtlTaskPlot::startableTask() then
        // refuses to start it.
        PlayGroups& kept = out[playName];
        for (const Json& group : groups.array_items()) {
            PlotGroup names;
            std::string missing;
            for (const Json& plot : group.array_items()) {
                names.push_back(plot.string_value());
                // Only the first missing name is remembered, for the log line.
                if (missing.empty() && pool.count(names.back()) == 0) missing = names.back();
            }
            // One missing plot drops the whole group: with "b" not in the pool, ["a", "b"] goes
            // and "a" is not played alone.
            if (missing.empty())
                kept.push_back(std::move(names));
            else
                logLeftOut(taskName, "a group of play " + playName, "no plot \"" + missing + "\"");
        }
    }
    return out;
}

std::unique_ptr<s_task_info> readTask(const std::string& name, const Json& task) {
    auto info = std::make_unique<s_task_info>();
    // Any word but "AUTO", and a missing one too, gives type 1.
    info->taskType = task["taskType"].string_value() == "AUTO" ? 2 : 1;
    info->iconPlist = task["iconPlist"].string_value();
    info->icon = task["icon"].string_value();
    info->des = task["des"].string_value();
    info->star = task["star"].int_value();
    info->trigger = readTrigger(task["trigger"]);
    // The pool must be complete before readPlays() runs, because groups are checked against the
    // accepted plots. A rejected plot therefore also takes out the groups that name it.
    for (const auto& [plotName, plot] : task["plotPool"].object_items()) {
        std::string fault;
        s_plot_info record = CtlTaskParse::newPlotByJson(plot.object_items(), &fault);
        if (record.type == PLOT_TYPE_NONE)
            logLeftOut(name, "plot " + plotName, fault);
        else
            info->plotPool[plotName] = std::move(record);
    }
    info->plays = readPlays(name, task["plays"], info->plotPool);
    for (const Json& stage : task["stagePlays"].array_items()) {
        const std::string play = stage["name"].string_value();
        // Indexing gives null for a missing key, so an absent field and an explicit null are
        // treated alike. An "exp" of 0 is accepted.
        if (stage["name"].is_null() || stage["exp"].is_null())
            logLeftOut(name, "a stage", "no \"name\" or \"exp\"");
        else if (info->plays.count(play) == 0)
            logLeftOut(name, "a stage", "no play \"" + play + "\"");
        else
            info->stagePlays.push_back({play, stage["exp"].int_value()});
    }
    return info;
}

}  // namespace

CtlTaskParse* CtlTaskParse::getInstance() {
    static CtlTaskParse instance;
    return &instance;
}

void CtlTaskParse::parseTask(MapIdx mapIdx) {
    // Asking again for the current map costs nothing and keeps the pointers already handed out
    // valid.
    if (mapIdx == mapIdx_) return;
    // The trigger rules must be initialised before readTasks(), which registers every task with
    // them.
    CtlTaskTrigger::getInstance()->init();
    mapIdx_ = mapIdx;
    clearVar();
    DefineVar::logLap("parseTask-1");
    const std::string fileName = taskFileName(mapIdx);
    std::string error;
    // A failed parse gives a null value, whose object_items() is empty, so readTasks() then adds
    // nothing.
    const Json tasks =
        fileName.empty() ? Json() : Json::parse(engine::FileUtils::getInstance().getStringFromFile(fileName), error);
    DefineVar::logLap("parseTask-2");
    readTasks(tasks);
    // The event receives plain pointers; tasks_ stays the owner, and clearVar() ends their life.
    std::map<std::string, const s_task_info*> table;
    for (const auto& [name, task] : tasks_) table[name] = task.get();
    CtlSdkEvent::getInstance()->eventTaskParamInit(table);
    DefineVar::logLap("parseTask-3");
}

void CtlTaskParse::readTasks(const Json& tasks) {
    for (const auto& [name, object] : tasks.object_items()) {
        std::unique_ptr<s_task_info> task = readTask(name, object);
        // Links are added once per stage, so a play used by two stages adds its links twice. at()
        // cannot miss, because readTask() keeps only stages whose play exists.
        for (const s_play_info& stage : task->stagePlays) addFramingLinks(*task, task->plays.at(stage.name));
        // Every stage costs the task's full star count: 3 stars and 4 stages add 12. Stages left
        // out by readTask() are not counted.
        totalStar_ += task->star * static_cast<int32_t>(task->stagePlays.size());
        // Copied first because the next statement moves the record away and leaves `task` null.
        const s_trigger_info trigger = task->trigger;
        tasks_[name] = std::move(task);
        CtlTaskTrigger::getInstance()->addWaitTriggerTask(name, trigger);
    }
}

// The centre and offset of an OFFSET step hold for the build and variant steps after it in the
// stage, in later groups too.
void CtlTaskParse::addFramingLinks(const s_task_info& task, const PlayGroups& groups) {
    // Both start empty for each stage, so a build step ahead of the first OFFSET gets a link with
    // no centre and offset (0, 0). With OFFSET on "a", a build, OFFSET on "b" and a variant step,
    // the build is linked to "a" and the variant step to "b".
    std::string center;
    engine::Vec2 offset;
    for (const PlotGroup& group : groups) {
        for (const std::string& plotName : group) {
            const s_plot_info& plot = task.plotPool.at(plotName);
            if (plot.type == PLOT_TYPE_OFFSET) {
                center = plot.data.centerItem;
                offset = plot.data.offsetPos;
            } else if (plot.type == PLOT_TYPE_ITEMBUILD) {
                itemsLinks_.push_back({plot.data.buildItems, plot.data.buildGapTime, center, offset});
            } else if (plot.type == PLOT_TYPE_ITEMPLAY) {
                itemsLinks_.push_back({plot.data.playItems, plot.data.playGapTime, center, offset});
            }
        }
    }
}

s_plot_info CtlTaskParse::newPlotByJson(const Json::object& plot, std::string* fault) {
    PlotReader in(plot);
    s_plot_info info;
    // The three common keys are checked before anything else, so a plot without "type" is reported
    // as lacking the key and not as having an unknown type "".
    in.requireKey("wait_finish");
    in.requireKey("delay");
    in.requireKey("type");
    // The flag is read as a number: 1 sets it, while a JSON true reads as 0 and does not.
    info.waitFinish = in.at("wait_finish").int_value() != 0;
    info.delay = in.number("delay");
    info.type = plotTypeOf(in.text("type"));
    in.require(info.type != PLOT_TYPE_NONE, "unknown \"type\" \"" + in.text("type") + "\"");
    readKindData(in, info);
    // A single fault rejects the whole plot. The fresh record drops whatever was filled in, and
    // readTask() recognises it by its type.
    if (!in.fault().empty()) {
        if (fault != nullptr) *fault = in.fault();
        return s_plot_info();
    }
    return info;
}

const s_task_info* CtlTaskParse::getTaskInfo(const std::string& taskName) const {
    const auto it = tasks_.find(taskName);
    return it == tasks_.end() ? nullptr : it->second.get();
}

const s_item_link* CtlTaskParse::getItemsLink(const std::string& itemName) const {
    // Links are searched in the order they were added, so for an item built in one stage and
    // restyled in a later one the earlier link wins. The result points into the vector and lasts
    // until the links are cleared or added to.
    for (const s_item_link& link : itemsLinks_)
        for (const std::string& name : link.items)
            if (name == itemName) return &link;
    engine::Log::format(engine::LogLevel::Info, kTag, "[building] itemName:%s 没有做成任务", itemName.c_str());
    return nullptr;
}

std::vector<std::string> CtlTaskParse::getTakNames() const {
    std::vector<std::string> names;
    for (const auto& [name, task] : tasks_) names.push_back(name);
    return names;
}

void CtlTaskParse::clearVar() {
    // Every pointer from getTaskInfo() or getItemsLink() dangles after this.
    tasks_.clear();
    itemsLinks_.clear();
    totalStar_ = 0;
}

}  // namespace building
