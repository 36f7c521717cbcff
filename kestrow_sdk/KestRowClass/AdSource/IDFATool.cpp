#include "kestrow_sdk/KestRowClass/AdSource/IDFATool.h"

#include <new>

#include "engine/assets/UserDefault.h"

IDFATool* IDFATool::getInstance() {
    static IDFATool* instance = new (std::nothrow) IDFATool();
    return instance;
}

std::string IDFATool::getIDFAForUnity() const { return engine::UserDefault::getInstance().getStringForKey(kIdKey, ""); }
