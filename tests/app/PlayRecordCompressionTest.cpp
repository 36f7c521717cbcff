// The win frame uploads the play record gzipped. The deflate behind it must compress a real
// record at least as well as zlib's default level does (the size the upload had always had);
// being faster is its only licence.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "Match3-Class/Controller/CtlLevelRecord.h"
#include "PlaySession.h"
#include "engine/archive/ZlibCodec.h"

namespace {

namespace fs = std::filesystem;

size_t zlibDefaultGzipSize(const std::string& text) {
    z_stream stream{};
    constexpr int kGzipWindow = 15 + 16;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return 0;
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const size_t size = stream.total_out;
    deflateEnd(&stream);
    return result == Z_STREAM_END ? size : 0;
}

std::string recordOfAPlayedLevel(int level, uint32_t seed) {
    marlowen::PlayOptions options;
    options.level = level;
    options.seed = seed;
    options.policy = marlowen::PlayPolicy::Hint;
    options.assets = std::string(MARLOWEN_SOURCE_DIR) + "/assets";
    const fs::path data = fs::temp_directory_path() / ("marlowen-record-gzip-" + std::to_string(getpid()));
    fs::remove_all(data);
    options.data = data.string();
    std::string record;
    {
        marlowen::PlaySession session(options);
        session.run();
        record = CtlLevelRecord::getInstance()->getDocument();
    }
    fs::remove_all(data);
    return record;
}

// Level 4, seed 1 is one of the sample games whose record a faster, weaker level of the
// library packs larger than zlib's default.
TEST(PlayRecordCompressionTest, ARealRecordGzipsNoLargerThanAtZlibsDefaultLevel) {
    const std::string record = recordOfAPlayedLevel(4, 1);
    ASSERT_GT(record.size(), 50000u);
    const auto packed = engine::archive::ZlibCodec::deflate(record, engine::archive::ZlibFormat::Gzip);
    ASSERT_TRUE(packed);
    const size_t reference = zlibDefaultGzipSize(record);
    ASSERT_GT(reference, 0u);
    EXPECT_LE(packed->size(), reference);
    EXPECT_EQ(engine::archive::ZlibCodec::inflate(*packed, engine::archive::InflateInput::GzipOnly), record);
}

}  // namespace
