#include "kestrow_sdk/KestRowClass/Statistics/KestrowAdStatistics.h"

#include <new>

KestrowAdStatistics* KestrowAdStatistics::getInstance() {
    static KestrowAdStatistics* instance = new (std::nothrow) KestrowAdStatistics();
    return instance;
}
