#pragma once
// Pieces of task files for tests: plot objects, and tasks whose stages play given groups.
#include <string>
#include <utility>
#include <vector>

namespace game_test::tasks {

// A plot object: its type word, delay and wait flag, and more keys ("\"ccbi\": \"x\"").
inline std::string plot(const std::string& type, const std::string& delay = "0", const std::string& extra = "",
                        const std::string& wait = "0") {
    return R"({"type": ")" + type + R"(", "wait_finish": )" + wait + R"(, "delay": )" + delay +
           (extra.empty() ? "" : ", " + extra) + "}";
}

// A task object: the head keys ("\"star\": 2, \"trigger\": {...}"), the pool as (name, plot),
// and the plays as (name, groups text such as "[[\"a\"], [\"b\"]]"); each play is one stage with
// the day experience `exp`, in the order given.
inline std::string task(const std::string& head, const std::vector<std::pair<std::string, std::string>>& pool,
                        const std::vector<std::pair<std::string, std::string>>& stages, int exp = 0) {
    std::string plotPool;
    for (const auto& [name, object] : pool) plotPool += (plotPool.empty() ? "" : ", ") + ("\"" + name + "\": " + object);
    std::string plays;
    std::string stagePlays;
    for (const auto& [name, groups] : stages) {
        plays += (plays.empty() ? "" : ", ") + ("\"" + name + "\": " + groups);
        stagePlays += (stagePlays.empty() ? "" : ", ") + ("{\"name\": \"" + name + "\", \"exp\": " + std::to_string(exp) + "}");
    }
    return "{" + head + (head.empty() ? "" : ", ") + "\"plotPool\": {" + plotPool + "}, \"plays\": {" + plays +
           "}, \"stagePlays\": [" + stagePlays + "]}";
}

// The trigger of a task: its level and prerequisites.
inline std::string trigger(int lvId, const std::vector<std::string>& preTasks = {}) {
    std::string names;
    for (const std::string& name : preTasks) names += (names.empty() ? "\"" : ", \"") + name + "\"";
    return "\"trigger\": {\"lvId\": " + std::to_string(lvId) + ", \"preTasks\": [" + names + "]}";
}

// A task file of (name, task object).
inline std::string file(const std::vector<std::pair<std::string, std::string>>& taskObjects) {
    std::string out;
    for (const auto& [name, object] : taskObjects) out += (out.empty() ? "" : ", ") + ("\"" + name + "\": " + object);
    return "{" + out + "}";
}

}  // namespace game_test::tasks
