/*
 * Turns a map of arbitrary byte strings into one line of JSON and back. For writing, encode asks
 * isValidUtf8 about each pair and puts it either into a plain object or, through toHex, into a
 * list of hex pairs. For reading, decode checks the shape of the document and then fills the map
 * from both places, using fromHex for the second. Nothing is kept between calls.
 */
#include "engine/assets/SettingsFile.h"

#include "json/Json.h"

namespace engine {
namespace {

constexpr int kFormat = 1;

// Gives 0 to 15 for a hex digit of either case and -1 for any other character; fromHex relies on
// the negative answer to refuse bad text.
int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

std::string SettingsFile::toHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // The byte is taken as unsigned so that the shift gives an index from 0 to 15 even at 0x80 and
    // above: 0xc3 gives the indexes 12 and 3, hence "c3".
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0xf];
    }
    return hex;
}

bool SettingsFile::fromHex(const std::string& hex, std::string& bytes) {
    bytes.clear();
    if (hex.size() % 2 != 0) return false;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            bytes.clear();
            return false;
        }
        bytes += static_cast<char>(high << 4 | low);
    }
    return true;
}

// Well-formed UTF-8 as the JSON parser takes it: no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool SettingsFile::isValidUtf8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        size_t length;
        unsigned char min = 0x80, max = 0xbf;  // range of the second byte
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            // The second byte's range narrows for four lead bytes. After 0xe0 it starts at 0xa0,
            // so e0 80 80, an overlong form of zero, is refused; after 0xed it ends at 0x9f, which
            // shuts out the surrogates.
            if (lead == 0xe0) min = 0xa0;
            if (lead == 0xed) max = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0) min = 0x90;
            if (lead == 0xf4) max = 0x8f;
        } else {
            return false;
        }
        // This has to precede the reads below: a sequence cut short by the end of the text is
        // refused before its absent bytes are touched.
        if (i + length > size) return false;
        if (bytes[i + 1] < min || bytes[i + 1] > max) return false;
        for (size_t k = 2; k < length; ++k) {
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xbf) return false;
        }
        i += length;
    }
    return true;
}

std::string SettingsFile::encode(const Values& values) {
    json11::Json::object plain;
    json11::Json::array hexPairs;
    for (const auto& [key, text] : values) {
        if (isValidUtf8(key) && isValidUtf8(text)) {
            plain.emplace(key, text);
        } else {
            hexPairs.push_back(json11::Json::array{toHex(key), toHex(text)});
        }
    }
    const json11::Json document = json11::Json::object{
        {"format", kFormat},
        {"values", std::move(plain)},
        {"hexValues", std::move(hexPairs)},
    };
    return document.dump() + "\n";
}

bool SettingsFile::decode(const std::string& text, Values& values, std::string& err) {
    values.clear();
    const json11::Json document = json11::Json::parse(text, err);
    if (!err.empty()) return false;
    if (!document.is_object() || document["format"].int_value() != kFormat || !document["values"].is_object()) {
        err = "not a settings file of format 1";
        return false;
    }
    for (const auto& [key, value] : document["values"].object_items()) {
        if (!value.is_string()) {
            err = "the value of \"" + key + "\" is not a string";
            values.clear();
            return false;
        }
        values[key] = value.string_value();
    }
    // json11 gives an empty array for an absent "hexValues", so that member is optional, unlike
    // "values". A key found in both places ends with its hex entry, which is stored last.
    for (const json11::Json& pair : document["hexValues"].array_items()) {
        std::string key, bytes;
        if (pair.array_items().size() != 2 || !pair[0].is_string() || !pair[1].is_string() || !fromHex(pair[0].string_value(), key) ||
            !fromHex(pair[1].string_value(), bytes)) {
            err = "a hex-encoded entry is malformed";
            values.clear();
            return false;
        }
        values[key] = bytes;
    }
    return true;
}

}  // namespace engine
