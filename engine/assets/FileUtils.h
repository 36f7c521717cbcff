#pragma once
// File access for the engine and the game.
//
// Paths come in three kinds:
// - resource names ("levels/a.json"), resolved over the search paths;
// - full paths of shipped resources, which begin with the relative prefix "assets/" and are
//   served from the resource root directory ("assets/levels/a.json" -> <root>/levels/a.json);
// - absolute paths ("/..."), such as files in the writable directory.
// The search paths start as just "assets/". A relative search path is taken under "assets/";
// every search path ends with '/'.
//
// Writes are atomic (a temporary file beside the target, then a rename). Deleting and creating
// directories is confined to the writable directory: anything else is refused with a log line.
//
// The resource-pack reader plugs into three hooks: the path-mapping hook while a name is
// resolved, and the two read hooks for absolute paths and for "assets/" paths.
//
// Every call may come from the engine thread or the image-loading thread: the settings are
// guarded by a lock, and a read works on a copy of the search paths and hooks it started with.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Data.h"

struct stat;

namespace engine {

struct LookupTrail;

class FileUtils {
public:
    // The relative prefix of full paths of shipped resources.
    static constexpr const char* kAssetPrefix = "assets/";

    // Hook 1: called for each candidate location with the candidate's directory (search path +
    // directory part of the name + resolution directory) and file name, before the file's
    // existence is tested; it may rewrite both. Found names are kept until the hook is set again
    // or noteFilesChanged() is called, so a hook must map a candidate the same way until then.
    using PathMappingHook = std::function<void(std::string& directory, std::string& fileName)>;
    // Reads the file at a full path whole, as stored, into out. False when the file cannot be
    // opened or the read stops short; out then holds the bytes read so far.
    using RawFileReader = std::function<bool(const std::string& fullPath, std::vector<unsigned char>& out)>;
    // Hooks 2 and 3: produce the bytes of a full path, normally by calling readRaw and then
    // working on the buffer (deciphering, caching). The return value is the read's success.
    using FileReadHook =
        std::function<bool(const std::string& fullPath, const RawFileReader& readRaw, std::vector<unsigned char>& out)>;
    // Called with the temporary and the final path just before the rename of an atomic write;
    // returning false stops the write there, as a crash would (tests only).
    using BeforeRenameHook = std::function<bool(const std::string& tempPath, const std::string& finalPath)>;

    static FileUtils& getInstance();

    // The directory that serves "assets/" paths (default: "assets" under the working directory).
    void setResourceRoot(const std::string& directory);
    // Counts the changes of the resource root (reset included): caches of files read by name
    // drop what they hold when it moves.
    uint64_t getRootGeneration() const { return rootGeneration_.load(); }
    std::string getResourceRoot() const;
    // Counts the changes that can change what a lookup by name answers: the resource root, the
    // search paths and the path-mapping hook set anew, and files written, created or removed
    // through this class under the resource root or an absolute search path. A cache of lookup
    // answers keeps them while it stays the same. Files changed behind this class's back (the
    // downloader's) are told with noteFilesChanged().
    uint64_t getLookupGeneration() const { return lookupGeneration_.load(); }
    void noteFilesChanged() { ++lookupGeneration_; }

    // The writable directory as an absolute path ending with '/'. Setting it creates it.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& directory);

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // The full path of the first search-path candidate that is a file, or "" when none is. A full
    // path ("assets/..." or absolute) is returned as it is when that file exists.
    // Answers are kept: a find until the lookup generation moves; under the resource root, an
    // answer also for later generations with the same root and search paths, while the settled
    // directories it looked into are unchanged (a name not found is always asked again in the
    // generation it was asked in). A shipped file removed, or added in such a directory, behind
    // this class's back is seen from the next change notice on.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    bool isAbsolutePath(const std::string& path) const;
    // Whether a file name read from a shipped or downloaded document stays inside the search
    // paths: not empty, not absolute, and no ".." part. Readers refuse names that fail this.
    static bool isNameInsideSearchPaths(const std::string& name);
    // Where a full path lives on this machine: "assets/..." maps under the resource root,
    // anything else is unchanged.
    std::string toLocalPath(const std::string& fullPath) const;

    // Files larger than this are not read unless the caller names another bound.
    static constexpr size_t kDefaultMaxFileBytes = size_t(256) << 20;

    // Whole-file reads, zero bytes included. A missing or unreadable file, or one larger than
    // maxBytes (refused with a log line before anything is read), gives a null Data and an empty
    // string. Readers of outside files pass a bound that fits their kind.
    // The bytes of shipped files ("assets/" paths) are kept for the process and handed out again
    // while a stat of the file still shows what the read saw (device, inode, size, modification
    // and change times); a file changed within the last seconds before it was read is never kept,
    // so a change in the same clock tick cannot pass unseen. The stat of a file whose lookup
    // answer is kept is made in the directory that answer's check found in this lookup
    // generation (see fullPathForFilename).
    Data getDataFromFile(const std::string& filename, size_t maxBytes = kDefaultMaxFileBytes) const;
    // How long a shipped file or directory must have stood unchanged before a read keeps its
    // bytes or a lookup answer rests on its stamp (2 s; reset() sets it back). Tests that need
    // fresh files trusted give a negative time.
    static void setSettleTime(int64_t nanoseconds);
    // How many shipped files' bytes are kept (tests).
    static size_t keptContentCount();
    std::string getStringFromFile(const std::string& filename, size_t maxBytes = kDefaultMaxFileBytes) const;

    // Atomic writes to an absolute path; false (with a log line) when the write fails, in which
    // case the file keeps its old content. A target or temporary name that is a symbolic link is
    // refused: links are never followed, so a planted one cannot redirect the write.
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;
    bool writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath) const;

    // Creates (or truncates) a file for writing without following a symbolic link at its name:
    // the open file descriptor, or -1 with errno set (ELOOP for a link) and a log line.
    static int createFileForWriting(const std::string& localPath);

    // True when the path is the writable directory or lies below it (symbolic links resolved).
    bool isInsideWritablePath(const std::string& path) const;
    // Creates the directory and its parents; true when it exists afterwards.
    bool createDirectory(const std::string& dirPath) const;
    // Removes a directory below the writable directory with everything in it.
    bool removeDirectory(const std::string& dirPath) const;
    // Removes a file below the writable directory.
    bool removeFile(const std::string& filePath) const;

    void setPathMappingHook(PathMappingHook hook);
    void setFileReadHook(FileReadHook hook);   // absolute paths
    void setAssetReadHook(FileReadHook hook);  // "assets/" paths
    void setBeforeRenameHook(BeforeRenameHook hook);

    // Back to the defaults: search paths ["assets/"], default roots, no hooks (tests).
    void reset();

private:
    FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    bool isAssetPath(const std::string& path) const;
    std::string normalizedSearchPath(const std::string& path) const;
    // The lookup behind fullPathForFilename. When it asked the disk about the file it found, the
    // answer goes to found (left as it is otherwise); a kept answer asks it of the directory the
    // file was found in.
    std::string lookUp(const std::string& filename, struct ::stat* found) const;
    std::string resolveOnSearchPaths(const std::string& filename, struct ::stat* found, LookupTrail& trail,
                                     uint64_t generation) const;
    // The resource root and search paths as one text (callers hold mutex_).
    std::string searchConfiguration() const;
    // The local form of a full path: the path itself, or its "assets/" form mapped into buffer.
    const std::string& localPathOf(const std::string& fullPath, std::string& buffer) const;
    // known: a stat of the file at fullPath made just before, or null.
    bool readContents(const std::string& fullPath, std::vector<unsigned char>& out, size_t maxBytes,
                      const struct ::stat* known) const;
    bool readRaw(const std::string& fullPath, std::vector<unsigned char>& out, size_t maxBytes,
                 const struct ::stat* known) const;
    bool mayModify(const std::string& path, const char* operation, bool allowWritableRoot) const;
    // Counts a change of the file or directory at an absolute path when lookups can see it.
    void noteChangeAt(const std::string& path) const;

    mutable std::mutex mutex_;
    std::atomic<uint64_t> rootGeneration_{0};
    mutable std::atomic<uint64_t> lookupGeneration_{0};
    std::string resourceRoot_;
    std::string writablePath_;
    // Replaced whole on every change, so that a lookup shares the list it started with instead
    // of copying it.
    std::shared_ptr<const std::vector<std::string>> searchPaths_;
    std::shared_ptr<const PathMappingHook> pathMappingHook_;
    FileReadHook fileReadHook_;
    FileReadHook assetReadHook_;
    BeforeRenameHook beforeRenameHook_;
};

}  // namespace engine
