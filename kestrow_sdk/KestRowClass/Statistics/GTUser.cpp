#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"

namespace gtuser2 {

GTUser* GTUser::getInstance() {
    static GTUser* instance = new GTUser();
    return instance;
}

void GTUser::setup(int userGroup) {
    userGroup_ = userGroup;
    for (int32_t& value : customIntValues_) value = 0;
    customInts_.clear();
}

void GTUser::customInt(int index, int value) {
    if (index < 1 || index > kCustomIntCount) return;
    customIntValues_[index - 1] = value;
}

void GTUser::updateCustomIntDic(int key, int value) {
    if (value == 0) return;
    customInts_[key] = value;
}

int GTUser::getCustomInt(int index) const {
    if (index < 1 || index > kCustomIntCount) return 0;
    return customIntValues_[index - 1];
}

}  // namespace gtuser2
