#pragma once
// The feedback form's exchanges, kept per account while the stand-in runs:
// 4945 (the history) is answered with 4944 (newest first), 4942 (save one)
// with 4943 carrying the text and the server's time stamp. Other ids are not
// answered here.
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/devserver/Wire.h"

namespace devserver {

class FeedbackBook {
public:
    struct Entry {
        std::string text;
        std::string time;
    };
    // The time stamp of a saved suggestion ("YYYY-MM-DD HH:MM", UTC).
    using Clock = std::function<std::time_t()>;
    explicit FeedbackBook(Clock clock = nullptr) : clock_(std::move(clock)) {}

    // The frames answering the request, or none when it is not the form's.
    // A save request whose body is not one string is answered with nothing.
    std::vector<Bytes> answer(const std::string& account, int cmd, const Bytes& body);
    const std::vector<Entry>& entries(const std::string& account) { return book_[account]; }

private:
    std::string stamp() const;
    Clock clock_;
    std::map<std::string, std::vector<Entry>> book_;
};

}  // namespace devserver
