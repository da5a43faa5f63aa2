#pragma once
// An open record: named fields of any type. Notification bodies and hub event
// parameters that the game passes between modules are records (the open record
// of a module opening, {except: ...} of a close-all, {type: ...} of the hub).
// Records travel by shared pointer, so a handler that changes a field changes it
// for everyone that holds the record.
#include <any>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace com {

class Record {
public:
    Record() = default;
    Record(std::initializer_list<std::pair<const std::string, std::any>> fields) : fields_(fields) {}

    bool has(std::string_view name) const { return fields_.find(name) != fields_.end(); }

    // The field as T, or null when it is absent or of another type.
    template <class T>
    const T* get(std::string_view name) const {
        auto it = fields_.find(name);
        return it == fields_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <class T>
    T* get(std::string_view name) {
        auto it = fields_.find(name);
        return it == fields_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    // The field as T, or the fallback when it is absent or of another type.
    template <class T>
    T value(std::string_view name, T fallback = T{}) const {
        const T* v = get<T>(name);
        return v ? *v : std::move(fallback);
    }
    std::string text(std::string_view name, std::string fallback = {}) const {
        return value<std::string>(name, std::move(fallback));
    }

    void set(std::string name, std::any v) { fields_[std::move(name)] = std::move(v); }
    void set(std::string name, const char* text) { fields_[std::move(name)] = std::string(text); }
    void set(std::string name, std::string_view text) { fields_[std::move(name)] = std::string(text); }
    void set(std::string name, std::string text) { fields_[std::move(name)] = std::move(text); }
    void erase(std::string_view name) {
        auto it = fields_.find(name);
        if (it != fields_.end()) fields_.erase(it);
    }

    const std::map<std::string, std::any, std::less<>>& fields() const { return fields_; }

private:
    std::map<std::string, std::any, std::less<>> fields_;
};

using RecordPtr = std::shared_ptr<Record>;

inline RecordPtr makeRecord(std::initializer_list<std::pair<const std::string, std::any>> fields = {}) {
    return std::make_shared<Record>(fields);
}

}  // namespace com
