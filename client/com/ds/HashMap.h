#pragma once
// HashMap: the client's general map with an entry count, key and value lists
// and a reverse look-up (the table reader, the bag, the icon and sound caches,
// the downloader and many views keep their collections in it).
//
// Iteration order is insertion order: getKeys, getValues, getKey, removeFirst
// and clone all walk the entries in that one order, which does not change
// while the map is not changed. Replacing a value keeps the entry's place.
//
// getKeys() and getValues() refill and return one list each, owned by the map:
// a caller that keeps the reference sees it change at the next call.
//
// Null keys (a null pointer, an empty std::any) are refused with
// platform::RangeError; absent keys give std::nullopt.
#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Error.h"

namespace com {

namespace detail {
template <class T>
struct IsSmartPtr : std::false_type {};
template <class T>
struct IsSmartPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsSmartPtr<std::weak_ptr<T>> : std::false_type {};

// Whether a key is "null or absent".
template <class K>
bool isNullKey(const K& key) {
    if constexpr (std::is_pointer_v<K> || IsSmartPtr<K>::value) {
        return key == nullptr;
    } else if constexpr (std::is_same_v<K, std::any>) {
        return !key.has_value();
    } else {
        (void)key;
        return false;
    }
}

// Hash of a key: pointers and shared pointers by identity, others by value.
template <class K>
struct KeyHash {
    std::size_t operator()(const K& k) const {
        if constexpr (IsSmartPtr<K>::value) {
            return std::hash<const void*>{}(static_cast<const void*>(k.get()));
        } else {
            return std::hash<K>{}(k);
        }
    }
};
}  // namespace detail

inline constexpr const char* kHashMapNullKeyError = "[HashMap]Cannot put a value with undefined or null key!";

template <class K, class V>
class HashMap {
public:
    explicit HashMap(bool weakKeys = false) : weakKeys_(weakKeys) {}

    // Stores the value under the key (replacing an earlier value; the count
    // grows only for a new key) and returns the count.
    unsigned add(const K& key, V value) {
        if (detail::isNullKey(key)) throw platform::RangeError(kHashMapNullKeyError);
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].value = std::move(value);
        } else {
            index_.emplace(key, entries_.size());
            entries_.push_back(Entry{key, std::move(value)});
        }
        return static_cast<unsigned>(entries_.size());
    }

    // The value the key had, or nullopt when it was absent.
    std::optional<V> remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return std::nullopt;
        std::size_t pos = it->second;
        V value = std::move(entries_[pos].value);
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        for (std::size_t i = pos; i < entries_.size(); ++i) index_[entries_[i].key] = i;
        return value;
    }

    // Removes the entry that comes first in getKeys(); nullopt when empty.
    std::optional<V> removeFirst() {
        if (entries_.empty()) return std::nullopt;
        K first = entries_.front().key;
        return remove(first);
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    // A new map with the same weak-key setting and the same entries (values
    // are copied as values: shared pointers stay shared).
    HashMap clone() const { return *this; }

    bool containsKey(const K& key) const { return index_.count(key) != 0; }

    bool containsValue(const V& value) const {
        for (const auto& e : entries_)
            if (e.value == value) return true;
        return false;
    }

    // The first key in iteration order whose value equals `value`.
    std::optional<K> getKey(const V& value) const {
        for (const auto& e : entries_)
            if (e.value == value) return e.key;
        return std::nullopt;
    }

    std::optional<V> getValue(const K& key) const {
        const V* v = find(key);
        if (!v) return std::nullopt;
        return *v;
    }

    // The stored value itself, or nullptr (no copy).
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].value;
    }
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].value;
    }

    // The map's one key list, refilled in iteration order.
    const std::vector<K>& getKeys() const {
        keys_.resize(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) keys_[i] = entries_[i].key;
        return keys_;
    }

    // The map's one value list, refilled in iteration order.
    const std::vector<V>& getValues() const {
        values_.resize(entries_.size());
        for (std::size_t i = 0; i < entries_.size(); ++i) values_[i] = entries_[i].value;
        return values_;
    }

    bool isEmpty() const { return entries_.empty(); }
    unsigned length() const { return static_cast<unsigned>(entries_.size()); }
    bool weakKeys() const { return weakKeys_; }

    // Iteration over (key, value) entries in iteration order, without copies.
    struct Entry {
        K key;
        V value;
    };
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, detail::KeyHash<K>> index_;
    mutable std::vector<K> keys_;
    mutable std::vector<V> values_;
    bool weakKeys_ = false;
};

}  // namespace com
