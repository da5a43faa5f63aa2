/*
 * Checks how Settings stacks a base JSON file, a stored preferences file and command line
 * overrides, and how its values are then read and printed. The loading tests write their files
 * into a temporary directory, run loadLayers or a single merge, and compare the getters' answers
 * with the layer that should have won. Where stored preferences are ignored or unusable, a
 * LogCapture set up before the load shows the warning. The remaining tests parse JSON in place to
 * exercise the typed getters and the masking in describe, and the last one loads the settings file
 * from the source tree.
 */
#include "platform/settings/Settings.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Error.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(Settings, LayersOverrideKeyByKeyInOrder) {
    const testing_support::TempDir dir("velmora-settings");
    const fs::path base = dir.write("base.json", R"({"server": {"gameHost": "127.0.0.1", "gamePort": 9101,
        "serverName": "s1"}, "app": {"debug": false}, "window": {"width": 960, "height": 640}})");
    // The directory has to exist first: an ofstream does not create it and would fail silently,
    // leaving the test without a storage layer.
    fs::create_directory(dir.path() / "storage");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadLayers reads it.
    std::ofstream(dir.path() / "storage" / "settings.json") << R"({"window": {"width": 1280}, "extra": [1, 2]})";

    Settings s;
    // The last argument lists the top-level sections that storage may set; "extra" is accepted
    // although the base has no such section. The right side of an override is taken as JSON where
    // it parses, so true becomes a bool and "quoted" loses its quotes, while some text does not
    // parse and stays a plain string.
    s.loadLayers(base, dir.path() / "storage",
                 {"server.serverName=s9", "app.debug=true", "new.nested.key=\"quoted\"", "plain=some text"},
                 {"window", "extra"});
    EXPECT_EQ(s.getString("server.gameHost"), "127.0.0.1");  // base only
    EXPECT_EQ(s.getInt("window.width"), 1280);               // storage wins over base
    EXPECT_EQ(s.getInt("window.height"), 640);               // key by key
    EXPECT_EQ(s.getString("server.serverName"), "s9");       // command line wins
    EXPECT_TRUE(s.getBool("app.debug"));
    EXPECT_EQ(s.getString("new.nested.key"), "quoted");
    EXPECT_EQ(s.getString("plain"), "some text");
    ASSERT_NE(s.find("extra"), nullptr);
    EXPECT_EQ(s.find("extra")->size(), 2u);

    // Without a storage file, the base stands.
    Settings only;
    only.loadLayers(base, dir.path() / "missing", {}, {"window"});
    EXPECT_EQ(only.getInt("window.width"), 960);
}

TEST(Settings, StorageCannotChangeTheUpdateKeyOrAnyAddress) {
    const testing_support::TempDir dir("velmora-settings");
    const fs::path base = dir.write("base.json", R"({"web": {"updateBaseUrl": "https://updates.example/v/"},
        "update": {"signingPublicKey": "", "signingPublicKeyFile": "update-signing.pub"},
        "server": {"gamePort": 9101}, "window": {"width": 960}})");
    fs::create_directory(dir.path() / "storage");
    std::ofstream(dir.path() / "storage" / "settings.json")
        << R"({"update": {"signingPublicKey": "T3RoZXIga2V5IG9mIGFuIGF0dGFja2VyIDMyIGJ5dGVz"},
              "web": {"updateBaseUrl": "http://evil.example/v/"}, "server": {"gamePort": 1},
              "window": {"width": 1280}})";

    testing_support::LogCapture log;
    Settings s;
    // Only "window" is open to storage here. The port therefore starts at 9101 from the base, the
    // stored 1 is dropped, and the override makes it 9200; the list of sections does not limit the
    // command line.
    s.loadLayers(base, dir.path() / "storage", {"server.gamePort=9200"}, {"window"});
    EXPECT_EQ(s.getString("update.signingPublicKey"), "");
    EXPECT_EQ(s.getString("update.signingPublicKeyFile"), "update-signing.pub");
    EXPECT_EQ(s.getString("web.updateBaseUrl"), "https://updates.example/v/");
    EXPECT_EQ(s.getInt("server.gamePort"), 9200);  // the command line still decides
    EXPECT_EQ(s.getInt("window.width"), 1280);     // a player preference is kept
    // One warning is looked for per refused section, with the section name in quotes as part of
    // the searched text.
    for (const char* section : {"\"update\"", "\"web\"", "\"server\""}) {
        EXPECT_TRUE(log.has(section, LogLevel::Warning)) << section;
    }
    EXPECT_FALSE(log.mentions("T3RoZXIga2V5"));  // the ignored value is not logged
}

// A stored preferences file that cannot be used does not stop the start: the
// run goes on without it, the file is kept aside, and one warning says where
// it stops parsing without quoting it.
TEST(Settings, ADamagedStorageFileIsPutAsideAndTheRunStartsOnTheDefaults) {
    const testing_support::TempDir dir("velmora-settings");
    const fs::path base = dir.write("base.json", R"({"window": {"width": 960, "height": 640}})");
    const fs::path storage = dir.path() / "storage";
    fs::create_directory(storage);
    struct Case {
        const char* text;
        const char* place;  // what the warning says of where it stops
    };
    // The cases stop in different ways: a colon missing on the second line, text cut off on the
    // first, valid JSON whose root is an array, and an empty file. The number 7777 is a marker
    // that must not turn up in the warning.
    const Case cases[] = {
        {"{\"window\": {\"width\": 1280,\n  \"height\" 7777}}", "line 2, column"},
        {"{\"window\": {\"width\": 1280", "line 1, column"},
        {"[1280, 7777]", "not a JSON object"},
        {"", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::ofstream(storage / "settings.json", std::ios::trunc) << c.text;
        // A fresh capture in each round keeps the count of exactly one warning below from
        // including earlier cases.
        testing_support::LogCapture log;
        Settings s;
        ASSERT_NO_THROW(s.loadLayers(base, storage, {"window.height=700"}, {"window"})) << c.text;
        // In the first two cases the width 1280 comes before the error, so 960 shows that nothing
        // is taken from a file that fails part way.
        EXPECT_EQ(s.getInt("window.width"), 960) << c.text;
        EXPECT_EQ(s.getInt("window.height"), 700) << "the command line still applies";
        EXPECT_FALSE(fs::exists(storage / "settings.json")) << c.text;
        // The .bad file of the previous round is still there, so a match with this round's text
        // also proves that putting a file aside replaces an older one. Binary mode keeps the
        // comparison byte for byte.
        std::ifstream aside(storage / "settings.json.bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), c.text)
            << "kept beside it";
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        const std::string& line = log.lines().front().text;
        EXPECT_EQ(log.lines().front().level, LogLevel::Warning);
        EXPECT_NE(line.find((storage / "settings.json").string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.place), std::string::npos) << line;
        EXPECT_NE(line.find("settings.json.bad"), std::string::npos) << line;
        EXPECT_EQ(line.find("7777"), std::string::npos) << "the file is not quoted: " << line;
    }
}

// The stored preferences are read as the storage reads its files: a link in
// the file's place is not followed (the file it points at may be anyone's),
// and a FIFO does not block the start; either is put aside with a warning.
TEST(Settings, AStorageFileThatIsALinkOrAFifoIsNotReadAndDoesNotBlock) {
    const testing_support::TempDir dir("velmora-settings");
    const fs::path base = dir.write("base.json", R"({"window": {"width": 960}})");
    const fs::path storage = dir.path() / "storage";
    fs::create_directory(storage);
    // The link's target is valid and would give a width of 1280, so reading 960 below proves the
    // link was not followed.
    const fs::path elsewhere = dir.write("elsewhere.json", R"({"window": {"width": 1280}})");
    const fs::path file = storage / "settings.json";
    for (const char* kind : {"link", "fifo"}) {
        SCOPED_TRACE(kind);
        // For a link, remove deletes the link itself and not its target.
        fs::remove(file);
        fs::remove(storage / "settings.json.bad");
        if (std::string(kind) == "link")
            fs::create_symlink(elsewhere, file);
        else
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        // The direct read reports the problem by throwing, whereas loadLayers turns it into a
        // warning. The read must also leave the file where it is, or loadLayers would find nothing
        // to warn about. Opening a FIFO for reading normally waits for a writer, and there is none
        // here, so a blocking open would hang the test.
        EXPECT_THROW(Settings::readStorageFile(storage), IoError);
        testing_support::LogCapture log;
        Settings s;
        ASSERT_NO_THROW(s.loadLayers(base, storage, {}, {"window"}));
        EXPECT_EQ(s.getInt("window.width"), 960);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().level, LogLevel::Warning);
        EXPECT_NE(log.lines().front().text.find(file.string()), std::string::npos) << log.lines().front().text;
        // symlink_status looks at the entry itself; a plain exists would follow the link and
        // answer for its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "put aside";
    }
    // A missing directory is no error, unlike a link or FIFO: it reads as an empty object.
    EXPECT_EQ(Settings::readStorageFile(dir.path() / "missing"), JsonValue::object());
}

TEST(Settings, TypedGettersGiveDefaultsForAbsentKeysAndRefuseWrongTypes) {
    Settings s(Json::parse(R"({"a": {"n": 5, "f": 2.5, "whole": 3.0, "t": "x", "b": true, "list": ["p", "q"],
        "nul": null}})"));
    EXPECT_EQ(s.getInt("a.n"), 5);
    // A number written as 3.0 has no fraction and passes as an integer, while 2.5 is refused
    // below.
    EXPECT_EQ(s.getInt("a.whole"), 3);
    EXPECT_DOUBLE_EQ(s.getDouble("a.f"), 2.5);
    EXPECT_DOUBLE_EQ(s.getDouble("a.n"), 5.0);
    EXPECT_EQ(s.getString("a.t"), "x");
    EXPECT_TRUE(s.getBool("a.b"));
    EXPECT_EQ(s.getStringList("a.list"), (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(s.getInt("a.missing", 7), 7);
    EXPECT_EQ(s.getString("nothing.at.all", "d"), "d");
    // An explicit null counts as absent, so the default is returned instead of a FormatError.
    EXPECT_EQ(s.getInt("a.nul", 4), 4);
    EXPECT_EQ(s.getInt("a.n.deeper", 1), 1);  // below a number: absent
    EXPECT_THROW(s.getInt("a.t"), FormatError);
    EXPECT_THROW(s.getInt("a.f"), FormatError);
    // These are whole numbers, so a check for a fraction alone would let them through. The last is
    // 2^64 - 1, above the signed 64-bit maximum of 2^63 - 1. Converting an out-of-range double to
    // an integer is undefined in C++, so the range must be tested before the conversion.
    for (const char* huge : {"1e30", "-1e300", "18446744073709551615"}) {
        Settings h(Json::parse(std::string(R"({"n": )") + huge + "}"));
        EXPECT_THROW(h.getInt("n"), FormatError) << huge;
    }
    EXPECT_THROW(s.getString("a.n"), FormatError);
    EXPECT_THROW(s.getBool("a.t"), FormatError);
    EXPECT_THROW(s.getStringList("a.t"), FormatError);
    // The throw is already asserted above; this repeat looks at the message, which must name the
    // key.
    try {
        s.getInt("a.t");
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("a.t"), std::string::npos);
    }
}

TEST(Settings, BadFilesAndOverridesAreRejectedCleanly) {
    const testing_support::TempDir dir("velmora-settings");
    Settings s;
    EXPECT_THROW(s.mergeFile(dir.path() / "absent.json", true), IoError);
    // The second argument says whether the file is required; with false, an absent file is
    // skipped.
    EXPECT_NO_THROW(s.mergeFile(dir.path() / "absent.json", false));
    EXPECT_THROW(s.mergeFile(dir.write("broken.json", "{\"a\": "), true), FormatError);
    // A file that does not parse is placed by line and column; its text is not quoted.
    try {
        // The error is on the second line, where a second string follows the value without a
        // comma.
        s.mergeFile(dir.write("leaky.json", "{\"login\": {\n  \"tokenSalt\": \"0123456789abcdef\" \"x\"}}"), true);
        ADD_FAILURE() << "a malformed file was accepted";
    } catch (const FormatError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("leaky.json"), std::string::npos) << what;
        EXPECT_NE(what.find("line 2, column"), std::string::npos) << what;
        EXPECT_EQ(what.find("0123"), std::string::npos) << what;
    }
    // This parses as JSON, but the root of a settings file must be an object.
    EXPECT_THROW(s.mergeFile(dir.write("array.json", "[1, 2]"), true), FormatError);
    EXPECT_THROW(s.applyOverride("no-equals-sign"), FormatError);
    // An empty key is refused, and so is an empty part between two dots, as in the next check.
    EXPECT_THROW(s.applyOverride("=1"), FormatError);
    EXPECT_THROW(s.applyOverride("a..b=1"), FormatError);
    // A value below a key that held a non-object replaces it.
    s.applyOverride("x=1");
    s.applyOverride("x.y=2");
    EXPECT_EQ(s.getInt("x.y"), 2);
}

TEST(Settings, DescribeMasksSecretsButShowsTheRest) {
    Settings s(Json::parse(R"({"server": {"serverListKey": "vlmr", "gamePort": 9101},
        "login": {"tokenSalt": "0123456789abcdef", "Password": "pw", "emptyKey": ""},
        "accountApi": {"keySeed": "Kv8dQ3zT", "ivSeed": "Iw5nR7xB"}, "x": {"apiSecret": 42}})"));
    const std::string text = s.describe();
    // Together these show that the name match ignores case ("Password") and that a number under a
    // secret name is masked as well (42). "pw" is searched with its quotes because two bare
    // letters could match by chance.
    for (const char* secret : {"vlmr", "0123456789abcdef", "\"pw\"", "Kv8dQ3zT", "Iw5nR7xB", "42"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(text.find("9101"), std::string::npos);
    EXPECT_NE(text.find("serverListKey"), std::string::npos);
    EXPECT_NE(text.find("********"), std::string::npos);
    EXPECT_EQ(s.getString("server.serverListKey"), "vlmr");  // the values themselves stay
}

TEST(Settings, DescribeMasksAccountNamesAndHardwareAddressesAlsoInLists) {
    Settings s(Json::parse(R"({"login": {"testAccount": "velmora1"},
        "web": {"accountApiBaseUrl": "http://127.0.0.1:9180"},
        "device": {"networkInterfaces": [{"name": "eth0", "hardwareAddress": "02:42:ac:11:00:02"}]},
        "extra": [[{"apiToken": "t0ken"}]], "billing": {"publicKey": ["k1part", {"n": "k2part"}],
        "signingKeys": {"current": "k3part"}}})"));
    const std::string text = s.describe();
    // A list or record under a secret name is hidden whole.
    for (const char* secret : {"velmora1", "02:42:ac:11:00:02", "t0ken", "k1part", "k2part", "k3part", "current"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(text.find("http://127.0.0.1:9180"), std::string::npos);
    // The interface name stays visible beside its masked address: a list under an ordinary name is
    // masked entry by entry.
    EXPECT_NE(text.find("eth0"), std::string::npos);
    EXPECT_EQ(s.getString("login.testAccount"), "velmora1");
}

TEST(Settings, TheBundledFileHoldsEveryDeploymentValue) {
    const char* source = VELMORA_SOURCE_DIR;
    Settings s;
    s.mergeFile(fs::path(source) / "resources" / "settings" / "settings.json", true);
    for (const char* key : {"server.gameHost", "server.serverListHost", "server.serverListKey", "web.logBaseUrl",
                            "web.accountApiBaseUrl", "web.updateBaseUrl", "login.testAccount", "login.tokenSalt",
                            "accountApi.keySeed", "accountApi.ivSeed", "accountApi.apkId"}) {
        EXPECT_FALSE(s.getString(key).empty()) << key;
    }
    EXPECT_GT(s.getInt("server.gamePort"), 0);
    EXPECT_GT(s.getInt("server.serverListPort"), 0);
    // Only the presence of the two public keys is checked, not that they hold text.
    EXPECT_TRUE(s.has("billing.publicKey"));
    EXPECT_TRUE(s.has("update.signingPublicKey"));
    // The default is true, so a missing key fails the check just as a stored true would.
    EXPECT_FALSE(s.getBool("app.debug", true));
    // Sizes the peers expect.
    EXPECT_EQ(s.getString("login.tokenSalt").size(), 16u);
    EXPECT_EQ(s.getString("login.testAccount").size(), 8u);
    EXPECT_EQ(s.getString("server.serverListKey").size(), 4u);
    EXPECT_EQ(s.getString("accountApi.keySeed").size(), 8u);
    EXPECT_EQ(s.getString("accountApi.ivSeed").size(), 8u);
    // This is an ends-with test: the last match must start exactly one suffix length before the
    // end. The suffix has 22 characters, so in an address of 50 it must start at 28.
    EXPECT_EQ(s.getString("web.updateBaseUrl").rfind("/version/velmora/v272/"),
              s.getString("web.updateBaseUrl").size() - std::string("/version/velmora/v272/").size());
    // Only loopback addresses in the sample.
    for (const char* key : {"server.gameHost", "server.serverListHost"}) EXPECT_EQ(s.getString(key), "127.0.0.1");
}

}  // namespace
}  // namespace platform
