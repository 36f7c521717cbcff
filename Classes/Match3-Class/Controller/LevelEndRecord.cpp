/*
 * Chooses the form of the play record for level-end reports, building the encrypted one only when
 * the statistics read records.
 */
#include "Match3-Class/Controller/LevelEndRecord.h"

#include "Match3-Class/Controller/CtlLevelRecord.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

std::string LevelEndRecord::forReports() {
    CtlLevelRecord* record = CtlLevelRecord::getInstance();
    if (!KestrowLevelStatistics::getInstance()->readsLevelRecords()) return record->getRecordInfo();
    return record->getEncryptedRecordInfo();
}
