// Parsing large shipped documents: a skeleton of a long bone chain and a layout with many
// timelines, each keyed by one node. Both must grow linearly with the document. And the shipped
// layout files as written (indented), which a process parses once each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FreshHeap.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

// Each bone names the one before it as its parent, so the hierarchy is as deep as the list is
// long: boneChain(3) gives b0, b1 under b0 and b2 under b1.
std::string boneChain(int bones) {
    std::string text = R"({"format": "skeleton", "version": 1, "bones": [{"name": "b0"})";
    for (int i = 1; i < bones; ++i) {
        text += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + R"(", "x": 1})";
    }
    return text + "]}";
}

// The timeline list and the root's keyframes grow together: for 2, the list holds t0 and t1 and
// the root has an empty entry for each. A linear search of the list for every key would show up as
// quadratic time.
std::string manyTimelines(int timelines) {
    std::string list, keys;
    for (int i = 0; i < timelines; ++i) {
        const std::string name = "t" + std::to_string(i);
        list += (i == 0 ? "" : ", ") + std::string(R"({"name": ")") + name + R"(", "duration": 1})";
        keys += (i == 0 ? "" : ", ") + std::string("\"") + name + R"(": {})";
    }
    return R"({"format": "layout", "version": 1, "timelines": [)" + list +
           R"(], "root": {"class": "Node", "keyframes": {)" + keys + "}}}";
}

void BM_SkeletonBoneChain(benchmark::State& state) {
    const std::string text = boneChain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto result = engine::SkeletonData::parse(text);
        benchmark::DoNotOptimize(result);
    }
    // The size given here is what Complexity() on the registration fits the measured times
    // against.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SkeletonBoneChain)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_LayoutManyTimelines(benchmark::State& state) {
    // Declared before the text so that it is destroyed last: the text and the results are freed
    // before their heap is given up.
    bench::FreshHeap heap;
    const std::string text = manyTimelines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto result = engine::LayoutDocument::parse(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutManyTimelines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

std::vector<std::string> shippedLayoutTexts() {
    std::vector<std::string> texts;
    const std::filesystem::path folder = std::filesystem::path(MARLOWEN_DEFAULT_ASSETS) / "layouts";
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and the caller sees an empty list.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".ccbi") continue;
        // Binary mode keeps the bytes as they are on disk, so the throughput figure counts the
        // true file sizes.
        std::ifstream in(entry.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
}

// The files are read before the loop, so the timing covers parsing without disk access. One
// iteration parses the whole set.
void BM_ParseTheShippedLayoutFiles(benchmark::State& state) {
    const std::vector<std::string> texts = shippedLayoutTexts();
    // After this call the timed loop runs no iterations, though the rest of the function still
    // executes.
    if (texts.empty()) state.SkipWithError("the layout files are missing");
    size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            auto result = engine::LayoutDocument::parse(text);
            benchmark::DoNotOptimize(result);
        }
    }
    state.counters["files"] = static_cast<double>(texts.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseTheShippedLayoutFiles)->Unit(benchmark::kMillisecond);

}  // namespace
