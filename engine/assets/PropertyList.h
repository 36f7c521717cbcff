#pragma once
// Reader of XML property lists (sprite sheets, language tables, frame lists) into engine values.
//   dict -> ValueMap, array -> ValueVector, string -> string, integer -> int (a double when it
//   does not fit), real -> double, true/false -> bool, date -> its ISO text,
//   data -> its decoded bytes (base64, white space ignored) as a string.
// A file that is missing, not well-formed XML, or whose root is not of the asked kind gives an
// empty result and a log line naming the file; a malformed element inside gives a log line and is
// skipped. Files are read through the file utilities, so the resource-pack hooks apply; a file
// read again with the bytes of its last read that logged nothing gives that read's dictionary
// without parsing it again.
#include <string>

#include "engine/base/Value.h"

namespace engine {

class PropertyList {
public:
    static ValueMap readDictionary(const std::string& file);
    static ValueVector readArray(const std::string& file);

    // The same over bytes in memory; the source name only labels the log lines.
    static ValueMap parseDictionary(const char* bytes, size_t size, const std::string& sourceName);
    static ValueVector parseArray(const char* bytes, size_t size, const std::string& sourceName);

    // Deeper nesting than this is refused (and logged) rather than followed.
    static constexpr int kMaxDepth = 256;
};

}  // namespace engine
