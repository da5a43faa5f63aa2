// The stand-in's answers of the bag: it keeps each role's bag (started from
// the scenario's section "roleBag", resources/devserver/features/roleBag.json)
// while it runs and answers
//   4412 item move     the move reply 4406, after checking that the named
//                      item lies at the from-place; a move out of the bag
//                      also sends the item-out push 4405
//   4462 buy slots     the whole bag 4401 with the new size (at most 272)
//   4465 sort          the whole bag 4401, its items in kind and id order
// and sends the bag (4401) after the all-data answer.
//
//   "roleBag": {"size": 40, "items": [{"kind": "equip", "pos": 0, ...}, ...]}
#include <algorithm>
#include <iostream>
#include <map>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/DevServer.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int MAX_BAG = 272;

struct Bag {
    int size = 0;
    std::vector<platform::JsonValue> items;  // item records, each with its "pos"
};

int posOf(const platform::JsonValue& item) { return item.contains("pos") ? item["pos"].get<int>() : -1; }
std::string guidOf(const platform::JsonValue& item) {
    return item.contains("guid") ? item["guid"].get<std::string>() : std::string();
}

class RoleBagAnswerSet : public AnswerSet {
public:
    explicit RoleBagAnswerSet(DevServer& server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("roleBag")) return;
        const auto& section = scenario["roleBag"];
        if (!section.is_object() || !section.contains("size") || !section["size"].is_number_integer())
            throw platform::FormatError("scenario: roleBag.size is not a number");
        start_.size = std::clamp(section["size"].get<int>(), 0, MAX_BAG);
        if (section.contains("items")) {
            if (!section["items"].is_array()) throw platform::FormatError("scenario: roleBag.items is not a list");
            for (const auto& item : section["items"]) {
                if (!item.is_object()) throw platform::FormatError("scenario: roleBag.items holds a non-record");
                start_.items.push_back(item);
            }
        }
        enabled_ = true;
    }
    std::string name() const override { return "roleBag"; }
    std::vector<int> requests() const override { return {4412, 4462, 4465}; }

    bool answer(Request& r) override {
        if (!enabled_) return false;
        Bag& bag = bagOf(r.account);
        BodyReader in(r.body);
        if (r.cmd == 4412) return move(r, bag, in);
        if (r.cmd == 4462) {
            in.i32();  // the kind, always 0
            const int slots = in.i32();
            if (slots <= 0) throw platform::FormatError("a bag purchase of " + std::to_string(slots) + " slots");
            bag.size = std::min(MAX_BAG, bag.size + slots);
            std::cout << "devserver: bag now " << bag.size << " slots" << std::endl;
        } else {
            std::stable_sort(bag.items.begin(), bag.items.end(), [](const auto& a, const auto& b) {
                const int ka = recordbuilder::kindOf(a), kb = recordbuilder::kindOf(b);
                if (ka != kb) return ka < kb;
                return a.value("id", 0) < b.value("id", 0);
            });
            for (std::size_t i = 0; i < bag.items.size(); ++i) bag.items[i]["pos"] = static_cast<int>(i);
            std::cout << "devserver: bag sorted" << std::endl;
        }
        r.connection.send(buildFrame(4401, wholeBag(bag)));
        return true;
    }

    std::vector<Bytes> allData(const std::string& account) override {
        if (!enabled_) return {};
        return {buildFrame(4401, wholeBag(bagOf(account)))};
    }

    void roleCreated(const std::string& account) override { bags_.erase(account); }

private:
    Bag& bagOf(const std::string& account) {
        auto it = bags_.find(account);
        if (it == bags_.end()) it = bags_.emplace(account, start_).first;
        return it->second;
    }

    static Bytes wholeBag(const Bag& bag) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(bag.size);
        b.writeInt(0);   // rows bought
        b.writeByte(0);  // no VIP rows
        b.writeInt(static_cast<std::int32_t>(bag.items.size()));
        for (const auto& item : bag.items) recordbuilder::writeItem(b, item);
        return b.bytes();
    }

    bool move(Request& r, Bag& bag, BodyReader& in) {
        const std::string guid = in.str();
        const int fType = in.i32(), fPos = in.i32(), toType = in.i32(), toReel = in.i32(), toPos = in.i32();
        auto at = [&bag](int pos) {
            return std::find_if(bag.items.begin(), bag.items.end(), [pos](const auto& i) { return posOf(i) == pos; });
        };
        auto from = fType == 0 ? at(fPos) : bag.items.end();
        if (fType == 0 && (from == bag.items.end() || guidOf(*from) != guid)) {
            // The client named a place that does not hold the item: nothing moves.
            std::cout << "devserver: bag move refused (" << guid << " is not at " << fPos << ")" << std::endl;
            sendMove(r, guid, fType, fPos, guid, fType, fPos);
            return true;
        }
        std::cout << "devserver: bag move " << guid << " " << fType << ":" << fPos << " -> " << toType << ":" << toReel
                  << ":" << toPos << std::endl;
        if (fType == 0 && toType == 0) {
            auto to = at(toPos);
            const std::string other = to == bag.items.end() ? std::string() : guidOf(*to);
            if (to != bag.items.end()) (*to)["pos"] = fPos;
            (*from)["pos"] = toPos;
            sendMove(r, other, 0, fPos, guid, 0, toPos);
            return true;
        }
        sendMove(r, std::string(), fType, fPos, guid, toType, toPos);
        if (fType == 0) {
            bag.items.erase(from);
            platform::ByteArray out;
            out.setEndian(platform::Endian::Little);
            out.writeInt(0);
            out.writeInt(fPos);
            r.connection.send(buildFrame(4405, out.bytes()));
        }
        return true;
    }

    static void sendMove(Request& r, const std::string& fGuid, int fType, int fPos, const std::string& tGuid, int tType,
                         int tPos) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeString(fGuid);
        b.writeInt(fType);
        b.writeInt(fPos);
        b.writeString(tGuid);
        b.writeInt(tType);
        b.writeInt(tPos);
        r.connection.send(buildFrame(4406, b.bytes()));
    }

    bool enabled_ = false;
    Bag start_;
    std::map<std::string, Bag> bags_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeRoleBagAnswers(DevServer& server) { return std::make_unique<RoleBagAnswerSet>(server); }

}  // namespace devserver
