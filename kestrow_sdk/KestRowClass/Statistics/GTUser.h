#pragma once
// The per-user statistics record: the entry point through which the game reports custom values
// about the player. For now the record holds the five custom integers and the custom-integer map
// in memory; storing the record and uploading it come with the statistics service.
// Engine thread only.
#include <cstdint>
#include <map>

#include "engine/base/Ref.h"

namespace gtuser2 {

class GTUser : public engine::Ref {
public:
    static constexpr int kCustomIntCount = 5;

    static GTUser* getInstance();

    // Starts the record afresh for a user group.
    void setup(int userGroup);
    // Custom integer number `index` (1 to 5) takes `value`; any other index stores nothing.
    void customInt(int index, int value);
    // The custom-integer map takes `value` under `key`; a value of 0 changes nothing.
    void updateCustomIntDic(int key, int value);

    // The stored custom integer number `index` (1 to 5), 0 for any other index.
    int getCustomInt(int index) const;
    const std::map<int32_t, int32_t>& getCustomIntDic() const { return customInts_; }
    int getUserGroup() const { return userGroup_; }

private:
    GTUser() = default;

    int userGroup_ = 0;
    int32_t customIntValues_[kCustomIntCount] = {};
    std::map<int32_t, int32_t> customInts_;
};

}  // namespace gtuser2
