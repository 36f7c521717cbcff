// One save of the per-user record with all 730 day strings: every change to the record rewrites
// it whole into the settings store (in memory, ScratchFolder.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTDataUser.h"

namespace {

void BM_UserRecordSaveWith730Days(benchmark::State& state) {
    const auto folder = bench::scratchFolder("user-record");
    // Points the writable path at the scratch folder before the first save is made.
    engine::FileUtils::getInstance().setWritablePath(folder.string());
    engine::UserDefault::getInstance().reset();

    engine::RefPtr<gtuser2::GTDataUser> user(gtuser2::GTDataUser::create());
    // Every slot gets its own day object with the same text, so each save has the full record to
    // turn into text.
    for (auto& day : user->days) {
        day = gtuser2::GTDataDay::create("1,1800,3,6,4,1,0,1,0.990,1,5,7*1*20|8*4*15|9*1*64|10*2*80|11*0*0,"
                                         "After*4*4*3*1*0|Before*5*5*4*0*1|LuckOut*1*1*1*0*0,3*0|11*0");
    }
    for (auto _ : state) {
        // Building the JSON text is inside the timed loop, so the figure covers the serialization
        // as well as the call into the store.
        engine::UserDefault::getInstance().setStringForKey(gtuser2::GTDataUser::kStoreKey, user->toJsonString());
    }
    // Serialized once more after the loop, outside the timed part, to report the length of the
    // text.
    state.counters["bytes"] = static_cast<double>(user->toJsonString().size());

    // The record's reference goes first, then the pool is emptied; the folder is removed last,
    // after the store and the file utilities are reset.
    user = nullptr;
    engine::AutoreleasePool::current().clear();
    engine::UserDefault::getInstance().reset();
    engine::FileUtils::getInstance().reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_UserRecordSaveWith730Days)->Unit(benchmark::kMicrosecond);

}  // namespace
