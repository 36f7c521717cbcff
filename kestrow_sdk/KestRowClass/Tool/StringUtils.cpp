#include "kestrow_sdk/KestRowClass/Tool/StringUtils.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>

#include "engine/base/Clock.h"

int string2Int(const std::string& text) { return std::atoi(text.c_str()); }

float string2Float(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

std::string int2String(int32_t value) { return std::to_string(value); }

std::string long2String(int64_t value) { return std::to_string(value); }

std::string to_string_unityonly(int32_t value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string to_string_unityonly(int64_t value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

int32_t getTime() { return static_cast<int32_t>(engine::Clock::wallSeconds()); }

std::string format(const char* fmt, ...) {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kFormatCeiling]);
    if (!buffer) return "";
    va_list arguments;
    va_start(arguments, fmt);
    std::vsnprintf(buffer.get(), kFormatCeiling, fmt, arguments);
    va_end(arguments);
    return buffer.get();
}

std::string replace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty() || text.size() < pattern.size()) return text;
    std::string out;
    size_t from = 0;
    for (size_t match = text.find(pattern); match != std::string::npos; match = text.find(pattern, from)) {
        out.append(text, from, match - from).append(replacement);
        from = match + pattern.size();
    }
    return out.append(text, from, std::string::npos);
}

void rt_split(const std::string& text, const std::string& delimiters, std::vector<std::string>& pieces) {
    if (delimiters.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t from = 0;
    for (size_t at = text.find_first_of(delimiters); at != std::string::npos; at = text.find_first_of(delimiters, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    pieces.push_back(text.substr(from));
}

std::vector<std::string> split1(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> pieces;
    rt_split(text, delimiters, pieces);
    return pieces;
}

bool writeLineToFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    return static_cast<bool>(out);
}

std::string readLinesJoined(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string joined, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        joined += line;
    }
    return joined;
}
