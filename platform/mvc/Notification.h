#pragma once
// A notification of the MVC framework: a name, a body (any value) and a type
// (text that tells the receiver what to do, e.g. "CREATE").
#include <any>
#include <string>
#include <utility>

namespace platform {

class Notification {
public:
    explicit Notification(std::string name, std::any body = {}, std::string type = {})
        : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

    const std::string& name() const { return name_; }
    const std::any& body() const { return body_; }
    std::any& body() { return body_; }
    void setBody(std::any body) { body_ = std::move(body); }
    const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }

    // The body as a T, or nullptr when it holds something else (or nothing).
    template <class T>
    const T* bodyAs() const {
        return std::any_cast<T>(&body_);
    }
    template <class T>
    T* bodyAs() {
        return std::any_cast<T>(&body_);
    }

private:
    std::string name_;
    std::any body_;
    std::string type_;
};

}  // namespace platform
