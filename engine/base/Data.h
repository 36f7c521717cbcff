#pragma once
// A whole file's bytes, zero bytes included. A null Data (nothing read) differs from an empty one.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Data {
public:
    Data() = default;
    explicit Data(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)), null_(false) {}
    Data(const void* bytes, size_t size)
        : bytes_(static_cast<const unsigned char*>(bytes), static_cast<const unsigned char*>(bytes) + size),
          null_(false) {}

    const unsigned char* getBytes() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    size_t getSize() const { return bytes_.size(); }
    bool isNull() const { return null_; }
    const std::vector<unsigned char>& bytes() const { return bytes_; }
    std::vector<unsigned char>& bytes() { return bytes_; }
    std::string toString() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    std::vector<unsigned char> bytes_;
    bool null_ = true;
};

}  // namespace engine
