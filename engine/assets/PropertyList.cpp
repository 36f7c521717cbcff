/*
 * Parses XML property lists into Value trees and hands out the root as a dictionary or an array. A
 * call goes through parseRoot, which loads the XML and finds the root element, and then through
 * Reader, which descends recursively and converts elements by their tag. An element that cannot be
 * read is logged and dropped while the rest is still delivered; a document that cannot be loaded,
 * or whose root is of the wrong kind, gives an empty container. Dictionaries read by file name are
 * also checked against earlier results, compared by content.
 */
#include "engine/assets/PropertyList.h"

#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/archive/Base64.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "PropertyList";

// The tests against the terminator and against begin are needed: strchr also finds the '\0' of its
// set, so the first loop would otherwise run past the end of the text.
std::string trimmed(const char* text) {
    const char* begin = text;
    while (*begin != '\0' && std::strchr(" \t\r\n", *begin) != nullptr) ++begin;
    const char* end = begin + std::strlen(begin);
    while (end > begin && std::strchr(" \t\r\n", end[-1]) != nullptr) --end;
    return std::string(begin, end);
}

// One Reader serves one document: the complaint flag is never cleared, and the source name is held
// by reference, so that string must outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& sourceName) : sourceName_(sourceName) {}

    // No value means that the element was logged and the caller should leave it out. A dict or
    // array still yields a value when some of its children fail, so only complained() tells that
    // something below is missing.
    std::optional<Value> read(const pugi::xml_node& node, int depth) {
        // The root has depth 0 and each level of dict or array adds one. The bound limits the
        // recursion and with it the stack use.
        if (depth > PropertyList::kMaxDepth) {
            complain(node, "nesting too deep");
            return std::nullopt;
        }
        const std::string kind = node.name();
        if (kind == "dict") return Value(readDict(node, depth));
        if (kind == "array") return Value(readArray(node, depth));
        if (kind == "string") return Value(std::string(node.text().get()));
        if (kind == "integer") return readInteger(node);
        if (kind == "real") return readReal(node);
        if (kind == "true") return Value(true);
        if (kind == "false") return Value(false);
        // A date stays text; its form is not checked.
        if (kind == "date") return Value(trimmed(node.text().get()));
        if (kind == "data") return readData(node);
        complain(node, "unknown element");
        return std::nullopt;
    }

    ValueMap readDict(const pugi::xml_node& node, int depth) {
        ValueMap map;
        for (auto child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) {
                complain(child, "value without a key");
                continue;
            }
            const std::string key = child.text().get();
            auto valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            // child stays on the key here, so a following key gets its own turn: with keys a and b
            // and then the integer 1, a is logged and b becomes 1.
            if (!valueNode || std::strcmp(valueNode.name(), "key") == 0) {
                complain(child, "key without a value");
                continue;
            }
            // Steps over the value, which the next round would otherwise report as a value without
            // a key.
            child = valueNode;
            // For a repeated key the last readable value wins; an unreadable one leaves the
            // earlier value in place.
            if (auto value = read(valueNode, depth + 1)) map[key] = std::move(*value);
        }
        return map;
    }

    ValueVector readArray(const pugi::xml_node& node, int depth) {
        ValueVector vector;
        for (auto child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            // A dropped element leaves no gap: the integers 1, x, 3 give two entries, with 3 at
            // index 1.
            if (auto value = read(child, depth + 1)) vector.push_back(std::move(*value));
        }
        return vector;
    }

    void complain(const pugi::xml_node& node, const char* what) {
        complained_ = true;
        Log::format(LogLevel::Error, kTag, "%s: %s <%s> at offset %td", sourceName_.c_str(), what, node.name(),
                    node.offset_debug());
    }

    bool complained() const { return complained_; }

private:
    std::optional<Value> readInteger(const pugi::xml_node& node) {
        const std::string text = trimmed(node.text().get());
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // look like a failure of this number.
        errno = 0;
        char* end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        // Empty text needs its own test, because strtoll then stops at the terminator as it does
        // after a good number. Anything left over is refused, so 12px and 0x10 both fail.
        if (text.empty() || *end != '\0' || errno == ERANGE) {
            complain(node, "not an integer");
            return std::nullopt;
        }
        // Numbers beyond int become doubles instead of being cut: 2147483647 stays an int,
        // 2147483648 becomes a double. Callers may thus get either type from an integer element.
        if (number < INT_MIN || number > INT_MAX) return Value(static_cast<double>(number));
        return Value(static_cast<int>(number));
    }

    std::optional<Value> readReal(const pugi::xml_node& node) {
        const std::string text = trimmed(node.text().get());
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0') {
            complain(node, "not a number");
            return std::nullopt;
        }
        return Value(number);
    }

    std::optional<Value> readData(const pugi::xml_node& node) {
        // The text may be wrapped and indented over several lines, so whitespace goes before
        // decoding.
        auto bytes = archive::Base64::decode(withoutSpace(node.text().get()));
        if (!bytes) {
            complain(node, "not base64");
            return std::nullopt;
        }
        return Value(std::move(*bytes));
    }

    static std::string withoutSpace(const char* text) {
        std::string out;
        for (const char* p = text; *p != '\0'; ++p) {
            if (std::strchr(" \t\r\n", *p) == nullptr) out.push_back(*p);
        }
        return out;
    }

    const std::string& sourceName_;
    bool complained_ = false;
};

// The root value of the document: the single element under <plist>, or the document's first
// element when there is no <plist> wrapper. `clean` tells whether nothing was logged on the way.
std::optional<Value> parseRoot(const char* bytes, size_t size, const std::string& sourceName, bool* clean = nullptr) {
    // Set first so that each early return below counts as not clean.
    if (clean != nullptr) *clean = false;
    if (bytes == nullptr || size == 0) {
        Log::format(LogLevel::Error, kTag, "%s: empty or missing", sourceName.c_str());
        return std::nullopt;
    }
    pugi::xml_document document;
    // The second flag keeps text made only of whitespace when it is the sole content of its
    // element, so a string of one space survives, while the indentation between elements is not
    // turned into nodes.
    const auto result = document.load_buffer(bytes, size, pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        Log::format(LogLevel::Error, kTag, "%s: not a property list (%s at offset %td)", sourceName.c_str(),
                    result.description(), result.offset);
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") == 0) {
        // Finds nothing in an empty plist; the null node is then caught by the test below.
        root = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    if (!root) {
        Log::format(LogLevel::Error, kTag, "%s: the property list is empty", sourceName.c_str());
        return std::nullopt;
    }
    Reader reader(sourceName);
    std::optional<Value> value = reader.read(root, 0);
    // A value can be present and still not clean, when parts of the tree were dropped.
    if (clean != nullptr) *clean = !reader.complained();
    return value;
}

ValueMap dictionaryOf(const char* bytes, size_t size, const std::string& sourceName, bool* clean = nullptr) {
    auto root = parseRoot(bytes, size, sourceName, clean);
    if (!root) return {};
    if (root->getType() != Value::Type::MAP) {
        // The XML itself may have parsed without complaint. Left as clean, the empty result would
        // be kept and later reads would skip the log line.
        if (clean != nullptr) *clean = false;
        Log::format(LogLevel::Error, kTag, "%s: the root is not a dictionary", sourceName.c_str());
        return {};
    }
    return std::move(root->asValueMap());  // the root is not used again
}

// The last dictionary read from each file with the bytes it came from, kept only when nothing in
// it was logged: the same bytes give the same dictionary again, in this session or a later one,
// without parsing them again. The file itself is read every time.
struct KeptDictionary {
    // The whole content is compared, not a hash or a time stamp, so a match is certain.
    std::string bytes;
    ValueMap dictionary;
};

// Keyed by the name as the caller gave it, with one entry per name; a changed file replaces its
// entry.
std::map<std::string, KeptDictionary, std::less<>>& keptDictionaries() {
    static std::map<std::string, KeptDictionary, std::less<>> kept;
    return kept;
}

}  // namespace

ValueMap PropertyList::parseDictionary(const char* bytes, size_t size, const std::string& sourceName) {
    return dictionaryOf(bytes, size, sourceName);
}

ValueVector PropertyList::parseArray(const char* bytes, size_t size, const std::string& sourceName) {
    auto root = parseRoot(bytes, size, sourceName);
    if (!root) return {};
    if (root->getType() != Value::Type::VECTOR) {
        Log::format(LogLevel::Error, kTag, "%s: the root is not an array", sourceName.c_str());
        return {};
    }
    return std::move(root->asValueVector());  // the root is not used again
}

ValueMap PropertyList::readDictionary(const std::string& file) {
    const Data data = FileUtils::getInstance().getDataFromFile(file);
    // Only a view into data, which must stay alive until the last use of bytes below.
    const std::string_view bytes(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    auto& kept = keptDictionaries();
    const auto found = kept.find(file);
    // Empty input never matches, so a missing file reaches the parser, is logged, and loses its
    // kept entry.
    if (found != kept.end() && !bytes.empty() && found->second.bytes == bytes) return found->second.dictionary;
    bool clean = false;
    ValueMap dictionary = dictionaryOf(bytes.data(), bytes.size(), file, &clean);
    // A document with complaints is not kept, so it is parsed and logged again on each read.
    if (clean) {
        kept.insert_or_assign(file, KeptDictionary{std::string(bytes), dictionary});
    } else if (found != kept.end()) {
        kept.erase(found);
    }
    return dictionary;
}

ValueVector PropertyList::readArray(const std::string& file) {
    // Arrays are not kept: each call parses the file anew.
    const Data data = FileUtils::getInstance().getDataFromFile(file);
    return parseArray(reinterpret_cast<const char*>(data.getBytes()), data.getSize(), file);
}

}  // namespace engine
