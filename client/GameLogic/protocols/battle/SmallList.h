#pragma once
// A list of plain values that keeps its first N elements inside the record
// that holds it and goes to the heap only beyond them. Feedback records carry
// a handful of codes and changes each and one is read for every hit: keeping
// them inline spares the record reader an allocation per list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace battle::proto {

template <class T, std::uint32_t N>
class SmallList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>, "plain values only");

public:
    using value_type = T;
    using const_iterator = const T*;
    using iterator = T*;

    // The slots past size() are never read, so they are not filled.
    SmallList() {}
    SmallList(std::initializer_list<T> values) {
        for (const T& v : values) push_back(v);
    }
    SmallList(const SmallList& o) { assign(o.begin(), o.end()); }
    SmallList(SmallList&& o) noexcept { take(o); }
    SmallList& operator=(const SmallList& o) {
        if (this != &o) {
            size_ = 0;
            assign(o.begin(), o.end());
        }
        return *this;
    }
    SmallList& operator=(SmallList&& o) noexcept {
        if (this != &o) {
            release();
            take(o);
        }
        return *this;
    }
    ~SmallList() { release(); }

    void push_back(const T& v) {
        if (size_ == capacity_) grow();
        data()[size_++] = v;
    }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T* data() const { return heap_ ? heap_ : inline_; }
    T* data() { return heap_ ? heap_ : inline_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& back() const { return data()[size_ - 1]; }

    // The same values as a vector (the playback steps own theirs).
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

    friend bool operator==(const SmallList& a, const SmallList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const SmallList& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void assign(const T* first, const T* last) {
        for (; first != last; ++first) push_back(*first);
    }
    void take(SmallList& o) {
        size_ = o.size_;
        capacity_ = o.capacity_;
        heap_ = o.heap_;
        if (!heap_) std::copy_n(o.inline_, size_, inline_);
        o.heap_ = nullptr;
        o.size_ = 0;
        o.capacity_ = N;
    }
    void grow() {
        const std::uint32_t cap = capacity_ * 2;
        T* bigger = new T[cap];
        std::copy_n(data(), size_, bigger);
        delete[] heap_;
        heap_ = bigger;
        capacity_ = cap;
    }
    void release() {
        delete[] heap_;
        heap_ = nullptr;
        size_ = 0;
        capacity_ = N;
    }

    T inline_[N];
    T* heap_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
};

}  // namespace battle::proto
