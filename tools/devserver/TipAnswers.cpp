#include "tools/devserver/TipAnswers.h"

#include <algorithm>
#include <iostream>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/LifeSoulAnswers.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"

namespace devserver {

namespace {

// Guid lists: int32 count (at least one), then the strings.
std::string firstOfList(BodyReader& r) {
    const std::int32_t n = r.i32();
    if (n < 1) throw platform::FormatError("an item list of " + std::to_string(n) + " entries");
    std::string first;
    for (std::int32_t i = 0; i < n; ++i) {
        std::string guid = r.str();
        if (i == 0) first = std::move(guid);
    }
    return first;
}

void expectEnd(const BodyReader& r, int cmd) {
    if (!r.done()) throw platform::FormatError("request " + std::to_string(cmd) + " has bytes after its fields");
}

}  // namespace

std::optional<std::string> tipRequestSubject(int cmd, const Bytes& body) {
    BodyReader r(body);
    std::string subject;
    switch (cmd) {
    case 4407:
    case 5200:
    case 5201:
    case 4105: subject = r.str(); break;
    case 4408: subject = firstOfList(r); break;
    case 5331: {
        subject = firstOfList(r);
        if (body.empty()) throw platform::FormatError("a soul sale without its bag flag");
        // The flag byte is the last byte of the body.
        const std::uint8_t flag = body.back();
        if (flag > 1) throw platform::FormatError("a soul sale flag of " + std::to_string(flag));
        return subject;
    }
    case 5179: subject = std::to_string(r.i32()); break;
    default: return std::nullopt;
    }
    expectEnd(r, cmd);
    return subject;
}

std::optional<std::vector<Bytes>> answerTipRequest(const platform::JsonValue& scenario, int cmd, const Bytes& body,
                                                   const std::function<std::string(std::string_view)>& vars) {
    auto subject = tipRequestSubject(cmd, body);
    if (!subject) return std::nullopt;
    if (!scenario.contains("tips")) return std::nullopt;
    const auto& tips = scenario["tips"];
    const std::string key = std::to_string(cmd);
    if (!tips.is_object() || !tips.contains(key)) return std::nullopt;
    const auto& entry = tips[key];
    bool refused = false;
    if (entry.contains("refuse")) {
        for (const auto& r : entry["refuse"])
            if (r.is_string() && r.get<std::string>() == *subject) refused = true;
    }
    const char* which = refused ? "refused" : "ok";
    std::vector<Bytes> frames;
    if (!entry.contains(which)) return frames;
    const auto& list = entry[which];
    if (!list.is_array()) throw platform::FormatError("tips entry " + key + "." + which + " is not a list of frames");
    auto withSubject = [&](std::string_view name) { return name == "subject" ? *subject : vars(name); };
    for (const auto& f : list) {
        const int out = whole<std::int32_t>(f.at("cmd"), "cmd");
        frames.push_back(
            buildFrame(out, buildBody(f.contains("fields") ? f["fields"] : platform::JsonValue::array(), withSubject)));
    }
    return frames;
}

}  // namespace devserver

// ------------------------------------------------------------------ the answer set

namespace devserver {

namespace {

class TipAnswerSet : public AnswerSet {
public:
    explicit TipAnswerSet(DevServer& server) : server_(server) {}
    std::string name() const override { return "tips"; }
    std::vector<int> requests() const override { return {4407, 4408, 5179, 5200, 5201, 5331, 4105}; }
    bool answer(Request& r) override {
        // A sale of souls the life souls keep is theirs to answer.
        if (r.cmd == 5331 && sellLifeSoul(server_, r)) return true;
        if (r.cmd == 4408 && sellFromTheBag(r)) return true;
        auto frames =
            answerTipRequest(server_.scenario(), r.cmd, r.body, [this](std::string_view n) { return server_.var(n); });
        if (!frames) return false;
        for (auto& frame : *frames) r.connection.send(std::move(frame));
        return true;
    }

private:
    // A sale of items the kept bag holds takes them out of it, each with its
    // item-out push (4405), as the game server does; a sale the scenario
    // refuses, or of items the bag does not hold, gets the scenario's frames.
    bool sellFromTheBag(Request& r) {
        auto* records = server_.answers<RoleBagRecords>();
        if (!records) return false;
        BodyReader in(r.body);
        const std::int32_t n = in.i32();
        if (n < 1) return false;
        std::vector<std::string> guids;
        for (std::int32_t i = 0; i < n; ++i) guids.push_back(in.str());
        if (!in.done()) return false;
        const auto& tips = server_.scenario().contains("tips") ? server_.scenario()["tips"] : platform::JsonValue();
        if (tips.is_object() && tips.contains("4408") && tips["4408"].contains("refuse"))
            for (const auto& refused : tips["4408"]["refuse"])
                if (refused.is_string() && refused.get<std::string>() == guids.front()) return false;
        auto& items = records->bagItems(r.account);
        auto held = [&items](const std::string& guid) {
            return std::find_if(items.begin(), items.end(), [&guid](const platform::JsonValue& item) {
                return item.contains("guid") && item["guid"].get<std::string>() == guid;
            });
        };
        if (std::any_of(guids.begin(), guids.end(), [&](const std::string& g) { return held(g) == items.end(); }))
            return false;
        // The sale pays the item's price a unit in its price currency (a price
        // type n is the resource -n), as its tip shows it; a record without
        // them sells for nothing. Every record is read before any leaves the
        // bag: one whose figures are no whole numbers within int refuses the
        // whole sale (FormatError) and changes nothing.
        struct Sale {
            std::string guid;
            std::int32_t pos = -1;
            std::int64_t paid = 0, type = 0;
        };
        std::vector<Sale> sales;
        for (const auto& guid : guids) {
            const auto& item = *held(guid);
            const std::int64_t price = valueOr<std::int32_t>(item, "price", 0);
            const std::int64_t stack = std::max<std::int64_t>(1, valueOr<std::int32_t>(item, "stack", 0));
            const std::int64_t type = valueOr<std::int32_t>(item, "priceType", 0);
            sales.push_back(
                {guid, valueOr<std::int32_t>(item, "pos", -1), price > 0 && type > 0 ? price * stack : 0, type});
        }
        auto* roles = server_.answers<RoleAnswerSet>();
        for (const Sale& sale : sales) {
            const auto it = held(sale.guid);
            if (it == items.end()) continue;  // named twice: sold once
            items.erase(it);
            if (sale.paid > 0 && roles) roles->earn(r.account, static_cast<int>(-sale.type), sale.paid);
            std::cout << "devserver: bag sold " << printable(sale.guid) << " from " << sale.pos << " for " << sale.paid
                      << std::endl;
            platform::ByteArray out;
            out.setEndian(platform::Endian::Little);
            out.writeInt(0);
            out.writeInt(sale.pos);
            r.connection.send(buildFrame(4405, out.bytes()));
        }
        if (roles) roles->pushValues(r.connection, r.account);
        return true;
    }

    DevServer& server_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeTipAnswers(DevServer& server) { return std::make_unique<TipAnswerSet>(server); }

}  // namespace devserver
