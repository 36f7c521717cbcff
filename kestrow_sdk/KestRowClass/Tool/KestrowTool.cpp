#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <new>

#include "engine/archive/Base64.h"
#include "engine/archive/ZlibCodec.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowZipUnpacker.h"
#include "kestrow_sdk/KestRowClass/Tool/PayloadScrambler.h"

namespace {

constexpr int64_t kMinstdModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMinstdMultiplier = 48271;

bool logMode = false;
int64_t minstdState = 1;
KestrowTool* madeTool = nullptr;  // the tool once getInstance has made it

void seedMinstd(int64_t wallMilliseconds, const void* a, const void* b) {
    const auto spread = static_cast<int64_t>(reinterpret_cast<uintptr_t>(a)) -
                        static_cast<int64_t>(reinterpret_cast<uintptr_t>(b));
    const uint64_t mixed = static_cast<uint64_t>(wallMilliseconds) ^ static_cast<uint64_t>(std::llabs(spread));
    minstdState = static_cast<int64_t>(mixed & 0xffffffffu) % kMinstdModulus;
    if (minstdState == 0) minstdState = 1;
}

void writeLog(const char* channel, int line, const char* format, va_list arguments) {
    char text[4096];
    std::vsnprintf(text, sizeof text, format, arguments);
    char lineText[4200];
    std::snprintf(lineText, sizeof lineText, "【%s】【%s:%d】: %s", channel, "KestrowTool", line, text);
    engine::Log::write(engine::LogLevel::Debug, "KestrowTool", lineText);
}

std::string swapped(std::string text, char from1, char to1, char from2, char to2) {
    for (char& c : text) {
        if (c == from1) c = to1;
        else if (c == from2) c = to2;
    }
    return text;
}

int32_t processorMilliseconds() { return static_cast<int32_t>(engine::Clock::processorMicros() / 1000); }

}  // namespace

KestrowTool::KestrowTool() = default;

KestrowTool* KestrowTool::getInstance() {
    static KestrowTool* instance = [] {
        auto* tool = new (std::nothrow) KestrowTool();
        seedMinstd(engine::Clock::millisecondsSinceEpoch(), tool, &logMode);
        std::srand(static_cast<unsigned>(engine::Clock::wallSeconds()));
        madeTool = tool;
        return tool;
    }();
    return instance;
}

// --- codecs -------------------------------------------------------------------------------------

std::string KestrowTool::compress(std::string text) {
    auto stream = engine::archive::ZlibCodec::deflate(text, engine::archive::ZlibFormat::Zlib);
    if (!stream) {
        std::cout << "compress failed!" << std::endl;
        return "";
    }
    return swapped(engine::archive::Base64::encode(*stream), '+', '-', '/', '_');
}

std::string KestrowTool::decompress(std::string text) {
    if (text.empty()) return "";
    auto bytes = engine::archive::Base64::decode(swapped(std::move(text), '-', '+', '_', '/'));
    if (!bytes) return "";
    auto inflated = engine::archive::ZlibCodec::inflate(*bytes, engine::archive::InflateInput::ZlibOrGzip);
    return inflated ? *inflated : "";
}

std::string KestrowTool::encrypt(std::string text) {
    return kestrow::PayloadScrambler::scramble(text, [] { return randomString(1)[0]; });
}

std::string KestrowTool::decrypt(std::string text) { return kestrow::PayloadScrambler::unscramble(text); }

// --- log ----------------------------------------------------------------------------------------

void KestrowTool::SetLogMode(bool on) { logMode = on; }
bool KestrowTool::IsLogMode() { return logMode; }

void KestrowTool::Log(const char* format, ...) {
    if (!logMode) return;
    va_list arguments;
    va_start(arguments, format);
    writeLog("GAME", 62, format, arguments);
    va_end(arguments);
}

void KestrowTool::AdLog(const char* format, ...) {
    if (!logMode) return;
    va_list arguments;
    va_start(arguments, format);
    writeLog("AD", 72, format, arguments);
    va_end(arguments);
}

// --- random values --------------------------------------------------------------------------------

int KestrowTool::randomInt(int a, int b) {
    if (b < a) return a;
    return a + static_cast<int>(std::rand() % (static_cast<int64_t>(b) - a + 1));
}

int KestrowTool::randomIntEx(int a, int b) {
    if (b < a) return a;
    minstdState = minstdState * kMinstdMultiplier % kMinstdModulus;
    return a + static_cast<int>(minstdState % (static_cast<int64_t>(b) - a + 1));
}

std::string KestrowTool::randomString(int n) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (int i = 0; i < n; ++i) out += kAlphabet[randomIntEx(0, 35)];
    return out;
}

float KestrowTool::randomFloat(float a, float b) {
    return a + (b - a) * static_cast<float>(std::rand()) / 2147483647.0f;
}

// --- first launch and clocks --------------------------------------------------------------------

int KestrowTool::getCurTimeSec() { return static_cast<int>(engine::Clock::wallSeconds()); }

int KestrowTool::getIntervalSecForFirstLaunch() {
    return getCurTimeSec() - KestrowFile::getInstance()->getFirstLaunchSec();
}

int KestrowTool::getIntervalMinForFirstLaunch() {
    return getCurTimeSec() / 60 - KestrowFile::getInstance()->getFirstLaunchMin();
}

int KestrowTool::getIntervalDayForFirstLaunch() { return getIntervalMinForFirstLaunch() / 1440 + 1; }

std::string KestrowTool::getCurrentLanguageCode() {
    return engine::Application::getInstance().getCurrentLanguageCode();
}

int KestrowTool::getABCTestForFirstLaunchRandom(const std::string& key, const int* choices, int count) {
    if (!KestrowFile::getInstance()->isFirstLaunchGame()) {
        return KestrowPlatform::getInstance()->getIntForKey(key, 0);
    }
    if (choices == nullptr || count <= 0) {
        engine::Log::format(engine::LogLevel::Warning, "KestrowTool", "no choices for the first-launch pick %s",
                            key.c_str());
        return 0;
    }
    const int choice = choices[randomInt(0, count - 1)];
    KestrowPlatform::getInstance()->setIntForKey(key, choice);
    return choice;
}

int KestrowTool::getABCTestForFirstLaunchRandomRange(const std::string& key, int low, int high) {
    if (!KestrowFile::getInstance()->isFirstLaunchGame()) {
        return KestrowPlatform::getInstance()->getIntForKey(key, 0);
    }
    const int choice = randomInt(low, high);
    KestrowPlatform::getInstance()->setIntForKey(key, choice);
    return choice;
}

// --- stopwatches ----------------------------------------------------------------------------------

void KestrowTool::setStartTime(const std::string& name) { stopwatches_[name] = getCurTimeSec(); }

void KestrowTool::resetStartTime(const std::string& name) { stopwatches_[name] = 0; }

int KestrowTool::getIntervalTimeForStart(const std::string& name) {
    const int32_t stamp = stopwatches_[name];
    return stamp == 0 ? 0 : getCurTimeSec() - stamp;
}

void KestrowTool::setStartTimeMsec(const std::string& name) { stopwatches_[name] = processorMilliseconds(); }

int KestrowTool::getIntervalTimeMsecForStart(const std::string& name) {
    const int32_t stamp = stopwatches_[name];
    return stamp == 0 ? 0 : processorMilliseconds() - stamp;
}

void KestrowTool::resetStopwatches() {
    if (madeTool != nullptr) madeTool->stopwatches_.clear();
}

// --- paths ----------------------------------------------------------------------------------------

bool KestrowTool::isPath(const std::string& text) { return text.find_first_of("/\\") != std::string::npos; }

bool KestrowTool::isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

std::string KestrowTool::getFileNameForPath(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string KestrowTool::getFileNameNoSuffix(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string KestrowTool::getSuffix(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::vector<std::string> KestrowTool::getFilePathVector(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) {
        std::fprintf(stderr, "cannot open %s\n", directory.c_str());
        return names;
    }
    for (const auto& entry : entries) {
        std::error_code typeError;
        if (std::filesystem::is_regular_file(entry.path(), typeError)) names.push_back(entry.path().filename().string());
    }
    return names;
}

// --- zips -----------------------------------------------------------------------------------------

bool KestrowTool::loadZIP(const std::string& zipName, const std::string& password) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string target = files.getWritablePath() + zipName;
    if (!std::filesystem::exists(target)) {
        const std::string source = files.fullPathForFilename(zipName);
        Log("strPath:%s", source.c_str());
        const engine::Data bytes = files.getDataFromFile(source);
        Log("file:%s, len:%zd", target.c_str(), static_cast<ssize_t>(bytes.getSize()));
        const std::string folder = target.substr(0, target.find_last_of('/'));
        if (source.empty() || !files.createDirectory(folder) || !files.writeDataToFile(bytes, target)) {
            Log("file not found!");
            return false;
        }
    }
    return unCompress(target, password);
}

bool KestrowTool::unCompress(const std::string& zipPath, const std::string& password) {
    return kestrow::KestrowZipUnpacker::unpack(zipPath, password);
}

// --- widgets and the web site ----------------------------------------------------------------------

void KestrowTool::swallowTouches(engine::Node* node) {
    if (node == nullptr) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void KestrowTool::openKestrowCpiUrl() {
    const std::string networkSiteUrl =
        engine::DeploymentSettings::getInstance().getText("services", "networkSiteUrl", "");
    if (networkSiteUrl.empty()) {
        AdLog("openKestrowCpiUrl: no network site address is set");
        return;
    }
    engine::Application::getInstance().openURL(networkSiteUrl);
}
