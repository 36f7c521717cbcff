#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"

KestrowRetained* KestrowRetained::getInstance() {
    static KestrowRetained instance;
    return &instance;
}
