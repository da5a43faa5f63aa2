// The stand-in's chat, mail and friends, over the scenario's section "social"
// (resources/devserver/features/social.json):
//
//   "social": {"lines": [{"channel": 1, "guid": "g-..", "from": "..", "message": ".."}, ...]}
//
// (The friends and their applications are the friends' section, FriendAnswers.cpp.)
// Mails: "mails": [{"type": 0, "title": "..", "name": "..", "content": "..",
// "silver": 500, "ageSeconds": 3600}, ...] (silver: the attachment); the inbox
// and sent lists, a mail's detail (read from then on), taking the attachment,
// sending (kept in the sent list; refused, 6945 false, without a text or to a
// name that is no player: no role of the accounts nor a player the scenario
// names, which the warning box 39 names first), deleting one and deleting the read ones are answered as the client
// expects. The mails and the chat lines are kept in the state file.
//
// After the all-data request it pushes the unread mail count (6941) and the
// chat lines it keeps, each at the
// clock's time, in the order they came; the scenario's lines play other players (one with a hostile
// name, markup and a forged link). A chat line the player sends (6913) is
// kept on its channel and pushed back as a chat line (6914) with the role's
// name; a GM command (4362) is logged and answered with nothing.
#include "tools/devserver/SocialAnswers.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <deque>
#include <iostream>
#include <set>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "platform/loop/RunClock.h"
#include "tools/devserver/AccountScenario.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

void expectEnd(const BodyReader& r, int cmd) {
    if (!r.done()) throw platform::FormatError("request " + std::to_string(cmd) + " has bytes after its fields");
}

}  // namespace

ChatSend readChatSend(const Bytes& body) {
    BodyReader r(body);
    ChatSend s;
    s.channel = r.i32();
    s.to = r.str();
    s.message = r.str();
    expectEnd(r, 6913);
    return s;
}

std::string readGmCommand(const Bytes& body) {
    BodyReader r(body);
    std::string command = r.str();
    expectEnd(r, 4362);
    return command;
}

MailRef readMailRef(int cmd, const Bytes& body) {
    BodyReader r(body);
    MailRef m;
    m.id = r.i32();
    const std::int8_t flag = r.i8();
    if (flag != 0 && flag != 1) throw platform::FormatError("a mail box flag of " + std::to_string(flag));
    m.inbox = flag == 1;
    expectEnd(r, cmd);
    return m;
}

std::int32_t readMailId(const Bytes& body) {
    BodyReader r(body);
    const std::int32_t id = r.i32();
    expectEnd(r, 6943);
    return id;
}

MailSend readMailSend(const Bytes& body) {
    BodyReader r(body);
    MailSend m;
    m.name = r.str();
    m.title = r.str();
    m.content = r.str();
    expectEnd(r, 6944);
    return m;
}

std::string chatTimeOf(long long unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

namespace {

struct Line {
    std::int32_t channel = 1;
    std::string guid, from, message;
};

struct Mail {
    std::int32_t id = 0, type = 0, state = 0;
    std::string title, name, content;
    std::uint32_t sendTime = 0;
    std::int32_t silver = 0;  // the attachment: silver (none when 0)
    bool inbox = true;
};

// The newest lines kept for the next login.
constexpr std::size_t kKeptLines = 60;
// The box order and the notice row of a mail to a name that is no player.
constexpr int kBox = 4361, kNoSuchPlayer = 39;

class SocialAnswerSet : public AnswerSet {
public:
    explicit SocialAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("social")) return;
        active_ = true;
        collectPlayers(scenario);
        const auto& section = scenario["social"];
        if (!section.is_object()) throw platform::FormatError("scenario: social is not an object");
        if (section.contains("lines")) {
            if (!section["lines"].is_array()) throw platform::FormatError("scenario: social.lines is not a list");
            for (const auto& l : section["lines"]) {
                if (!l.is_object()) throw platform::FormatError("scenario: a social line is not an object");
                Line line;
                line.channel = number(l, "channel");
                line.guid = text(l, "guid");
                line.from = text(l, "from");
                line.message = text(l, "message");
                keep(line);
            }
        }
        if (section.contains("mails")) {
            if (!section["mails"].is_array()) throw platform::FormatError("scenario: social.mails is not a list");
            for (const auto& m : section["mails"]) {
                if (!m.is_object()) throw platform::FormatError("scenario: a social mail is not an object");
                Mail mail;
                mail.id = nextMail_++;
                mail.type = number(m, "type");
                mail.title = text(m, "title");
                mail.name = text(m, "name");
                mail.content = text(m, "content");
                mail.silver = number(m, "silver");
                mail.sendTime = static_cast<std::uint32_t>(nowSeconds() - number(m, "ageSeconds"));
                mails_.push_back(mail);
            }
        }
    }
    std::string name() const override { return "social"; }

    // The mails (the inbox's as read and taken, the sent ones) and the chat
    // lines kept, so that a stand-in started again shows them as they were.
    platform::JsonValue save() const override {
        if (!active_) return nullptr;
        platform::JsonValue mails = platform::JsonValue::array(), lines = platform::JsonValue::array();
        for (const Mail& m : mails_)
            mails.push_back({{"id", m.id},
                             {"type", m.type},
                             {"state", m.state},
                             {"title", m.title},
                             {"name", m.name},
                             {"content", m.content},
                             {"sendTime", m.sendTime},
                             {"silver", m.silver},
                             {"inbox", m.inbox}});
        for (const Line& l : lines_)
            lines.push_back({{"channel", l.channel}, {"guid", l.guid}, {"from", l.from}, {"message", l.message}});
        return {{"mails", mails}, {"lines", lines}, {"nextMail", nextMail_}};
    }
    void restore(const platform::JsonValue& saved) override {
        if (!active_) return;
        if (!saved.is_object()) throw platform::FormatError("social: not a record");
        std::vector<Mail> mails = mails_;
        std::deque<Line> lines = lines_;
        try {
            if (saved.contains("mails")) {
                mails.clear();
                for (const auto& e : saved.at("mails")) {
                    Mail m;
                    m.id = whole<std::int32_t>(e.at("id"), "id");
                    m.type = valueOr(e, "type", 0);
                    m.state = valueOr(e, "state", 0);
                    m.title = e.value("title", std::string());
                    m.name = e.value("name", std::string());
                    m.content = e.value("content", std::string());
                    m.sendTime = valueOr(e, "sendTime", 0u);
                    m.silver = valueOr(e, "silver", 0);
                    m.inbox = e.value("inbox", true);
                    mails.push_back(std::move(m));
                }
            }
            if (saved.contains("lines")) {
                lines.clear();
                for (const auto& e : saved.at("lines"))
                    lines.push_back({valueOr(e, "channel", 1), e.value("guid", std::string()),
                                     e.value("from", std::string()), e.value("message", std::string())});
                while (lines.size() > kKeptLines) lines.pop_front();
            }
        } catch (const platform::FormatError&) {
            throw;
        } catch (const std::exception& e) {
            throw platform::FormatError(std::string("social: ") + e.what());
        }
        mails_ = std::move(mails);
        lines_ = std::move(lines);
        std::int32_t next = valueOr(saved, "nextMail", nextMail_);
        for (const Mail& m : mails_) next = std::max(next, m.id + 1);
        nextMail_ = next;
    }
    std::vector<int> requests() const override { return {6913, 4362, 6937, 6939, 6942, 6943, 6944, 6946, 6950}; }

    bool answer(Request& r) override {
        if (r.cmd == 4362) {
            std::cout << "devserver: GM command \"" << printable(readGmCommand(r.body)) << "\" ignored" << std::endl;
            return true;
        }
        if (r.cmd != 6913) return answerMail(r);
        const ChatSend s = readChatSend(r.body);
        Line line;
        line.channel = s.channel;
        line.from = server_.var("roleName", r.account);
        line.guid = "g-" + line.from;
        line.message = s.message;
        keep(line);
        r.connection.send(frameOf(line));
        std::cout << "devserver: chat line on channel " << s.channel << " (" << s.message.size() << " bytes)"
                  << std::endl;
        return true;
    }

    std::vector<Bytes> allData(const std::string&) override {
        std::vector<Bytes> frames;
        if (!active_) return frames;  // a scenario without the section pushes nothing
        frames.push_back(intFrame(6941, unread()));
        for (const Line& l : lines_) frames.push_back(frameOf(l));
        return frames;
    }

private:
    static long long nowSeconds() {
        return static_cast<long long>(std::floor(platform::RunClock::current().wallMs() / 1000));
    }
    std::int32_t unread() const {
        std::int32_t n = 0;
        for (const Mail& m : mails_) n += m.inbox && m.state == 0;
        return n;
    }
    Mail* find(std::int32_t id, bool inbox) {
        for (Mail& m : mails_)
            if (m.id == id && m.inbox == inbox) return &m;
        return nullptr;
    }
    Bytes listFrame(bool inbox) const {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        std::int32_t n = 0;
        for (const Mail& m : mails_) n += m.inbox == inbox;
        b.writeInt(n);
        for (const Mail& m : mails_) {
            if (m.inbox != inbox) continue;
            b.writeInt(m.id);
            b.writeInt(m.type);
            b.writeInt(m.state);
            b.writeString(m.title);
            b.writeString(m.name);
            b.writeUnsignedInt(m.sendTime);
            b.writeBoolean(m.silver > 0);
        }
        return buildFrame(inbox ? 6938 : 6940, b.bytes());
    }
    static Bytes detailFrame(const Mail& m) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(m.id);
        b.writeBoolean(m.inbox);
        b.writeInt(m.type);
        b.writeInt(m.state);
        b.writeString(m.name);
        b.writeString(m.title);
        b.writeString(m.content);
        b.writeUnsignedInt(m.sendTime);
        b.writeBoolean(m.silver > 0);
        b.writeInt(m.silver > 0 ? 1 : 0);
        if (m.silver > 0) {
            b.writeInt(-2);
            b.writeInt(m.silver);
        }
        return buildFrame(4925, b.bytes());
    }
    bool answerMail(Request& r) {
        switch (r.cmd) {
        case 6937: r.connection.send(listFrame(true)); break;
        case 6939: r.connection.send(listFrame(false)); break;
        case 6942: {
            const MailRef ref = readMailRef(6942, r.body);
            Mail* m = find(ref.id, ref.inbox);
            if (!m) return true;
            m->state = 1;
            r.connection.send(detailFrame(*m));
            r.connection.send(intFrame(6941, unread()));
            break;
        }
        case 6943: {
            Mail* m = find(readMailId(r.body), true);
            if (!m) return true;
            std::cout << "devserver: mail " << m->id << " attachments taken (" << m->silver << " silver)" << std::endl;
            m->silver = 0;
            r.connection.send(detailFrame(*m));
            break;
        }
        case 6944: {
            const MailSend s = readMailSend(r.body);
            const bool known = isPlayer(s.name);
            const bool ok = !s.name.empty() && !s.content.empty() && known;
            if (ok) {
                Mail m;
                m.id = nextMail_++;
                m.state = 1;
                m.title = s.title.empty() ? s.content.substr(0, std::min<std::size_t>(s.content.size(), 12)) : s.title;
                m.name = s.name;
                m.content = s.content;
                m.sendTime = static_cast<std::uint32_t>(nowSeconds());
                m.inbox = false;
                mails_.push_back(m);
            }
            // A name that is no player's: the server says why, then refuses.
            if (!known && !s.name.empty()) r.connection.send(buildFrame(kBox, warningBody(kNoSuchPlayer)));
            platform::ByteArray b;
            b.setEndian(platform::Endian::Little);
            b.writeBoolean(ok);
            r.connection.send(buildFrame(6945, b.bytes()));
            std::cout << "devserver: mail to \"" << printable(s.name) << "\" "
                      << (ok      ? "sent"
                          : known ? "refused"
                                  : "refused (no such player)")
                      << std::endl;
            break;
        }
        case 6946: {
            const MailRef ref = readMailRef(6946, r.body);
            std::erase_if(mails_, [&](const Mail& m) { return m.id == ref.id && m.inbox == ref.inbox; });
            platform::ByteArray b;
            b.setEndian(platform::Endian::Little);
            b.writeInt(ref.id);
            b.writeBoolean(ref.inbox);
            r.connection.send(buildFrame(6947, b.bytes()));
            break;
        }
        case 6950:
            std::erase_if(mails_, [](const Mail& m) { return m.inbox && m.state != 0 && m.silver == 0; });
            r.connection.send(buildFrame(6951, {}));
            break;
        default: return false;
        }
        return true;
    }
    // Whether a player of that name exists: a role of the accounts, or a
    // player the scenario's other sections name (friends, strangers,
    // applicants, other players' teams, the arena's ladder, the chat's and
    // the inbox's senders).
    bool isPlayer(const std::string& name) const {
        if (name.empty()) return false;
        if (server_.accounts().roleNamed(name) || name == server_.scenario().value("defaultRole", std::string()))
            return true;
        return players_.contains(name);
    }
    void collectPlayers(const platform::JsonValue& scenario) {
        const auto names = [this](const platform::JsonValue& list, const char* key) {
            if (!list.is_array()) return;
            for (const auto& e : list)
                if (e.is_object() && e.contains(key) && e[key].is_string()) players_.insert(e[key].get<std::string>());
        };
        const auto at = [](const platform::JsonValue& o, const char* key) {
            return o.is_object() && o.contains(key) ? o[key] : platform::JsonValue();
        };
        for (const char* list : {"friends", "strangers", "applications"})
            names(at(at(scenario, "friends"), list), "name");
        names(at(at(scenario, "playerView"), "players"), "name");
        names(at(at(scenario, "arena"), "ladder"), "name");
        names(at(at(scenario, "social"), "lines"), "from");
        names(at(at(scenario, "social"), "mails"), "name");
    }
    static std::int32_t number(const platform::JsonValue& o, const char* key) {
        if (!o.contains(key)) return 0;
        if (!o[key].is_number_integer())
            throw platform::FormatError(std::string("scenario: social.") + key + " is not a number");
        return whole<std::int32_t>(o[key]);
    }
    static std::string text(const platform::JsonValue& o, const char* key) {
        if (!o.contains(key)) return {};
        if (!o[key].is_string())
            throw platform::FormatError(std::string("scenario: a social line's ") + key + " is not a text");
        return o[key].get<std::string>();
    }
    void keep(const Line& line) {
        lines_.push_back(line);
        if (lines_.size() > kKeptLines) lines_.pop_front();
    }
    static Bytes intFrame(int cmd, std::int32_t v) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(v);
        return buildFrame(cmd, b.bytes());
    }
    Bytes frameOf(const Line& l) const {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(l.channel);
        b.writeString(l.guid);
        b.writeString(l.from);
        b.writeInt(0);     // sex
        b.writeInt(1001);  // appearance
        b.writeInt(20);    // level
        b.writeBoolean(true);
        b.writeString(l.message);
        b.writeString(chatTimeOf(nowSeconds()));
        return buildFrame(6914, b.bytes());
    }

    DevServer& server_;
    bool active_ = false;
    std::deque<Line> lines_;  // in arrival order
    std::vector<Mail> mails_;
    std::int32_t nextMail_ = 1;
    std::set<std::string> players_;  // the names of the scenario's other players
};

}  // namespace

std::unique_ptr<AnswerSet> makeSocialAnswers(DevServer& server) { return std::make_unique<SocialAnswerSet>(server); }

}  // namespace devserver
