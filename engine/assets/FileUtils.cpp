#include "engine/assets/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

// A lookup's record of the directories whose entries decide its answer (see KeptLookups).
struct LookupTrail {
    // Whether the answer may be carried into later generations: every candidate lay in a settled
    // directory under the resource root and was no symbolic link.
    bool carries = true;
    std::vector<std::pair<uint32_t, uint64_t>> directories;  // (directory, its epoch)
};

namespace {

constexpr const char* kTag = "FileUtils";

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string absoluteNormal(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) absolute = path;
    return absolute.lexically_normal().string();
}

bool isRegularFile(const std::string& localPath) {
    struct stat info {};
    return ::stat(localPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Like isRegularFile, handing the stat of a file found to found when asked for it.
bool isRegularFile(const std::string& localPath, struct stat* found) {
    if (found == nullptr) return isRegularFile(localPath);
    struct stat info {};
    if (::stat(localPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    *found = info;
    return true;
}

// The existence test of a candidate of a lookup: like isRegularFile, and the trail learns when
// the answer cannot be carried (a symbolic link, or a test that failed for another reason than
// a missing entry).
bool isCandidateFile(const std::string& localPath, struct stat* found, LookupTrail& trail) {
    if (!trail.carries) return isRegularFile(localPath, found);
    struct stat info {};
    if (::lstat(localPath.c_str(), &info) != 0) {
        if (errno != ENOENT) trail.carries = false;
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        trail.carries = false;
        return isRegularFile(localPath, found);
    }
    if (!S_ISREG(info.st_mode)) return false;
    if (found != nullptr) *found = info;
    return true;
}

// The directory part of a local path, its last '/' included.
std::string directoryOf(const std::string& localPath) { return localPath.substr(0, localPath.rfind('/') + 1); }

bool isSymbolicLink(const std::string& localPath) {
    struct stat info {};
    return ::lstat(localPath.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool isDirectory(const std::string& localPath) {
    struct stat info {};
    return ::stat(localPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The canonical form of a path whose tail may not exist yet (links in the existing part resolved).
std::optional<fs::path> canonicalForm(const std::string& path) {
    std::error_code ec;
    fs::path result = fs::weakly_canonical(withoutTrailingSlashes(path), ec);
    if (ec) return std::nullopt;
    return result;
}

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

int64_t nanosecondsOf(const timespec& time) { return int64_t(time.tv_sec) * 1000000000 + time.tv_nsec; }

// What a stat tells of a file's state: rewriting, replacing, truncating or touching a file
// changes at least its change time, which nothing but the clock sets.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modified = 0;
    int64_t changed = 0;

    static FileStamp of(const struct stat& info) {
        return {info.st_dev, info.st_ino, info.st_size, nanosecondsOf(info.st_mtim), nanosecondsOf(info.st_ctim)};
    }
    bool operator==(const FileStamp&) const = default;
};

constexpr int64_t kDefaultSettleNanoseconds = int64_t(2) * 1000000000;
std::atomic<int64_t> settleNanoseconds{kDefaultSettleNanoseconds};

int64_t wallClockNanoseconds() {
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanosecondsOf(now);
}

// Answers of name lookups. A find is given again while the lookup generation stays what it was
// when it was made; a name that was not found is asked of the disk again within that generation,
// so a file that appears is seen at once.
//
// An answer can also outlive its generation (a new session of the process sets the same root and
// search paths again): under the same root and search paths it is given again while none of the
// directories it looked into has changed since. A directory's stamp (see FileStamp) is taken
// before any of its candidates is asked and compared once in each later generation; adding,
// removing or renaming an entry changes it. Only settled directories under the resource root
// count, so that a change in the same clock tick cannot pass, and candidates that are symbolic
// links are never carried (their target can change while the directory stays the same). What
// changes behind the utilities' back in such a directory after its stamp was compared in this
// generation is seen from the next change notice on, as a removed file's find is.
//
// A path-mapping hook must map a candidate the same way until it is set again or
// noteFilesChanged() is called (the resource pack's does: its index is read once, before the
// hook is set); names looked up through a hook are never carried.
class KeptLookups {
public:
    // When stat is given and the answer is a file found in a settled directory, the file's stat
    // goes there (see statOfFile); it is left as it is otherwise.
    std::optional<std::string> find(const std::string& name, uint64_t generation, uint32_t configuration,
                                    struct stat* stat) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = answers_.find(name);
        if (found == answers_.end()) return std::nullopt;
        Answer& answer = found->second;
        if (answer.givenIn != generation) {
            // A name not found is asked again within the generation it was asked in.
            if (answer.foundIn == generation || answer.directories.empty() || answer.configuration != configuration) {
                return std::nullopt;
            }
            for (const auto& [index, epoch] : answer.directories) {
                if (!check(index, generation) || directories_[index].epoch != epoch) return std::nullopt;
            }
            answer.givenIn = generation;
        }
        if (stat != nullptr) statOfFile(answer, *stat);
        return answer.fullPath;
    }

    // A lookup about to ask for a candidate in this directory (a local path ending with '/').
    void noteDirectory(const std::string& localDirectory, uint64_t generation, LookupTrail& trail) {
        if (!trail.carries) return;
        std::lock_guard<std::mutex> lock(mutex_);
        auto [entry, added] = directoryIndex_.try_emplace(localDirectory, static_cast<uint32_t>(directories_.size()));
        if (added) directories_.push_back(Directory{localDirectory});
        const uint32_t index = entry->second;
        if (!check(index, generation)) {
            trail.carries = false;
            return;
        }
        trail.directories.emplace_back(index, directories_[index].epoch);
    }

    // An answer found while the generation stayed foundIn; one found while it moved is dropped.
    void keep(const std::string& name, const std::string& fullPath, uint32_t configuration, LookupTrail& trail,
              uint64_t foundIn, uint64_t now) {
        if (foundIn != now) return;
        if (!trail.carries) trail.directories.clear();
        std::lock_guard<std::mutex> lock(mutex_);
        if (fullPath.empty() && trail.directories.empty()) {
            answers_.erase(name);
            return;
        }
        if (answers_.size() >= kMaxNames) answers_.clear();
        Answer answer{fullPath, foundIn, fullPath.empty() ? 0 : foundIn, configuration, std::move(trail.directories)};
        answers_.insert_or_assign(name, std::move(answer));
    }

    // The number of the search configuration of this generation, 0 when not yet known.
    uint32_t configurationIn(uint64_t generation) {
        std::lock_guard<std::mutex> lock(mutex_);
        return generation == configurationGeneration_ ? configuration_ : 0;
    }

    // The number of a search configuration (see FileUtils::searchConfiguration), kept as the
    // configuration of the generation it was asked in.
    uint32_t configurationOf(uint64_t generation, std::string key) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation == configurationGeneration_) return configuration_;
        if (configurations_.size() >= kMaxConfigurations) configurations_.clear();
        const auto entry = configurations_.try_emplace(std::move(key), nextConfiguration_).first;
        if (entry->second == nextConfiguration_) ++nextConfiguration_;
        configurationGeneration_ = generation;
        configuration_ = entry->second;
        return configuration_;
    }

private:
    // Far more than a game looks up; past it the answers start again.
    static constexpr size_t kMaxNames = 1 << 14;
    static constexpr size_t kMaxConfigurations = 256;

    struct Answer {
        std::string fullPath;  // "" for a name that was not found
        uint64_t foundIn = 0;
        uint64_t givenIn = 0;  // the generation it may be given in without a check
        uint32_t configuration = 0;
        std::vector<std::pair<uint32_t, uint64_t>> directories;  // empty: never carried
    };
    struct Directory {
        std::string localPath;
        FileStamp stamp{};
        bool settled = false;  // an existing directory, unchanged for the settle time when stamped
        uint64_t epoch = 0;    // moves whenever the stamp is taken anew
        uint64_t checkedIn = 0;
        int descriptor = -1;  // the directory of the stamp, while it is settled (see keepDescriptor)
    };

    // Directories a game looks into are a handful; past this their files are asked by full path.
    static constexpr size_t kMaxDescriptors = 64;

    // The stat of the file an answer given in this generation found (a file of the last directory
    // it looked into), asked of the directory its check in this generation saw: a walk of one name
    // instead of the whole path. Left as it is when the directory has no descriptor or the file
    // is no longer a file there.
    void statOfFile(const Answer& answer, struct stat& out) const {
        if (answer.fullPath.empty() || answer.directories.empty()) return;
        const int descriptor = directories_[answer.directories.back().first].descriptor;
        if (descriptor < 0) return;
        struct stat info {};
        const char* fileName = answer.fullPath.c_str() + answer.fullPath.rfind('/') + 1;
        if (::fstatat(descriptor, fileName, &info, 0) == 0 && S_ISREG(info.st_mode)) out = info;
    }

    // Opened when a settled directory's stamp is taken, kept only when it is the directory the
    // stamp describes (the open descriptor holds that directory, so no other one can take its
    // inode number while the stamp stands).
    void keepDescriptor(Directory& directory) {
        if (directory.descriptor >= 0) {
            ::close(directory.descriptor);
            directory.descriptor = -1;
            --openDescriptors_;
        }
        if (!directory.settled || openDescriptors_ >= kMaxDescriptors) return;
        const int descriptor = ::open(directory.localPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return;
        struct stat info {};
        if (::fstat(descriptor, &info) != 0 || info.st_dev != directory.stamp.device ||
            info.st_ino != directory.stamp.inode) {
            ::close(descriptor);
            return;
        }
        directory.descriptor = descriptor;
        ++openDescriptors_;
    }

    // Compares the directory's stamp once per generation; whether answers may rest on it.
    bool check(uint32_t index, uint64_t generation) {
        Directory& directory = directories_[index];
        if (directory.checkedIn == generation) return directory.settled;
        directory.checkedIn = generation;
        const int64_t checkBegan = wallClockNanoseconds();
        struct stat info {};
        if (::stat(directory.localPath.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            directory.settled = false;
            ++directory.epoch;
            keepDescriptor(directory);
            return false;
        }
        const FileStamp stamp = FileStamp::of(info);
        if (directory.settled && stamp == directory.stamp) return true;
        directory.stamp = stamp;
        ++directory.epoch;
        const int64_t settledBefore = checkBegan - settleNanoseconds.load();
        directory.settled = stamp.modified <= settledBefore && stamp.changed <= settledBefore;
        keepDescriptor(directory);
        return directory.settled;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, Answer> answers_;
    std::vector<Directory> directories_;
    std::unordered_map<std::string, uint32_t> directoryIndex_;
    std::unordered_map<std::string, uint32_t> configurations_;
    size_t openDescriptors_ = 0;
    uint32_t nextConfiguration_ = 1;
    uint64_t configurationGeneration_ = 0;
    uint32_t configuration_ = 0;
};

KeptLookups& keptLookups() {
    static KeptLookups lookups;
    return lookups;
}

// The bytes of shipped files read before, each with the stamp of the file they were read from.
// A read hands them out again only while the file's stamp is still the same. A file is kept only
// when its modification and change times lie at least the settle time before the read began: a
// later change then stamps a later change time, even on a file system whose clock is coarse.
class KeptContents {
public:
    bool serve(const std::string& localPath, const struct stat& now, size_t maxBytes, std::vector<unsigned char>& out) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = files_.find(localPath);
        if (found == files_.end()) return false;
        if (!(found->second.stamp == FileStamp::of(now)) || found->second.bytes.size() > maxBytes) return false;
        out = found->second.bytes;
        return true;
    }
    // bytes: what was read from the file whose stamp is read, the read having begun at readBegan.
    void keep(const std::string& localPath, const struct stat& read, int64_t readBegan, const std::vector<unsigned char>& bytes) {
        const FileStamp stamp = FileStamp::of(read);
        const int64_t settledBefore = readBegan - settleNanoseconds.load();
        if (stamp.modified > settledBefore || stamp.changed > settledBefore) return;
        if (bytes.size() != static_cast<size_t>(stamp.size) || bytes.size() > kMaxFileBytes) return;
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = files_.find(localPath);
        if (found != files_.end()) {
            totalBytes_ -= found->second.bytes.size();
            files_.erase(found);
        }
        if (totalBytes_ + bytes.size() > kMaxTotalBytes) {
            files_.clear();
            totalBytes_ = 0;
        }
        files_.emplace(localPath, Entry{stamp, bytes});
        totalBytes_ += bytes.size();
    }
    size_t count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return files_.size();
    }

private:
    // The shipped files are small documents and pictures' headers; past these bounds the kept
    // bytes start again.
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;
    static constexpr size_t kMaxTotalBytes = size_t(32) << 20;

    struct Entry {
        FileStamp stamp;
        std::vector<unsigned char> bytes;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> files_;
    size_t totalBytes_ = 0;
};

KeptContents& keptContents() {
    static KeptContents contents;
    return contents;
}

void syncDirectoryOf(const std::string& path) {
    const std::string directory = fs::path(path).parent_path().string();
    const int fd = ::open(directory.empty() ? "/" : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    const fs::path temp = fs::temp_directory_path(ec);
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = (cwd / "assets").lexically_normal().string();
    writablePath_ = withTrailingSlash(((temp.empty() ? fs::path("/tmp") : temp) / "marlowen-data").string());
    searchPaths_ = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{kAssetPrefix});
    pathMappingHook_ = nullptr;
    fileReadHook_ = nullptr;
    assetReadHook_ = nullptr;
    beforeRenameHook_ = nullptr;
    settleNanoseconds = kDefaultSettleNanoseconds;
    ++rootGeneration_;
    ++lookupGeneration_;
}

void FileUtils::setSettleTime(int64_t nanoseconds) { settleNanoseconds = nanoseconds; }

size_t FileUtils::keptContentCount() { return keptContents().count(); }

void FileUtils::setResourceRoot(const std::string& directory) {
    const std::string root = withoutTrailingSlashes(absoluteNormal(directory));
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = root;
    ++rootGeneration_;
    ++lookupGeneration_;
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resourceRoot_;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& directory) {
    const std::string path = withTrailingSlash(absoluteNormal(directory));
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::format(LogLevel::Error, kTag, "cannot create the writable directory %s: %s", path.c_str(), ec.message().c_str());
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = path;
}

bool FileUtils::isAssetPath(const std::string& path) const { return startsWith(path, kAssetPrefix); }

bool FileUtils::isAbsolutePath(const std::string& path) const {
    return (!path.empty() && path[0] == '/') || isAssetPath(path);
}

std::string FileUtils::normalizedSearchPath(const std::string& path) const {
    return withTrailingSlash(isAbsolutePath(path) ? path : kAssetPrefix + path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string normalized = normalizedSearchPath(path);
    std::lock_guard<std::mutex> lock(mutex_);
    auto paths = std::make_shared<std::vector<std::string>>(*searchPaths_);
    if (front) {
        paths->insert(paths->begin(), normalized);
    } else {
        paths->push_back(normalized);
    }
    searchPaths_ = std::move(paths);
    ++lookupGeneration_;
}

// The resource root stays searched: it is appended when the list leaves it out.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> normalized;
    bool hasAssetRoot = false;
    for (const std::string& path : paths) {
        normalized.push_back(normalizedSearchPath(path));
        hasAssetRoot = hasAssetRoot || normalized.back() == kAssetPrefix;
    }
    if (!hasAssetRoot) normalized.push_back(kAssetPrefix);
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_ = std::make_shared<const std::vector<std::string>>(std::move(normalized));
    ++lookupGeneration_;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return *searchPaths_;
}

std::string FileUtils::toLocalPath(const std::string& fullPath) const {
    std::string buffer;
    return localPathOf(fullPath, buffer);
}

const std::string& FileUtils::localPathOf(const std::string& fullPath, std::string& buffer) const {
    if (!isAssetPath(fullPath)) return fullPath;
    const std::string_view rest = std::string_view(fullPath).substr(std::strlen(kAssetPrefix));
    std::lock_guard<std::mutex> lock(mutex_);
    buffer.reserve(resourceRoot_.size() + 1 + rest.size());
    buffer.assign(resourceRoot_).append(1, '/').append(rest);
    return buffer;
}

// Answers for names on the search paths and for "assets/" paths are kept (see KeptLookups);
// other absolute paths, mostly files of the writable directory, are always asked of the disk.
std::string FileUtils::fullPathForFilename(const std::string& filename) const { return lookUp(filename, nullptr); }

std::string FileUtils::lookUp(const std::string& filename, struct stat* found) const {
    if (filename.empty()) return "";
    std::string local;
    const bool absolute = isAbsolutePath(filename);
    if (absolute && !isAssetPath(filename)) return isRegularFile(localPathOf(filename, local), found) ? filename : "";
    KeptLookups& kept = keptLookups();
    uint64_t generation = lookupGeneration_.load();
    uint32_t configuration = kept.configurationIn(generation);
    if (configuration == 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        generation = lookupGeneration_.load();
        configuration = kept.configurationOf(generation, searchConfiguration());
    }
    if (std::optional<std::string> answer = kept.find(filename, generation, configuration, found)) {
        return std::move(*answer);
    }
    LookupTrail trail;
    std::string fullPath;
    if (absolute) {
        const std::string& localPath = localPathOf(filename, local);
        kept.noteDirectory(directoryOf(localPath), generation, trail);
        if (isCandidateFile(localPath, found, trail)) fullPath = filename;
    } else {
        fullPath = resolveOnSearchPaths(filename, found, trail, generation);
    }
    kept.keep(filename, fullPath, configuration, trail, generation, lookupGeneration_.load());
    return fullPath;
}

std::string FileUtils::searchConfiguration() const {
    std::string text = resourceRoot_;
    for (const std::string& path : *searchPaths_) text.append(1, '\n').append(path);
    return text;
}

// Each candidate is search path + directory part of the name + resolution directory (only the
// default, empty one here) + file name; the path-mapping hook sees directory and file name
// before the existence test, so a mapped resource is found under its physical name. Every
// candidate's directory is noted before the candidate is asked (see KeptLookups).
std::string FileUtils::resolveOnSearchPaths(const std::string& filename, struct stat* found, LookupTrail& trail,
                                            uint64_t generation) const {
    std::shared_ptr<const std::vector<std::string>> searchPaths;
    std::shared_ptr<const PathMappingHook> mapping;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        searchPaths = searchPaths_;
        mapping = pathMappingHook_;
    }
    const bool mapped = mapping && *mapping;
    if (mapped) trail.carries = false;
    const size_t slash = filename.rfind('/');
    const std::string_view name(filename);
    const std::string_view directoryPart = slash == std::string::npos ? std::string_view() : name.substr(0, slash + 1);
    const std::string_view filePart = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::string_view resolutionDirectory;
    std::string candidate;
    std::string local;
    for (const std::string& searchPath : *searchPaths) {
        if (mapped) {
            std::string directory = searchPath;
            directory.append(directoryPart).append(resolutionDirectory);
            std::string file(filePart);
            (*mapping)(directory, file);
            candidate = directory + file;
        } else {
            candidate.assign(searchPath).append(directoryPart).append(resolutionDirectory).append(filePart);
        }
        const std::string& localPath = localPathOf(candidate, local);
        if (trail.carries) {
            if (isAssetPath(candidate)) {
                keptLookups().noteDirectory(directoryOf(localPath), generation, trail);
            } else {
                trail.carries = false;
            }
        }
        if (isCandidateFile(localPath, found, trail)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    if (isAbsolutePath(dirPath)) return isDirectory(toLocalPath(dirPath));
    for (const std::string& searchPath : getSearchPaths()) {
        if (isDirectory(toLocalPath(searchPath + dirPath))) return true;
    }
    return false;
}

// Shipped files come from the kept bytes while their stamp stands (see KeptContents).
bool FileUtils::readRaw(const std::string& fullPath, std::vector<unsigned char>& out, size_t maxBytes,
                        const struct stat* known) const {
    out.clear();
    std::string localBuffer;
    const std::string& local = localPathOf(fullPath, localBuffer);
    const bool shipped = isAssetPath(fullPath);
    int64_t readBegan = 0;
    if (shipped) {
        struct stat now {};
        if (known == nullptr && ::stat(local.c_str(), &now) == 0) known = &now;
        if (known != nullptr && S_ISREG(known->st_mode) && keptContents().serve(local, *known, maxBytes, out)) return true;
        readBegan = wallClockNanoseconds();
    }
    const int fd = ::open(local.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool statted = ::fstat(fd, &info) == 0;
    if (statted && S_ISREG(info.st_mode) && info.st_size > 0) {
        if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
            Log::format(LogLevel::Warning, kTag, "%s is larger than %zu bytes; not read", fullPath.c_str(), maxBytes);
            ::close(fd);
            return false;
        }
        out.reserve(static_cast<size_t>(info.st_size));
    }
    unsigned char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (got == 0) break;
        if (out.size() + static_cast<size_t>(got) > maxBytes) {  // a file that grows, or no regular file
            Log::format(LogLevel::Warning, kTag, "%s is larger than %zu bytes; not read", fullPath.c_str(), maxBytes);
            ok = false;
            break;
        }
        out.insert(out.end(), buffer, buffer + got);
    }
    ::close(fd);
    if (ok && shipped && statted && S_ISREG(info.st_mode)) keptContents().keep(local, info, readBegan, out);
    return ok;
}

// Absolute paths go through the file-read hook, "assets/" paths through the asset-read hook;
// without a hook the bytes come as stored.
bool FileUtils::readContents(const std::string& fullPath, std::vector<unsigned char>& out, size_t maxBytes,
                             const struct stat* known) const {
    FileReadHook hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hook = isAssetPath(fullPath) ? assetReadHook_ : fileReadHook_;
    }
    if (!hook) return readRaw(fullPath, out, maxBytes, known);
    const RawFileReader raw = [this, maxBytes, &fullPath, known](const std::string& path, std::vector<unsigned char>& bytes) {
        return readRaw(path, bytes, maxBytes, path == fullPath ? known : nullptr);
    };
    return hook(fullPath, raw, out);
}

// The stat the lookup made of the file found also serves the read as its check of the kept bytes.
Data FileUtils::getDataFromFile(const std::string& filename, size_t maxBytes) const {
    struct stat found {};
    const std::string fullPath = lookUp(filename, &found);
    if (fullPath.empty()) return Data();
    std::vector<unsigned char> bytes;
    if (!readContents(fullPath, bytes, maxBytes, S_ISREG(found.st_mode) ? &found : nullptr)) {
        Log::format(LogLevel::Warning, kTag, "could not read %s", fullPath.c_str());
        return Data();
    }
    return Data(std::move(bytes));
}

std::string FileUtils::getStringFromFile(const std::string& filename, size_t maxBytes) const {
    return getDataFromFile(filename, maxBytes).toString();
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeBytesToFile(text.data(), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    return writeBytesToFile(data.getBytes(), data.getSize(), fullPath);
}

// The bytes go to "<path>.tmp" beside the target, reach the disk, and only then replace the
// target by a rename, so the target always holds either its old or its new content. A stale
// temporary file left by a crash is simply overwritten by the next write.
bool FileUtils::writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath[0] != '/' || fullPath.back() == '/') {
        Log::format(LogLevel::Error, kTag, "refusing to write \"%s\": not an absolute file path", fullPath.c_str());
        return false;
    }
    const std::string tempPath = fullPath + ".tmp";
    if (isSymbolicLink(fullPath)) {
        Log::format(LogLevel::Error, kTag, "refusing to write %s: it is a symbolic link", fullPath.c_str());
        return false;
    }
    const int fd = createFileForWriting(tempPath);
    if (fd < 0) return false;
    // The temporary file and then the target change, whatever way this ends.
    noteChangeAt(fullPath);
    bool ok = writeAll(fd, static_cast<const unsigned char*>(bytes), size) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::format(LogLevel::Error, kTag, "cannot write %s: %s", fullPath.c_str(), std::strerror(savedErrno));
        ::unlink(tempPath.c_str());
        return false;
    }
    BeforeRenameHook beforeRename;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        beforeRename = beforeRenameHook_;
    }
    if (beforeRename && !beforeRename(tempPath, fullPath)) return false;
    if (::rename(tempPath.c_str(), fullPath.c_str()) != 0) {
        Log::format(LogLevel::Error, kTag, "cannot replace %s: %s", fullPath.c_str(), std::strerror(errno));
        ::unlink(tempPath.c_str());
        return false;
    }
    syncDirectoryOf(fullPath);
    return true;
}

bool FileUtils::isNameInsideSearchPaths(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    for (const fs::path& part : fs::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

int FileUtils::createFileForWriting(const std::string& localPath) {
    const int fd = ::open(localPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd >= 0) return fd;
    const int error = errno;
    if (error == ELOOP) {
        Log::format(LogLevel::Error, kTag, "refusing to write %s: it is a symbolic link", localPath.c_str());
    } else {
        Log::format(LogLevel::Error, kTag, "cannot write %s: %s", localPath.c_str(), std::strerror(error));
    }
    errno = error;
    return -1;
}

bool FileUtils::isInsideWritablePath(const std::string& path) const {
    if (path.empty() || path[0] != '/') return false;
    const auto target = canonicalForm(path);
    const auto root = canonicalForm(getWritablePath());
    if (!target || !root) return false;
    const fs::path relative = target->lexically_relative(*root);
    return !relative.empty() && *relative.begin() != "..";
}

bool FileUtils::mayModify(const std::string& path, const char* operation, bool allowWritableRoot) const {
    if (!isInsideWritablePath(path)) {
        Log::format(LogLevel::Error, kTag, "refusing to %s \"%s\": outside the writable directory %s", operation,
                    path.c_str(), getWritablePath().c_str());
        return false;
    }
    if (!allowWritableRoot && canonicalForm(path) == canonicalForm(getWritablePath())) {
        Log::format(LogLevel::Error, kTag, "refusing to %s the writable directory itself", operation);
        return false;
    }
    return true;
}

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (!mayModify(dirPath, "create", true)) return false;
    std::error_code ec;
    fs::create_directories(withoutTrailingSlashes(dirPath), ec);
    noteChangeAt(dirPath);
    if (ec) Log::format(LogLevel::Error, kTag, "cannot create %s: %s", dirPath.c_str(), ec.message().c_str());
    return isDirectory(dirPath);
}

bool FileUtils::removeDirectory(const std::string& dirPath) const {
    if (!mayModify(dirPath, "remove", false)) return false;
    const std::string path = withoutTrailingSlashes(dirPath);
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) return false;
    fs::remove_all(path, ec);
    noteChangeAt(path);
    if (ec) {
        Log::format(LogLevel::Error, kTag, "cannot remove %s: %s", dirPath.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& filePath) const {
    if (!mayModify(filePath, "remove", false)) return false;
    noteChangeAt(filePath);
    if (::unlink(filePath.c_str()) != 0) {
        if (errno != ENOENT) {
            Log::format(LogLevel::Warning, kTag, "cannot remove %s: %s", filePath.c_str(), std::strerror(errno));
        }
        return false;
    }
    return true;
}

// Under the resource root or an absolute search path, or beside one (a directory made or removed
// above it), a change can alter a lookup. Paths are compared as written, normalised.
void FileUtils::noteChangeAt(const std::string& path) const {
    const std::string changed = withTrailingSlash(fs::path(path).lexically_normal().string());
    const auto touches = [&changed](const std::string& directory) {
        const std::string inside = withTrailingSlash(directory);
        return changed.rfind(inside, 0) == 0 || inside.rfind(changed, 0) == 0;
    };
    std::lock_guard<std::mutex> lock(mutex_);
    // A mapped name can lie anywhere.
    bool visible = pathMappingHook_ != nullptr || touches(resourceRoot_);
    for (const std::string& searchPath : *searchPaths_) {
        if (visible) break;
        visible = !isAssetPath(searchPath) && touches(searchPath);
    }
    if (visible) ++lookupGeneration_;
}

void FileUtils::setPathMappingHook(PathMappingHook hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    pathMappingHook_ = hook ? std::make_shared<const PathMappingHook>(std::move(hook)) : nullptr;
    ++lookupGeneration_;
}

void FileUtils::setFileReadHook(FileReadHook hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    fileReadHook_ = std::move(hook);
}

void FileUtils::setAssetReadHook(FileReadHook hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    assetReadHook_ = std::move(hook);
}

void FileUtils::setBeforeRenameHook(BeforeRenameHook hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    beforeRenameHook_ = std::move(hook);
}

}  // namespace engine
