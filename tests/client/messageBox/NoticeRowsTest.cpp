// Every box and warning the client raises and the stand-in sends has its row
// in the sample text table, resources/config/notice.xml: a missing row shows
// the stand-by text "无法获取信息=>id:…" to the player.
//
// The ids are found where they are written: the client's sources are scanned
// for the calls that raise a box (a number, or a named constant resolved in
// the sources), the constants named as boxes and warnings, the tables whose
// entries reach those calls (the account API's status reactions, the town's
// locked buildings), and the stand-in's scenario files for the box requests
// (4361), refused logins (4099) and refused fights it sends. An argument the
// scan cannot resolve must be one of the relays listed here, so a new way of
// raising a box is taught to this test instead of slipping past it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/Login/HttpRequest.h"
#include "platform/codec/Json.h"
#include "platform/xml/Xml.h"
#include "tests/support/TownEntriesOfTheBuild.h"

namespace {

namespace fs = std::filesystem;

enum class Section { Confirm, Warning, Announcement };

const char* nameOf(Section s) {
    switch (s) {
    case Section::Confirm: return "confirm";
    case Section::Warning: return "warning";
    case Section::Announcement: return "announcement";
    }
    return "?";
}

struct Use {
    Section section;
    int id;
    std::string where;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path source(const std::string& relative) { return fs::path(VELMORA_SOURCE_DIR) / relative; }

// The source files below `folder`, with their text.
std::vector<std::pair<std::string, std::string>> sourcesUnder(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(source(folder))) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        files.emplace_back(fs::relative(entry.path(), source("")).string(), readFile(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

int lineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// Calls `f` with each match of `re` that begins where `word` begins a word of
// `text` (the expression starts with the word); searching from the word only
// keeps the scan of every source quick.
template <class F>
void eachAt(const std::string& text, std::string_view word, const std::regex& re, F f) {
    auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        if (at > 0 && isName(text[at - 1])) continue;
        const auto begin = text.begin() + static_cast<long>(at);
        const auto end = text.begin() + static_cast<long>(std::min(text.size(), at + 400));
        std::match_results<std::string::const_iterator> m;
        if (std::regex_search(begin, end, m, re, std::regex_constants::match_continuous)) f(m, at);
    }
}

// The rows of each section of the table.
std::map<std::string, std::set<int>> tableRows() {
    auto doc = platform::XmlDocument::parse(readFile(source("resources/config/notice.xml")));
    std::map<std::string, std::set<int>> rows;
    for (platform::XmlNode row = doc->root().first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) continue;
        auto index = platform::xml::childText(row, "index");
        if (index) rows[std::string(row.name())].insert(std::stoi(std::string(*index)));
    }
    return rows;
}

// Integer constants of the sources, by name (a name defined twice keeps every value).
std::map<std::string, std::set<int>> constantsOf(const std::vector<std::pair<std::string, std::string>>& files) {
    static const std::regex def(R"(constexpr\s+(?:int|std::int32_t)\s+(\w+)\s*=\s*(\d+)\s*;)");
    std::map<std::string, std::set<int>> constants;
    for (const auto& [path, text] : files)
        eachAt(text, "constexpr", def, [&](const auto& m, std::size_t) { constants[m[1]].insert(std::stoi(m[2])); });
    return constants;
}

// Arguments that carry an id from elsewhere, and where those ids are checked.
const std::set<std::string>& relays() {
    static const std::set<std::string> names = {
        "id",                  // the helpers' own parameters (mathext, NetNotices)
        "boxId",               // NetManagerMediator's boxes: its BOX_ constants
        "warningId",           // the battle's skip warning: BattleHud::SKIP_WARNING
        "reaction.warning",    // the account API's status reactions: reactionOf, below
        "declaredEntry->box",  // the town's locked controls: the features' declared entries, below
        "msg.errcode",         // a refused game login: the stand-in's 4099 frames, below
        "msg.why",             // a refused guild raid fight: the stand-in's reasons (features/guildRaid.json)
    };
    return names;
}

class ClientUses {
public:
    ClientUses() {
        files_ = sourcesUnder("client");
        auto app = sourcesUnder("app");
        files_.insert(files_.end(), app.begin(), app.end());
        constants_ = constantsOf(files_);
    }

    std::vector<Use> uses;
    std::vector<std::string> unknown;

    void scan() {
        // The calls that raise a box or a warning, with their first argument.
        static const std::vector<std::pair<std::string, Section>> calls = {{"openMessageBox", Section::Confirm},
                                                                           {"openMessageShopBox", Section::Confirm},
                                                                           {"openWarning", Section::Warning},
                                                                           {"openSkipWarning", Section::Warning},
                                                                           {"refuseSkip", Section::Warning}};
        static const std::regex argument(R"(\w+\s*\(\s*([^,()]*?)\s*[,)])");
        // A notification sent to the service directly with an id.
        static const std::regex notify(
            R"(MessageBox(Open|WarnOpen|ShopOpen)\s*,\s*com::makeRecord\(\s*\{\s*\{\s*"id"\s*,\s*([^,}]*?)\s*\})");
        // Constants named as a box or a warning (the design's and ours).
        static const std::regex named(R"(constexpr\s+(?:int|std::int32_t)\s+(\w*(?:BOX|Box|WARNING|Warning)\w*)\s*=)");
        for (const auto& file : files_) {
            const std::string& path = file.first;
            const std::string& text = file.second;
            if (path.starts_with("client/messageBox/")) continue;  // the service itself receives ids
            auto where = [&](std::size_t at) { return path + ":" + std::to_string(lineOf(text, at)); };
            for (const auto& call : calls) {
                const std::string& fn = call.first;
                eachAt(text, fn, argument, [&](const auto& m, std::size_t at) {
                    const char next = text[at + fn.size()];
                    if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_')
                        take(call.second, m[1], where(at));
                });
            }
            eachAt(text, "MessageBox", notify, [&](const auto& m, std::size_t at) {
                take(m[1] == "WarnOpen" ? Section::Warning : Section::Confirm, m[2], where(at));
            });
            eachAt(text, "constexpr", named, [&](const auto& m, std::size_t at) {
                const std::string name = m[1];
                if (name.starts_with("TYPE_")) return;  // the kinds of a box request, not ids
                const bool warning = name.find("WARN") != std::string::npos || name.find("Warn") != std::string::npos;
                for (int id : constants_[name])
                    uses.push_back({warning ? Section::Warning : Section::Confirm, id, where(at) + " " + name});
            });
        }
    }

private:
    void take(Section s, const std::string& arg, const std::string& where) {
        static const std::regex number(R"(\d+)");
        static const std::regex declaration(R"((?:int|const|auto|std::)\b.*)");
        if (std::regex_match(arg, number)) {
            uses.push_back({s, std::stoi(arg), where});
            return;
        }
        if (arg.empty() || std::regex_match(arg, declaration)) return;  // a declaration or a definition
        // A named constant, written with or without its class.
        const std::string name = arg.substr(arg.rfind("::") == std::string::npos ? 0 : arg.rfind("::") + 2);
        if (auto c = constants_.find(name); c != constants_.end()) {
            for (int id : c->second) uses.push_back({s, id, where + " " + arg});
            return;
        }
        if (!relays().count(arg)) unknown.push_back(where + ": " + arg);
    }

    std::vector<std::pair<std::string, std::string>> files_;
    std::map<std::string, std::set<int>> constants_;
};

// What the stand-in's scenario files send: box requests by their type, refused
// logins and the reasons of refused fights.
void standInUses(const platform::JsonValue& v, const std::string& where, std::vector<Use>& uses) {
    if (v.is_array()) {
        for (const auto& e : v) standInUses(e, where, uses);
        return;
    }
    if (!v.is_object()) return;
    auto int32At = [](const platform::JsonValue& fields, std::size_t i) -> std::optional<int> {
        if (!fields.is_array() || fields.size() <= i || !fields[i].is_object() || !fields[i].contains("int32"))
            return std::nullopt;
        return fields[i]["int32"].get<int>();
    };
    if (v.contains("cmd") && v["cmd"].is_number_integer() && v.contains("fields")) {
        const int cmd = v["cmd"].get<int>();
        const auto& fields = v["fields"];
        if (cmd == 4361) {
            auto type = int32At(fields, 0);
            auto id = int32At(fields, 1);
            if (type && id && (*type == 1 || *type == 6 || *type == 8 || *type == 9))
                uses.push_back({*type == 1   ? Section::Warning
                                : *type == 6 ? Section::Confirm
                                             : Section::Announcement,
                                *id, where + " 4361"});
        }
        if (cmd == 4099 && fields.is_array() && !fields.empty() && fields[0].is_object() &&
            fields[0].value("bool", true) == false)
            if (auto code = int32At(fields, 1)) uses.push_back({Section::Warning, *code, where + " 4099"});
    }
    if (v.contains("refuse") && v["refuse"].is_number_integer() && v.contains("reason") &&
        v["reason"].is_number_integer())
        uses.push_back({Section::Warning, v["reason"].get<int>(), where + " refused fight"});
    for (const auto& [key, value] : v.items()) standInUses(value, where, uses);
}

std::string missing(const std::vector<Use>& uses, const std::map<std::string, std::set<int>>& rows) {
    std::string out;
    for (const Use& u : uses) {
        if (u.id == 0) continue;  // box 0 shows its first parameter as its text
        auto it = rows.find(nameOf(u.section));
        if (it == rows.end() || !it->second.count(u.id))
            out += std::string(nameOf(u.section)) + " " + std::to_string(u.id) + " (" + u.where + ")\n";
    }
    return out;
}

TEST(NoticeRows, EveryBoxAndWarningTheClientRaisesHasItsRow) {
    ClientUses client;
    client.scan();
    EXPECT_TRUE(client.unknown.empty()) << "arguments the scan cannot resolve (name the constant, or add the relay "
                                           "and check where its ids come from):\n"
                                        << ::testing::PrintToString(client.unknown);
    std::vector<Use> uses = client.uses;
    // The account API's status reactions.
    using Login::AccountCall;
    for (AccountCall call : {AccountCall::Login, AccountCall::CreateMemberForm, AccountCall::CreateMemberSocial,
                             AccountCall::PayLogin, AccountCall::CreateOrder, AccountCall::GoToPay})
        for (const char* code : {"0000", "1001", "1002", "1003", "1004", "1005", "1006", "9999"})
            if (int w = Login::reactionOf(call, code).warning)
                uses.push_back({Section::Warning, w, std::string("reactionOf status ") + code});
    // The town's locked buildings (box 0 is the stand-by text filled with the name).
    for (const client::TownEntry& e : testing_support::townEntriesOfTheBuild()->entries())
        if (e.box != 0) uses.push_back({Section::Confirm, e.box, "town " + std::string(e.control)});

    // The scan finds what it must: boxes raised with a number, with a constant
    // and through a relay's table.
    auto found = [&](Section s, int id) {
        return std::any_of(uses.begin(), uses.end(), [&](const Use& u) { return u.section == s && u.id == id; });
    };
    EXPECT_TRUE(found(Section::Warning, 250)) << "the sweep of a stage not yet won";
    EXPECT_TRUE(found(Section::Warning, 2304)) << "the battle's skip, through BattleHud::SKIP_WARNING";
    EXPECT_TRUE(found(Section::Confirm, 501)) << "the exit box, through a constant";
    EXPECT_TRUE(found(Section::Warning, 7612)) << "the account API's reactions";

    EXPECT_EQ(missing(uses, tableRows()), "") << "rows missing from resources/config/notice.xml";
}

TEST(NoticeRows, EveryBoxAndWarningTheStandInSendsHasItsRow) {
    std::vector<Use> uses;
    for (const auto& entry : fs::recursive_directory_iterator(source("resources/devserver"))) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        standInUses(platform::Json::parse(readFile(entry.path())), fs::relative(entry.path(), source("")).string(),
                    uses);
    }
    auto found = [&](Section s, int id) {
        return std::any_of(uses.begin(), uses.end(), [&](const Use& u) { return u.section == s && u.id == id; });
    };
    EXPECT_TRUE(found(Section::Warning, 7)) << "the refused fight of stage 103";
    EXPECT_TRUE(found(Section::Warning, 7611)) << "the refused login";
    EXPECT_EQ(missing(uses, tableRows()), "") << "rows missing from resources/config/notice.xml";
}

}  // namespace
