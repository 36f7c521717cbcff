#pragma once
// The on-disk form of the settings store: one line of JSON,
//   {"format": 1, "values": {"<key>": "<text>", ...}, "hexValues": [["<hex key>", "<hex text>"], ...]}
// where a pair whose key or text is not valid UTF-8 goes, hex-encoded, into "hexValues" (JSON
// text must be UTF-8, and keys and texts are arbitrary bytes).
#include <map>
#include <string>

namespace engine {

class SettingsFile {
public:
    using Values = std::map<std::string, std::string>;

    static std::string encode(const Values& values);
    // False with a reason in err when the text is not a settings file; values is then empty.
    static bool decode(const std::string& text, Values& values, std::string& err);

    static std::string toHex(const std::string& bytes);
    // False when the text is not an even number of hex digits.
    static bool fromHex(const std::string& hex, std::string& bytes);
    static bool isValidUtf8(const std::string& text);
};

}  // namespace engine
