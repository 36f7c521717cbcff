/*
 * Reads settings files into flat maps of "section.key" to text and answers typed lookups from
 * them. load() passes each file through readFile, which checks size and readability, then through
 * KeptKeys, which parses only text it has not kept, and swaps both file layers in under the mutex.
 * Each getter hands a parser and a range check to read(), which walks the layers from the top
 * until a value fits. Command-line values are checked against the shipped text, so load() must run
 * before giveFromCommandLine(). The mutex is not recursive: helpers that lock it are called only
 * after it is released.
 */
#include "engine/assets/DeploymentSettings.h"

// The narrow-character reader needs no conversion; ICU is the converter the packaged library uses.
#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/assets/SettingsFile.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Settings";
// A settings file is a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// Builds the map key all layers share: "services" and "retries" give "services.retries". Case
// counts, so lookups must spell names as the file does.
std::string joinKey(std::string_view section, std::string_view key) {
    std::string joined;
    joined.reserve(section.size() + 1 + key.size());
    joined.append(section).append(".").append(key);
    return joined;
}

// Strips '\r' too, since std::getline leaves it at the end of lines from files with CRLF endings.
// The result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<int64_t> parseInteger(std::string_view text) {
    text = trim(text);
    // std::from_chars takes a leading minus but no plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" stops at the x and is refused. A value beyond 64 bits
    // comes back as an error, not cut down.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", which the finite check turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Exact lower case only: "True", "1" and "yes" are refused.
std::optional<bool> parseFlag(std::string_view text) {
    text = trim(text);
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// SimpleIni skips lines it cannot read; a line that is neither blank, a comment, a [section] nor a
// key = value pair means the file is something else. 0 when every line is sound.
int firstUnreadableLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counts blank and comment lines too, so the number matches what an editor shows. It
        // starts at 1, which leaves 0 free to mean no fault.
        ++number;
        const std::string_view content = trim(line);
        if (content.empty() || content.front() == ';' || content.front() == '#') continue;
        // The size check refuses "[]", a section without a name.
        if (content.front() == '[' && content.back() == ']' && content.size() > 2) continue;
        const size_t equals = content.find('=');
        // A key needs some text before the '=': "host=" passes with an empty value, "=host" does
        // not.
        if (equals != std::string_view::npos && !trim(content.substr(0, equals)).empty()) continue;
        return number;
    }
    return 0;
}

using Keys = std::map<std::string, std::string, std::less<>>;

// The keys of a file's text; none, with the reason in err, when the text is no settings file.
Keys keysOf(const std::string& text, std::string& err) {
    Keys values;
    // Both checks come before the parser, which would skip unreadable lines and return a partial
    // set of keys instead of a fault.
    if (!SettingsFile::isValidUtf8(text)) {
        err = "is not UTF-8 text";
        return values;
    }
    if (const int line = firstUnreadableLine(text); line > 0) {
        err = "is not an INI file (line " + std::to_string(line) + ")";
        return values;
    }
    // With multiKey off, a key repeated in a section keeps its last value; with multiLine off, a
    // value ends with its line.
    CSimpleIniA ini(/*utf8=*/true, /*multiKey=*/false, /*multiLine=*/false);
    if (ini.LoadData(text) < 0) {
        err = "is not an INI file";
        return values;
    }
    std::list<CSimpleIniA::Entry> sections;
    ini.GetAllSections(sections);
    for (const CSimpleIniA::Entry& section : sections) {
        if (*section.pItem == '\0') continue;  // keys before the first section belong to none
        std::list<CSimpleIniA::Entry> keys;
        ini.GetAllKeys(section.pItem, keys);
        for (const CSimpleIniA::Entry& key : keys) {
            values[joinKey(section.pItem, key.pItem)] = ini.GetValue(section.pItem, key.pItem, "");
        }
    }
    return values;
}

// The keys of the last sound text of each file: a file read again with the same text, in this
// session or a later one, gives them without being checked and parsed again.
class KeptKeys {
public:
    // The lock is let go while the text is parsed, so one thread's parsing does not hold up
    // another's lookup. Two threads may then parse the same file, and the later one's entry stays.
    Keys of(const std::string& path, std::string&& text, std::string& err) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto found = files_.find(path);
            if (found != files_.end() && found->second.text == text) return found->second.keys;
        }
        // Kept apart from err, so that only a fault of this text, not something err already held,
        // decides whether the entry is stored.
        std::string fault;
        Keys keys = keysOf(text, fault);
        std::lock_guard<std::mutex> lock(mutex_);
        if (fault.empty()) {
            // The keys are copied in because they are also returned; the text is no longer needed
            // and is moved.
            files_.insert_or_assign(path, Entry{std::move(text), keys});
        } else {
            // Forgets the earlier sound text as well, so if the file is put back it is parsed
            // anew.
            files_.erase(path);
            err = std::move(fault);
        }
        return keys;
    }

private:
    struct Entry {
        std::string text;
        Keys keys;
    };
    std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> files_;
};

// Lives as long as the program. DeploymentSettings::reset() does not empty it, so loading an
// unchanged file after a reset still skips the parse.
KeptKeys& keptKeys() {
    static KeptKeys kept;
    return kept;
}

// The keys of one file; a missing file has none. On a fault the reason goes into err.
Keys readFile(const std::string& path, std::string& err) {
    Keys values;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return values;
    if (!std::filesystem::is_regular_file(path, error)) {
        err = "is not a file";
        return values;
    }
    if (std::filesystem::file_size(path, error) > kMaxFileBytes) {
        err = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return values;
    }
    // Opened as binary so that the text, which KeptKeys compares in full, is exactly the bytes of
    // the file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // Catches a failed open. An empty file sets the fail bit on content, not on in, so it goes on
    // as empty text.
    if (!in) {
        err = "cannot be read";
        return values;
    }
    return keptKeys().of(path, content.str(), err);
}

// The type a command-line value must have: the shipped value's.
enum class ShippedType { Text, Integer, Number, Flag };

// The order matters because the types overlap: "3" would also pass as a number, so integers are
// tried first. "3" gives Integer, "3.0" gives Number, and an empty value gives Text.
ShippedType typeOf(const std::string& shipped) {
    if (parseFlag(shipped)) return ShippedType::Flag;
    if (parseInteger(shipped)) return ShippedType::Integer;
    if (parseNumber(shipped)) return ShippedType::Number;
    return ShippedType::Text;
}

}  // namespace

DeploymentSettings& DeploymentSettings::getInstance() {
    static DeploymentSettings instance;
    return instance;
}

void DeploymentSettings::load(const std::string& shippedFolder, const std::string& writableFolder) {
    namespace fs = std::filesystem;
    const std::string shippedFile = shippedFolder.empty() ? "" : (fs::path(shippedFolder) / kFileName).string();
    const std::string localFile = writableFolder.empty() ? "" : (fs::path(writableFolder) / kFileName).string();
    std::string shippedErr, localErr;
    // Both files are read before the lock is taken, so getters on other threads do not wait for
    // the disk, and the two layers are then replaced together.
    Values shipped = shippedFile.empty() ? Values{} : readFile(shippedFile, shippedErr);
    Values local = localFile.empty() ? Values{} : readFile(localFile, localErr);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shipped_ = std::move(shipped);
        local_ = std::move(local);
        shippedFile_ = shippedFile;
        localFile_ = localFile;
    }
    // Logged only after the block above has released the mutex, which logOnce takes itself.
    if (!shippedErr.empty()) logOnce(shippedFile + " " + shippedErr + "; its settings are left out");
    if (!localErr.empty()) logOnce(localFile + " " + localErr + "; its settings are left out");
}

void DeploymentSettings::giveFromCommandLine(const std::string& assignment) {
    const size_t equals = assignment.find('=');
    const size_t dot = assignment.find('.');
    // For "services.retries=5" the dot is at 8 and the '=' at 16, giving the section "services",
    // the key of 7 characters and the value "5". An empty key fails because dot + 1 equals the
    // position of '='; in "host=a.b" the first dot comes after the '=', which fails too.
    if (equals == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 >= equals) {
        throw SettingError("--setting takes section.key=value, not \"" + assignment.substr(0, equals) + "\"");
    }
    // Splitting at the first dot does no harm to a section whose name has one: "a.b.c" becomes "a"
    // and "b.c", which join to the same map key. Further '=' signs stay in the value.
    const std::string section = assignment.substr(0, dot);
    const std::string key = assignment.substr(dot + 1, equals - dot - 1);
    const std::string value = assignment.substr(equals + 1);
    const std::string name = joinKey(section, key);
    // Copied out under the lock, since logOnce and give below each take the mutex again.
    std::optional<std::string> shipped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = shipped_.find(name); it != shipped_.end()) shipped = it->second;
    }
    if (!shipped) {
        logOnce("the setting " + name + " given by --setting is not a known key; it is ignored");
        return;
    }
    // Stays null when the value fits; otherwise it names what was wanted. A text key takes
    // anything.
    const char* expected = nullptr;
    switch (typeOf(*shipped)) {
        case ShippedType::Flag: expected = parseFlag(value) ? nullptr : "true or false"; break;
        case ShippedType::Integer: expected = parseInteger(value) ? nullptr : "an integer"; break;
        case ShippedType::Number: expected = parseNumber(value) ? nullptr : "a number"; break;
        case ShippedType::Text: break;
    }
    // Names the key and the wanted type but not the value, which may be a password.
    if (expected != nullptr) throw SettingError("the setting " + name + " given by --setting must be " + expected);
    give(section, key, value);
}

// Returns a reference into the layer itself, so the caller must hold mutex_ until it is done with
// the map.
const DeploymentSettings::Values& DeploymentSettings::layerValues(Layer layer) const {
    switch (layer) {
        case Layer::Given: return given_;
        case Layer::Local: return local_;
        case Layer::Shipped: break;
    }
    return shipped_;
}

// Also reads members that load() replaces, so it too is called with mutex_ held.
std::string DeploymentSettings::layerName(Layer layer) const {
    switch (layer) {
        case Layer::Given: return "--setting";
        case Layer::Local: return localFile_;
        case Layer::Shipped: break;
    }
    return shippedFile_;
}

void DeploymentSettings::logOnce(const std::string& what) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The insert doubles as the test: second is false when this exact message was logged
        // before. The lock ends before the log is written.
        if (!logged_.insert(what).second) return;
    }
    Log::write(LogLevel::Warning, kTag, what);
}

// With "abc" in the writable file and "3" in the shipped one, getInteger logs the first and
// returns 3. The default comes back when no layer holds a value that fits.
template <typename T, typename Parse>
T DeploymentSettings::read(std::string_view section, std::string_view key, T defaultValue, const char* what,
                           Parse parse) const {
    const std::string name = joinKey(section, key);
    for (Layer layer : {Layer::Given, Layer::Local, Layer::Shipped}) {
        std::optional<std::string> text;
        std::string source;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const Values& values = layerValues(layer);
            // The text is copied so that parsing, logging and throwing happen without the lock.
            if (auto it = values.find(name); it != values.end()) text = it->second;
            source = layerName(layer);
        }
        if (!text) continue;
        if (std::optional<T> value = parse(*text)) return *value;
        // A bad given value surfaces here only if it came through give() or breaks a range, which
        // giveFromCommandLine does not know.
        if (layer == Layer::Given) throw SettingError("the setting " + name + " given by --setting must be " + what);
        logOnce(source + ": the setting " + name + " is not " + what + "; it keeps its default");
    }
    return defaultValue;
}

std::string DeploymentSettings::getText(std::string_view section, std::string_view key,
                                        const std::string& defaultValue) const {
    // This parser refuses nothing, so the first layer that holds the key wins, even with an empty
    // value: "host=" in the writable file hides a shipped host.
    return read<std::string>(section, key, defaultValue, "a text",
                             [](const std::string& text) { return std::optional<std::string>(text); });
}

int64_t DeploymentSettings::getInteger(std::string_view section, std::string_view key, int64_t defaultValue,
                                       int64_t min, int64_t max) const {
    const bool fullRange = min == std::numeric_limits<int64_t>::min() && max == std::numeric_limits<int64_t>::max();
    const std::string what =
        fullRange ? "an integer" : "an integer of " + std::to_string(min) + " to " + std::to_string(max);
    return read<int64_t>(section, key, defaultValue, what.c_str(), [&](const std::string& text) {
        std::optional<int64_t> value = parseInteger(text);
        // Both bounds are allowed values. With 0 to 10, "10" is taken, while "12" is treated like
        // a value of the wrong type and the next layer is asked.
        return value && *value >= min && *value <= max ? value : std::nullopt;
    });
}

double DeploymentSettings::getNumber(std::string_view section, std::string_view key, double defaultValue, double min,
                                     double max) const {
    std::ostringstream what;
    what << "a number";
    // The range is put into the message only when the caller narrowed it; the untouched defaults
    // would print as huge numbers.
    if (min != -std::numeric_limits<double>::max() || max != std::numeric_limits<double>::max()) {
        what << " of " << min << " to " << max;
    }
    // The temporary string behind c_str() lives until the whole call to read() has ended, so the
    // pointer holds for its messages.
    return read<double>(section, key, defaultValue, what.str().c_str(), [&](const std::string& text) {
        std::optional<double> value = parseNumber(text);
        return value && *value >= min && *value <= max ? value : std::nullopt;
    });
}

bool DeploymentSettings::getFlag(std::string_view section, std::string_view key, bool defaultValue) const {
    return read<bool>(section, key, defaultValue, "true or false", parseFlag);
}

// Looks only at presence: a key whose value no getter would accept still counts.
bool DeploymentSettings::hasKey(std::string_view section, std::string_view key) const {
    const std::string name = joinKey(section, key);
    std::lock_guard<std::mutex> lock(mutex_);
    return given_.count(name) > 0 || local_.count(name) > 0 || shipped_.count(name) > 0;
}

// Replaces an earlier given value. As nothing is checked here, a value of the wrong type throws
// later, in the getter that reads it.
void DeploymentSettings::give(std::string_view section, std::string_view key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    given_[joinKey(section, key)] = value;
}

std::optional<std::string> DeploymentSettings::given(std::string_view section, std::string_view key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = given_.find(joinKey(section, key)); it != given_.end()) return it->second;
    return std::nullopt;
}

// The file layers answer for the key again; forgetting a key that was not given does nothing.
void DeploymentSettings::forget(std::string_view section, std::string_view key) {
    std::lock_guard<std::mutex> lock(mutex_);
    given_.erase(joinKey(section, key));
}

void DeploymentSettings::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    shipped_.clear();
    local_.clear();
    given_.clear();
    shippedFile_.clear();
    localFile_.clear();
    // Lets a fault that was already reported be logged again after the next load.
    logged_.clear();
}

}  // namespace engine
