#include "kestrow_sdk/KestRowClass/Statistics/UserBehaviorData.h"

#include <new>

UserBehaviorData* UserBehaviorData::getInstance() {
    static UserBehaviorData* instance = new (std::nothrow) UserBehaviorData();
    return instance;
}
