#pragma once
// Classes found by name at run time: a module's proxy and mediator classes are
// looked up from its command's name. Each name maps to one factory of one base
// type (Command, Proxy, Mediator or anything else).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class ClassRegistry {
public:
    // The process-wide registry.
    static ClassRegistry& global();

    // Registers (or replaces) the factory of a class name.
    template <class Base>
    void add(const std::string& className, std::function<std::shared_ptr<Base>()> factory) {
        factories_[className] = std::move(factory);
    }
    // Registers the default constructor of T as a factory of Base objects.
    template <class T, class Base = T>
    void add(const std::string& className) {
        add<Base>(className, [] { return std::shared_ptr<Base>(std::make_shared<T>()); });
    }

    bool has(const std::string& className) const { return factories_.count(className) != 0; }
    void remove(const std::string& className) { factories_.erase(className); }

    // A new object of the class, or nullptr when the name is unknown or was
    // registered for another base type.
    template <class Base>
    std::shared_ptr<Base> create(const std::string& className) const {
        auto it = factories_.find(className);
        if (it == factories_.end()) return nullptr;
        const auto* factory = std::any_cast<std::function<std::shared_ptr<Base>()>>(&it->second);
        return factory != nullptr && *factory ? (*factory)() : nullptr;
    }

private:
    std::unordered_map<std::string, std::any> factories_;
};

}  // namespace platform
