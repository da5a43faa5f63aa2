/*
 * Stores feedback texts per account in memory and answers the form's two requests.
 * ServiceAnswerSet passes a request to FeedbackBook::answer, which returns finished frames, and
 * sends them; an empty result is reported as not answered.
 */
#include "tools/devserver/ServiceAnswers.h"

#include <cmath>

#include "platform/loop/RunClock.h"

#include <exception>
#include <iostream>

#include "platform/bytes/ByteArray.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {
constexpr int kHistoryReq = 4945, kHistory = 4944, kSaveReq = 4942, kSaved = 4943;

void writeString(platform::ByteArray& b, const std::string& s) { b.writeString(s); }
}  // namespace

std::string FeedbackBook::stamp() const {
    // The stand-in's time is the run's (platform::RunClock).
    const std::time_t now =
        clock_ ? clock_() : static_cast<std::time_t>(std::floor(platform::RunClock::current().wallMs() / 1000));
    // gmtime_r fills the local tm, so no shared static buffer is involved and the stamp is in UTC.
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
    return text;
}

std::vector<Bytes> FeedbackBook::answer(const std::string& account, int cmd, const Bytes& body) {
    if (cmd == kHistoryReq) {
        const auto& list = book_[account];
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(static_cast<std::int32_t>(list.size()));
        // Entries are appended on saving, so walking backwards gives the newest first. An account
        // without entries gets a count of 0.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            writeString(b, it->text);
            writeString(b, it->time);
        }
        return {buildFrame(kHistory, b.bytes())};
    }
    if (cmd != kSaveReq) return {};
    std::string text;
    // The text is read before anything is stored, so a broken body leaves the history unchanged.
    try {
        BodyReader r(body);
        text = r.str();
    } catch (const std::exception& e) {
        std::cout << "devserver: a feedback save without its text (" << e.what() << "); not answered" << std::endl;
        return {};
    }
    // The stamp is taken once, so the answer to the save and later histories show the same time.
    Entry entry{text, stamp()};
    book_[account].push_back(entry);
    std::cout << "devserver: feedback saved: " << printable(text) << std::endl;
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    writeString(b, entry.text);
    writeString(b, entry.time);
    return {buildFrame(kSaved, b.bytes())};
}

// ------------------------------------------------------------------ the answer set

namespace {

// The feedback form's exchanges, kept while the stand-in runs.
class ServiceAnswerSet : public AnswerSet {
public:
    std::string name() const override { return "feedback"; }
    std::vector<int> requests() const override { return {kHistoryReq, kSaveReq}; }
    bool answer(Request& r) override {
        auto answers = book_.answer(r.account, r.cmd, r.body);
        for (auto& frame : answers) r.connection.send(frame);
        // False for a save without its text too, since that yields no frames.
        return !answers.empty();
    }

private:
    FeedbackBook book_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeServiceAnswers(DevServer&) { return std::make_unique<ServiceAnswerSet>(); }

}  // namespace devserver
