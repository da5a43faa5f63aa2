// The stand-in's memory between runs: what each part saves reads back into a
// new stand-in as it was, passwords never in the clear; the state file is
// replaced whole and a damaged one is put aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "tests/support/TempDir.h"
#include "tools/devserver/AccountScenario.h"
#include "tools/devserver/CampaignAnswers.h"
#include "tools/devserver/GuideAnswers.h"
#include "tools/devserver/StandInState.h"
#include "tools/devserver/StoryAnswers.h"

namespace {

namespace fs = std::filesystem;
using devserver::Bytes;

const devserver::AccountApiKeys kKeys{"Kv8dQ3zT", "Iw5nR7xB", "vm272"};

// Puts a zero byte after each character, which is UTF-16LE for ASCII only; a seed with other
// characters would come out wrong.
Bytes utf16le(const std::string& ascii) {
    Bytes out;
    for (unsigned char c : ascii) out.insert(out.end(), {c, 0});
    return out;
}

// Keeps letters and digits and writes any other byte as % and two hex digits, so '+' becomes %2B.
// Base64 uses '+', '/' and '=', and a query string gives '+' and '=' a meaning of their own.
std::string percent(const std::string& s) {
    std::string out;
    // Taken as unsigned char because std::isalnum is undefined for negative values.
    for (unsigned char c : s) {
        if (std::isalnum(c)) {
            out += static_cast<char>(c);
        } else {
            // Room for '%', two digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The account API's "Data" value for an account text, as the client seals it.
std::string data(const std::string& account, const std::string& password) {
    const std::string text =
        platform::Json::dump(platform::JsonValue{{"Account", account}, {"Password", password}, {"PlatformID", "1"}});
    // SHA-256 gives the 32 bytes of an AES-256 key, and MD5 the 16 bytes of one AES block for the
    // start vector. Both hash the seed in its UTF-16LE form; hashing the plain ASCII bytes would
    // give another key.
    const Bytes key = platform::Crypto::sha256(utf16le(kKeys.keySeed));
    const Bytes iv = platform::Crypto::md5(utf16le(kKeys.ivSeed));
    return percent(
        platform::Crypto::base64Encode(platform::Crypto::aesCbcEncrypt(key, iv, platform::Crypto::bytesOf(text))));
}

// Makes one account call and returns its status code, "no answer" if the scenario does not take
// the call, or an empty string for a reply without a code.
std::string statusOf(devserver::AccountScenario& accounts, const std::string& call, const std::string& account,
                     const std::string& password) {
    // The two calls take different queries: only the login names a server and has an IP field,
    // left empty here.
    const std::string query = call == "CreateMember" ? "GameID=3&Data=" + data(account, password)
                                                     : "GameID=3&ServerNo=s3&Data=" + data(account, password) + "&IP=";
    const auto reply = accounts.http("GET", "/Vd_Api/VdApi/" + call + "?" + query, "");
    if (!reply) return "no answer";
    return platform::Json::parse(reply->body).value("StatusCode", "");
}

// sex 0 asks for the male figure (fighter 40001), 1 for the female (40002).
Bytes roleRequest(const std::string& name, int sex = 0) {
    platform::ByteArray b;
    b.writeInt(sex);
    b.writeInt(40001 + sex);
    b.writeString(name);
    return b.bytes();
}

Bytes ints(std::initializer_list<int> values) {
    platform::ByteArray b;
    for (int v : values) b.writeInt(v);
    return b.bytes();
}

// Two accounts are needed because the figure is saved with the role: one male and one female show
// that the value is really read back and not a default.
TEST(StandInState, AccountsAndRolesComeBackWithoutTheirPasswords) {
    devserver::AccountScenario before(kKeys, platform::JsonValue::object());
    ASSERT_EQ(statusOf(before, "CreateMember", "keeper01", "135790"), "0000");
    ASSERT_EQ(before.createRole("keeper01", roleRequest("林间客")).size(), 1u);
    ASSERT_EQ(statusOf(before, "CreateMember", "keeper04", "135790"), "0000");
    ASSERT_EQ(before.createRole("keeper04", roleRequest("青溪女", 1)).size(), 1u);
    const platform::JsonValue saved = before.save();
    EXPECT_EQ(platform::Json::dump(saved).find("135790"), std::string::npos) << "no password in the clear";

    devserver::AccountScenario after(kKeys, platform::JsonValue::object());
    // Asked before the restore, so that the 0000 after it can only come from the saved state.
    EXPECT_EQ(statusOf(after, "Login", "keeper01", "135790"), "1004") << "unknown before the state is read";
    after.restore(saved);
    EXPECT_EQ(statusOf(after, "Login", "keeper01", "135790"), "0000");
    EXPECT_EQ(statusOf(after, "Login", "keeper01", "246801"), "1003") << "a wrong password stays wrong";
    EXPECT_EQ(statusOf(after, "CreateMember", "keeper01", "135790"), "1003") << "still registered";
    EXPECT_EQ(after.roleOf("keeper01"), "林间客");
    EXPECT_EQ(after.figureOf("keeper01"), 1) << "the male figure, head 1";
    EXPECT_EQ(after.figureOf("keeper04"), 2) << "the female figure, head 2";
    // createRole sends one frame in either case; that the name was refused shows only in the empty
    // role below.
    EXPECT_EQ(after.createRole("keeper02", roleRequest("林间客")).size(), 1u);
    EXPECT_EQ(after.roleOf("keeper02"), "") << "the name stays taken";

    // A saved value of another shape is refused whole.
    for (const char* bad : {R"([])", R"({"keeper03": 5})", R"({"keeper03": {"salt": "", "hash": "",
                            "platform": "1", "role": ""}})",
                            R"({"keeper03": {"salt": "a"}})"}) {
        // The four values are an array, a number in place of an entry, an entry with empty salt
        // and hash, and one with fields left out. The object is new each time and is used after
        // the throw, to show that no part of the bad entry stayed behind.
        devserver::AccountScenario other(kKeys, platform::JsonValue::object());
        EXPECT_ANY_THROW(other.restore(platform::Json::parse(bad))) << bad;
        EXPECT_EQ(statusOf(other, "Login", "keeper03", "135790"), "1004") << bad;
    }
}

// A store purchase's order, its report and the gold it gave survive a
// restart: a report reaching a stand-in started again knows the order, and a
// credited order is not credited twice. A file of before the orders were kept
// has none.
TEST(StandInState, OrdersComeBackOrderedPaidAndCredited) {
    // Places an order as the client does and returns its number, or "refused " and the status
    // code, so a test can compare either outcome as one string.
    const auto createOrder = [](devserver::AccountScenario& accounts, const std::string& account) {
        // The key is the MD5 of the fields joined without separators between the two seeds. The
        // values and their order are fixed: account, platform, product, game, server, APK id, the
        // same values as in the query below.
        std::string key = platform::Crypto::md5Hex(kKeys.keySeed + account + "1" + "gold60" + "3" + "s3" + kKeys.apkId +
                                                   kKeys.ivSeed);
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto reply = accounts.http("POST",
                                         "/Vd_Api/VdApi/CreateOrder?Account=" + account +
                                             "&PlatformID=1&Product=gold60&GameID=3&ServerNo=s3&IP=&Key=" + key +
                                             "&APKID=" + kKeys.apkId,
                                         "");
        const auto doc = platform::Json::parse(reply->body);
        return doc.value("OrderNo", std::string("refused ") + doc.value("StatusCode", ""));
    };
    // Reports an order as paid. The fields go in the request's body here, while CreateOrder has
    // them in its query.
    const auto pay = [](devserver::AccountScenario& accounts, const std::string& order) {
        const auto reply =
            accounts.http("POST", "/Vd_Api/VdApi/GoToPay", "OrderNo=" + order + "&PayType=1&Contents=gold60&Sign=x");
        return platform::Json::parse(reply->body).value("StatusCode", "");
    };
    // Stands for a restart: accounts and orders are saved separately, turned into text, parsed and
    // restored into a new object, the accounts first.
    const auto restarted = [](const devserver::AccountScenario& from) {
        devserver::AccountScenario after(kKeys, platform::JsonValue::object());
        after.restore(platform::Json::parse(platform::Json::dump(from.save())));
        after.restoreOrders(platform::Json::parse(platform::Json::dump(from.saveOrders())));
        return after;
    };

    devserver::AccountScenario before(kKeys, platform::JsonValue::object());
    ASSERT_EQ(statusOf(before, "CreateMember", "keeper01", "135790"), "0000");
    const std::string first = createOrder(before, "keeper01");
    const std::string second = createOrder(before, "keeper01");
    ASSERT_EQ(first, "VO1");
    // From here the first order is paid and credited and the second only placed, so the save below
    // holds orders in different states.
    ASSERT_EQ(pay(before, first), "0000");
    before.credited(first);

    // Killed between the second order and its report.
    auto after = restarted(before);
    EXPECT_EQ(after.accountOfOrder(second), "keeper01");
    EXPECT_EQ(after.productOfOrder(second), "gold60");
    EXPECT_EQ(pay(after, first), "1003") << "a reported order stays reported";
    EXPECT_EQ(pay(after, second), "0000") << "the order is known after the restart";
    EXPECT_EQ(after.uncredited("keeper01"), std::vector<std::string>{second}) << "the first was credited already";
    // VO1 and VO2 were given before the restart, so the counter has to be saved along with the
    // orders.
    EXPECT_EQ(createOrder(after, "keeper01"), "VO3") << "no number is given twice";
    // paid() still lists an order after it was credited, in the order of the reports; uncredited()
    // is the one that leaves it out.
    ASSERT_EQ(after.paid().size(), 2u);
    EXPECT_EQ(after.paid()[0].first, first);

    // Killed between the report and the credit.
    auto again = restarted(after);
    EXPECT_EQ(again.uncredited("keeper01"), std::vector<std::string>{second});

    devserver::AccountScenario old(kKeys, platform::JsonValue::object());
    old.restoreOrders(platform::JsonValue::object());
    // The account was never registered, so this is a refusal about the account; the empty orders
    // themselves restore without a throw.
    EXPECT_EQ(createOrder(old, "nobody"), "refused 1003");
    EXPECT_TRUE(old.paid().empty());
    // An array, a list that is no list, an order with its other fields left out, and a next number
    // of 0, below the first number ever given, 1.
    for (const char* bad : {R"([])", R"({"list": 5})", R"({"list": [{"order": "VO1"}]})", R"({"next": 0})"}) {
        devserver::AccountScenario other(kKeys, platform::JsonValue::object());
        EXPECT_ANY_THROW(other.restoreOrders(platform::Json::parse(bad))) << bad;
    }
}

TEST(StandInState, ProgressComesBackAsItWas) {
    const auto scenario = platform::Json::parse(R"({"campaign": {"normal": {"1": [101, 102]}},
                                                   "stories": {"completed": [1]}})");
    devserver::GuideProgress guides;
    guides.roleCreated("keeper01");
    guides.answer("keeper01", 4437, Bytes{7, 0, 0, 0, 0, 0});
    guides.answer("keeper01", 4452, ints({12, 3}));
    devserver::StoryProgress stories;
    stories.useScenario(scenario);
    // Creating the role gives it a record of its own with no stories seen. An account without one,
    // like "somebody" below, falls back to the scenario's completed list, [1].
    stories.roleCreated("keeper01");
    stories.answer("keeper01", 4451, ints({3}));
    devserver::CampaignAnswers campaign(scenario);
    // Winning stage 101 is expected to leave it with 3 stars and to open 102, the next in the
    // scenario's list.
    campaign.answer("keeper01", 4849, ints({101}));

    devserver::GuideProgress guidesAfter;
    guidesAfter.restore(platform::Json::parse(platform::Json::dump(guides.save())));
    EXPECT_EQ(guidesAfter.guideInfo("keeper01"), guides.guideInfo("keeper01"));
    // Without this line the comparison above would also hold if both sides had kept nothing.
    EXPECT_NE(guidesAfter.guideInfo("keeper01"), guidesAfter.guideInfo("somebody")) << "the step was kept";

    devserver::StoryProgress storiesAfter;
    // The scenario is given again before the restore; the completed list that "somebody" is
    // answered from comes from there.
    storiesAfter.useScenario(scenario);
    storiesAfter.restore(platform::Json::parse(platform::Json::dump(stories.save())));
    EXPECT_TRUE(storiesAfter.completed("keeper01", 3));
    EXPECT_FALSE(storiesAfter.completed("keeper01", 1)) << "a new role had seen none of the scenario's";
    EXPECT_TRUE(storiesAfter.completed("somebody", 1));

    devserver::CampaignAnswers campaignAfter(scenario);
    campaignAfter.restore(platform::Json::parse(platform::Json::dump(campaign.save())));
    ASSERT_NE(campaignAfter.stage("keeper01", 101), nullptr);
    EXPECT_EQ(campaignAfter.stage("keeper01", 101)->star, 3);
    ASSERT_NE(campaignAfter.stage("keeper01", 102), nullptr);
    EXPECT_TRUE(campaignAfter.stage("keeper01", 102)->open);
}

// The campaign's day is kept with the attempts: a stand-in started again on
// the same day of the game keeps the attempts used, one started on a later
// day starts them again.
TEST(StandInState, TheDaysAttemptsComeBackOnTheSameDayOnly) {
    const auto scenario = platform::Json::parse(R"({"clock": {"zone": 8, "dailyReset": 5},
        "campaign": {"normal": {"1": [101]}, "limits": {"101": 5}}})");
    // The constant is 10:00 at UTC+8 and five hours less is 05:00, exactly the dailyReset of the
    // scenario, so the game's day begins at this moment.
    const double morning = 1772416800000.0 - 5 * 3600 * 1000.0;  // 2026-03-02 05:00 at UTC+8
    devserver::CampaignAnswers campaign(scenario);
    campaign.useClock([&] { return morning; });
    campaign.answer("keeper01", 4849, ints({101}));
    campaign.answer("keeper01", 4849, ints({101}));
    const std::string saved = platform::Json::dump(campaign.save());

    // 20 hours later it is 01:00 on the next date, still before the reset at 05:00, so the two
    // attempts stay. 24 hours later it is 05:00 again and a new day has begun, so they are back to
    // 0.
    for (const auto& [hoursLater, attempts] : {std::pair{20.0, 2}, std::pair{24.0, 0}}) {
        const double now = morning + hoursLater * 3600 * 1000;
        devserver::CampaignAnswers after(scenario);
        after.restore(platform::Json::parse(saved));
        // The clock comes after the restore, so the saved day has to be kept until there is a time
        // to compare it with.
        after.useClock([now] { return now; });
        after.answer("keeper01", 4847, {});
        ASSERT_NE(after.stage("keeper01", 101), nullptr);
        EXPECT_EQ(after.stage("keeper01", 101)->fighttimes, attempts) << hoursLater << " hours later";
        // Only the attempts belong to the day; the stars stay in both cases.
        EXPECT_EQ(after.stage("keeper01", 101)->star, 3);
    }
}

TEST(StandInState, TheFileIsReplacedWholeAndADamagedOneIsPutAside) {
    testing_support::TempDir dir("velmora-stand-in-state");
    const fs::path file = dir.path() / "run.standin.json";
    const auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    {
        // The block ends this object before the next one opens the same path, as between two runs.
        devserver::StandInState state(file);
        EXPECT_FALSE(state.load().has_value()) << "no file yet";
        state.save({{"accounts", {{"keeper01", 1}}}});
        state.save({{"accounts", {{"keeper01", 2}}}});
    }
    devserver::StandInState again(file);
    const auto doc = again.load();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ((*doc)["accounts"]["keeper01"], 2);
    // Counts the folder's entries; the state file has to be the only one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "no temporary file is left beside it";
    // Only the owner may read or write the file, whose accounts part holds salts and password
    // hashes.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // What a stand-in killed while saving left beside the file goes at the
    // next start; other files of the folder stay.
    dir.write(".run.standin.json.tmp0123456789ab", "{\"accounts\"");
    dir.write(".run.standin.json.tmpfedcba987654", "");
    dir.write(".other.json.tmp0123456789ab", "{}");
    {
        devserver::StandInState state(file);
        // The last complete save still loads; a leftover is dropped and never taken for newer
        // data.
        ASSERT_TRUE(state.load().has_value());
        EXPECT_FALSE(fs::exists(dir.path() / ".run.standin.json.tmp0123456789ab"));
        EXPECT_FALSE(fs::exists(dir.path() / ".run.standin.json.tmpfedcba987654"));
        EXPECT_TRUE(fs::exists(dir.path() / ".other.json.tmp0123456789ab"));
        fs::remove(dir.path() / ".other.json.tmp0123456789ab");
    }

    // A text cut off in the middle, valid JSON that is not an object, and an empty file are all
    // treated alike: load returns nothing and the file moves to the .bad name.
    for (const char* damaged : {R"({"accounts": {"keeper01")", R"([1, 2])", ""}) {
        dir.write("run.standin.json", damaged);
        devserver::StandInState state(file);
        EXPECT_FALSE(state.load().has_value()) << damaged;
        EXPECT_FALSE(fs::exists(file)) << damaged;
        // Each round finds its own text here, so a .bad file from the round before is replaced.
        EXPECT_EQ(read(dir.path() / "run.standin.json.bad"), damaged) << "kept beside it";
        // A failed load does not block saving. The file written here is the one the next round
        // damages.
        state.save({{"accounts", platform::JsonValue::object()}});
        EXPECT_TRUE(fs::exists(file)) << "the next change writes a new file";
    }
}

}  // namespace
