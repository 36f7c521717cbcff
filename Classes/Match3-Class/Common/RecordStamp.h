#pragma once
// Change stamps for what the play record reads of the board: the cells' tile and piece, the tiles'
// hit stacks, the pieces' kind, colour, data and position. Every object the record reads carries
// a RecordStamp; each value it reads is a Recorded<T> bound to that stamp, so no write to the value
// can go past the stamp. A stamp takes the next number of one process-wide counter when its object
// is made, when one of its values changes and when it is destroyed: an object whose stamp is not
// above the counter's value at the record's last reading is read as then. Engine thread only.
#include <cstdint>
#include <type_traits>

class RecordStamp {
public:
    RecordStamp() : value_(++counter_) {}
    ~RecordStamp() { ++counter_; }
    RecordStamp(const RecordStamp&) = delete;
    RecordStamp& operator=(const RecordStamp&) = delete;

    // The counter: nothing watched was made, changed or destroyed while it keeps its value.
    static uint64_t latest() { return counter_; }
    uint64_t value() const { return value_; }
    // Marks a change of the object's recorded values.
    void touch() { value_ = ++counter_; }

private:
    inline static uint64_t counter_ = 0;
    uint64_t value_;
};

// A value the record reads; a write that changes it touches its object's stamp.
template <typename T>
class Recorded {
public:
    explicit Recorded(RecordStamp& stamp, T value = T{}) : stamp_(stamp), value_(value) {}
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;

    operator T() const { return value_; }
    T get() const { return value_; }
    T operator->() const
        requires std::is_pointer_v<T>
    {
        return value_;
    }

    Recorded& operator=(T value) {
        if (!(value_ == value)) {
            value_ = value;
            stamp_.touch();
        }
        return *this;
    }
    Recorded& operator++()
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ + 1);
    }
    Recorded& operator--()
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ - 1);
    }
    T operator++(int)
        requires std::is_integral_v<T>
    {
        const T before = value_;
        ++*this;
        return before;
    }
    T operator--(int)
        requires std::is_integral_v<T>
    {
        const T before = value_;
        --*this;
        return before;
    }
    Recorded& operator+=(T step)
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ + step);
    }
    Recorded& operator-=(T step)
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ - step);
    }
    Recorded& operator>>=(int bits)
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ >> bits);
    }

private:
    RecordStamp& stamp_;
    T value_;
};
