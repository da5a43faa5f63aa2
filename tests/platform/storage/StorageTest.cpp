/*
 * Exercises Storage on a real disk: which paths it accepts, how it replaces, lists, moves and
 * removes files, and what modes it leaves on them. Tests work through a Storage at the fixture's
 * root_ and then inspect the result with plain filesystem calls, so a mistake in Storage cannot
 * hide itself. Files placed in base_, beside the root, act as witnesses that nothing outside was
 * changed. Two tests change state of the whole process, the umask and the environment, and put it
 * back before they end.
 */
#include "platform/storage/Storage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "tests/platform/storage/StorageFixture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::StorageTest;

// Reads around Storage and, unlike it, follows links. A file that cannot be opened gives an empty
// string, so comparing with a non-empty text also proves that the file is there.
std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(StorageTest, ValidatesRelativePaths) {
    // Dots matter only when they make up a whole component, so ".hidden" and "a..b" pass.
    for (const char* ok :
         {"a", "a/b.txt", "resource/ui/dialog/x", "resource\\ui\\x.png", "金币.txt", ".hidden", "a..b"}) {
        EXPECT_TRUE(Storage::isValidPath(ok)) << ok;
    }
    // Backslashes separate components here too, so "a\\..\\b" is refused just like "a/../b". Empty
    // components ("a//b", "a/") and drive prefixes, even without a slash after them ("d:file"),
    // are refused as well.
    for (const char* bad : {"", "/etc/passwd", "\\abs", "..", "../x", "a/../b", "a\\..\\b", "a//b", "a/", "./a",
                            "a/./b", "C:/x", "c:", "d:file"}) {
        EXPECT_FALSE(Storage::isValidPath(bad)) << bad;
        EXPECT_THROW(Storage::validate(bad), FormatError) << bad;
    }
    // The length is given because a view made from the bare literal would end at the zero byte and
    // test the valid path "a".
    EXPECT_FALSE(Storage::isValidPath(std::string_view("a\0b", 3)));
}

TEST_F(StorageTest, EveryOperationRefusesBadPathsBeforeTouchingTheDisk) {
    Storage storage(root_);
    const std::vector<std::pair<const char*, std::function<void(const char*)>>> ops = {
        {"write", [&](const char* p) { storage.writeText(p, "x"); }},
        {"writeStaged", [&](const char* p) { storage.writeStaged(p, {}); }},
        {"read", [&](const char* p) { storage.read(p); }},
        {"tryRead", [&](const char* p) { storage.tryRead(p); }},
        {"exists", [&](const char* p) { storage.exists(p); }},
        {"mkdirs", [&](const char* p) { storage.mkdirs(p); }},
        {"remove", [&](const char* p) { storage.remove(p); }},
        {"list", [&](const char* p) { storage.list(p); }},
        {"resolve", [&](const char* p) { storage.resolve(p); }},
    };
    // Both "../outside.txt" and "a/../../outside.txt", taken from root_, would land on this file,
    // so a path that slipped through to write or remove would change it.
    std::ofstream(base_ / "outside.txt") << "keep";
    for (const auto& [name, op] : ops) {
        for (const char* bad : {"../outside.txt", "/tmp/x", "a/../../outside.txt"}) {
            EXPECT_THROW(op(bad), FormatError) << name << " " << bad;
        }
    }
    EXPECT_EQ(fileText(base_ / "outside.txt"), "keep");
    // Neither constructing a Storage nor a refused write or mkdirs may create the root.
    EXPECT_FALSE(fs::exists(root_));
}

TEST_F(StorageTest, WritesReadBackAndReplaceWholeFiles) {
    Storage storage(root_);
    storage.writeText("resource/ui/dialog/a.bin", "a much longer first value");
    EXPECT_TRUE(storage.isFile("resource/ui/dialog/a.bin"));
    EXPECT_TRUE(storage.isDirectory("resource/ui"));
    storage.writeText("resource\\ui\\dialog\\a.bin", "short");  // backslashes name the same file
    EXPECT_EQ(storage.read("resource/ui/dialog/a.bin").toString(), "short");

    ByteArray b;
    b.writeInt(-1);
    b.writeString("金币");
    storage.write("x.dat", b);
    const ByteArray back = storage.read("x.dat");
    EXPECT_EQ(back, b);
    // The caller can decode from the first byte without rewinding.
    EXPECT_EQ(back.position(), 0u);

    // An empty file is a valid file: it reads back with length 0 instead of failing like a missing
    // one.
    storage.write("empty", std::span<const std::uint8_t>());
    EXPECT_EQ(storage.read("empty").length(), 0u);

    // A staged file (its folder's entry left unflushed) replaces and reads
    // back the same way.
    storage.writeStaged("resource/ui/dialog/a.bin", b.span());
    EXPECT_EQ(storage.read("resource/ui/dialog/a.bin"), b);

    // No temporary file is left behind.
    EXPECT_EQ(storage.list("resource/ui/dialog"), std::vector<std::string>{"a.bin"});
}

// The file is replaced by a rename, never rewritten in place: a reader that
// still holds the old file sees it whole.
TEST_F(StorageTest, ReplaceIsAtomic) {
    Storage storage(root_);
    storage.writeText("f.txt", "old contents");
    // Opened before the replacement but read only after it, so the stream has no old bytes
    // buffered that could mask a rewrite in place.
    std::ifstream held(storage.resolve("f.txt"), std::ios::binary);
    // The hard link names the same inode as the old file. Writing in place would show "new"
    // through it; a rename only points f.txt at another inode.
    fs::create_hard_link(storage.resolve("f.txt"), base_ / "link");
    storage.writeText("f.txt", "new");
    EXPECT_EQ(fileText(base_ / "link"), "old contents");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(held), std::istreambuf_iterator<char>()), "old contents");
    EXPECT_EQ(storage.read("f.txt").toString(), "new");
}

TEST_F(StorageTest, ReadFailuresAreReported) {
    Storage storage(root_);
    // tryRead gives nothing for an absent file, also when its folders are missing, where read
    // throws.
    EXPECT_FALSE(storage.tryRead("missing.txt").has_value());
    EXPECT_FALSE(storage.tryRead("missing/dir/file").has_value());
    EXPECT_THROW(storage.read("missing.txt"), IoError);
    storage.writeText("big", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass a limit of 100, and a limit of 99 throws instead of
    // returning a shortened file.
    EXPECT_EQ(storage.read("big", 100).length(), 100u);
    EXPECT_THROW(storage.read("big", 99), RangeError);
    storage.mkdirs("folder");
    EXPECT_THROW(storage.read("folder"), IoError);
    EXPECT_THROW(storage.writeText("folder", "x"), IoError);  // a folder is in the way
    storage.writeText("file", "x");
    EXPECT_THROW(storage.writeText("file/child", "x"), IoError);  // a file is in the way
}

TEST_F(StorageTest, ExistsMkdirsRemoveAndList) {
    Storage storage(root_);
    EXPECT_FALSE(storage.exists("a"));
    storage.mkdirs("a/b/c");
    storage.mkdirs("a/b/c");             // again: fine
    EXPECT_TRUE(storage.exists("a/b"));  // a folder counts as present
    EXPECT_FALSE(storage.isFile("a/b"));
    storage.writeText("a/z.txt", "1");
    storage.writeText("a/b/c/y.txt", "2");
    // Only direct children are listed, by bare name and in sorted order: "c/y.txt" below "b" does
    // not appear.
    EXPECT_EQ(storage.list("a"), (std::vector<std::string>{"b", "z.txt"}));
    EXPECT_EQ(storage.list(), std::vector<std::string>{"a"});
    EXPECT_THROW(storage.list("nope"), IoError);

    EXPECT_TRUE(storage.remove("a/z.txt"));
    // The result tells whether there was anything to remove; a missing path is no error.
    EXPECT_FALSE(storage.remove("a/z.txt"));
    EXPECT_TRUE(storage.remove("a/b"));  // with everything in it
    EXPECT_FALSE(storage.exists("a/b/c/y.txt"));
    EXPECT_TRUE(storage.exists("a"));
}

TEST_F(StorageTest, FoldersAndFilesAreUserOnlyWhateverTheUmask) {
    // With this umask, default creation would give folders 0755 and files 0644, so the stricter
    // modes expected below can only come from Storage. The umask belongs to the whole process and
    // is restored before any check can leave the test.
    const mode_t old = ::umask(022);
    Storage storage(root_ / "app");
    storage.writeText("sdcard/resource/plain", "x");
    storage.writeText("secret", "x", true);
    storage.mkdirs("sdcard/empty/inner");
    ::umask(old);
    struct Case {
        fs::path path;
        mode_t mode;
    };
    // The storage root is "app" here, so root_ is a parent that had to be created on the way, and
    // it must be private too. The two files differ in the last argument of writeText, yet both end
    // up 0600.
    for (const auto& [path, mode] : std::vector<Case>{{root_, 0700},
                                                      {root_ / "app", 0700},
                                                      {root_ / "app/sdcard", 0700},
                                                      {root_ / "app/sdcard/resource", 0700},
                                                      {root_ / "app/sdcard/empty/inner", 0700},
                                                      {root_ / "app/sdcard/resource/plain", 0600},
                                                      {root_ / "app/secret", 0600}}) {
        struct stat st {};
        // Without the stop, a missing path would go on to compare the mode of a zeroed struct.
        ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
        EXPECT_EQ(st.st_mode & 0777, mode) << path;
    }
}

TEST_F(StorageTest, NothingIsWrittenThroughALinkPlantedInStorage) {
    Storage storage(root_);
    storage.mkdirs("sdcard");
    const fs::path outside = base_ / "outside";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, root_ / "sdcard/resource");
    std::ofstream(outside / "victim") << "mine";
    fs::create_symlink(outside / "victim", root_ / "sdcard/victim-link");
    // Written before the refused calls so that the move has a real source; it would otherwise fail
    // for the wrong reason.
    storage.writeText("sdcard/staged", "new");

    // If the link were followed, each of these would reach the outside folder, overwriting
    // "victim" or creating "deeper".
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"write below a linked folder", [&] { storage.writeText("sdcard/resource/victim", "evil"); }},
        {"staged write below a linked folder",
         [&] {
             const std::string evil = "evil";
             storage.writeStaged("sdcard/resource/victim",
                                 {reinterpret_cast<const std::uint8_t*>(evil.data()), evil.size()});
         }},
        {"mkdirs below a linked folder", [&] { storage.mkdirs("sdcard/resource/deeper"); }},
        {"move below a linked folder", [&] { storage.move("sdcard/staged", "sdcard/resource/victim"); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        EXPECT_THROW(write(), IoError);
    }
    EXPECT_EQ(fileText(outside / "victim"), "mine");
    EXPECT_FALSE(fs::exists(outside / "deeper"));
    // A refused move must leave its source in place.
    EXPECT_TRUE(storage.exists("sdcard/staged"));

    // A link in place of the file itself is replaced, not followed.
    storage.writeText("sdcard/victim-link", "replaced");
    EXPECT_FALSE(fs::is_symlink(root_ / "sdcard/victim-link"));
    EXPECT_EQ(fileText(root_ / "sdcard/victim-link"), "replaced");
    EXPECT_EQ(fileText(outside / "victim"), "mine");

    // A plain move between folders works and can be flushed.
    storage.move("sdcard/staged", "sdcard/real/staged");
    // "sdcard/real" did not exist before, so this also shows that the move created its target's
    // folder.
    EXPECT_NO_THROW(storage.syncFolder("sdcard/real"));
    EXPECT_EQ(fileText(root_ / "sdcard/real/staged"), "new");
    EXPECT_FALSE(storage.exists("sdcard/staged"));
}

// A link planted at any component of a path, a folder on the way or the
// file itself, is never followed: reads and lists are refused, writes below a
// linked folder are refused and a linked file is replaced, removes take the
// link away and leave what it points at alone.
TEST_F(StorageTest, NoLinkAtAnyComponentIsFollowedToReadWriteOrRemove) {
    const fs::path outside = base_ / "outside";
    // One operation and what is needed to predict its outcome for a link at any depth. The
    // expected result is worked out from these fields, so a new operation must list every path it
    // uses, sources and targets alike.
    struct Op {
        const char* name;
        std::vector<std::string> touches;  // the storage paths it works on
        bool readsTheTarget;               // a link as its very target is refused
        std::function<void(Storage&)> run;
    };
    const std::vector<Op> ops = {
        {"read", {"a/b/c.txt"}, true, [](Storage& s) { s.read("a/b/c.txt"); }},
        {"try read", {"a/b/c.txt"}, true, [](Storage& s) { s.tryRead("a/b/c.txt"); }},
        {"list", {"a/b"}, true, [](Storage& s) { s.list("a/b"); }},
        {"write", {"a/b/c.txt"}, false, [](Storage& s) { s.writeText("a/b/c.txt", "evil"); }},
        {"move onto", {"staged", "a/b/c.txt"}, false, [](Storage& s) { s.move("staged", "a/b/c.txt"); }},
        {"move from", {"a/b/c.txt", "taken"}, false, [](Storage& s) { s.move("a/b/c.txt", "taken"); }},
        {"remove the file", {"a/b/c.txt"}, false, [](Storage& s) { s.remove("a/b/c.txt"); }},
        {"remove the folder", {"a/b"}, false, [](Storage& s) { s.remove("a/b"); }},
        {"remove everything", {"a"}, false, [](Storage& s) { s.remove("a"); }},
    };
    for (const std::string linked : {"a", "a/b", "a/b/c.txt"}) {
        for (const auto& op : ops) {
            SCOPED_TRACE(linked + ": " + op.name);
            // The previous round may have removed or replaced anything below base_, so each of the
            // 27 pairs of link and operation starts from nothing.
            fs::remove_all(base_);
            // What the link points at: a copy of the rest of the path.
            fs::create_directories(outside / "b");
            std::ofstream(outside / "b/c.txt") << "mine";
            Storage storage(root_);
            storage.writeText("staged", "new");
            storage.writeText("a/b/c.txt", "ours");
            // The real file or folder has to go first, since a link cannot be created under a name
            // that is taken.
            fs::remove_all(root_ / linked);
            // Whichever component is linked, "a/b/c.txt" would lead to outside/b/c.txt. Following
            // the link would therefore succeed and touch the witness, not fail on a missing file.
            const fs::path target = linked == "a" ? outside : linked == "a/b" ? outside / "b" : outside / "b/c.txt";
            fs::create_symlink(target, root_ / linked);

            bool onTheWay = false, isTarget = false;
            for (const auto& path : op.touches) {
                // The added slash makes this match whole components: with "a/b" linked,
                // "a/b/c.txt" lies beyond the link, while "a/b" is the link itself and is left to
                // the next test.
                onTheWay = onTheWay || path.rfind(linked + "/", 0) == 0;
                isTarget = isTarget || path == linked;
            }
            // With "a/b" linked, writing "a/b/c.txt" has to pass through the link and throws.
            // Listing "a/b" throws because it would read the link's target. Removing "a/b"
            // succeeds, as it takes away only the link.
            if (onTheWay || (isTarget && op.readsTheTarget))
                EXPECT_THROW(op.run(storage), IoError);
            else
                EXPECT_NO_THROW(op.run(storage));
            // Checked after both outcomes: an operation that throws must not have changed the
            // outside first, and one that succeeds must have worked on the link alone.
            EXPECT_EQ(fileText(outside / "b/c.txt"), "mine");
            EXPECT_TRUE(fs::exists(outside / "b"));
            EXPECT_FALSE(fs::exists(outside / "taken"));
            EXPECT_FALSE(fs::exists(outside / "staged"));
        }
    }
}

// Folders that already exist and that others may enter are narrowed when
// written into; the storage folder itself is checked at start.
TEST_F(StorageTest, WideFoldersAreNarrowedAndTheRootIsCheckedAtStart) {
    fs::create_directories(root_ / "wide/inner");
    // Set explicitly, because the modes given at creation depend on the umask. The empty string
    // stands for the root itself.
    for (const char* p : {"", "wide", "wide/inner"}) fs::permissions(root_ / p, fs::perms::all);
    const auto mode = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 0777;
    };
    // An empty result means the root can be used, otherwise the text says why not. The check also
    // changes the folder, narrowing it from 0777 to 0700.
    EXPECT_EQ(Storage::checkRoot(root_), "");
    EXPECT_EQ(mode(root_), 0700u);
    // One write narrows every folder on its way, not just the one that holds the file.
    Storage(root_).writeText("wide/inner/x", "1");
    EXPECT_EQ(mode(root_ / "wide"), 0700u);
    EXPECT_EQ(mode(root_ / "wide/inner"), 0700u);

    // A root that does not exist yet is accepted, while a plain file in its place is not.
    EXPECT_EQ(Storage::checkRoot(base_ / "missing"), "");
    std::ofstream(base_ / "plain") << "x";
    EXPECT_NE(Storage::checkRoot(base_ / "plain"), "");
    // Giving a folder to another user takes root's rights, so this case is skipped in an ordinary
    // run.
    if (::geteuid() == 0) {
        fs::create_directories(base_ / "theirs");
        ASSERT_EQ(::chown((base_ / "theirs").c_str(), 65534, 65534), 0);
        EXPECT_NE(Storage::checkRoot(base_ / "theirs").find("belongs to another user"), std::string::npos);
    }
}

TEST_F(StorageTest, DefaultRootFollowsTheUserDataFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Copied now because setenv and unsetenv may invalidate the pointers from getenv. Afterwards
    // the pointers serve only to tell whether a variable was set.
    const std::string savedXdg = xdg ? xdg : "";
    const std::string savedHome = home ? home : "";

    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(Storage::defaultRoot(), fs::path("/data/xdg/com.phone.velmora272"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/p", 1);
    // HOME counts only once XDG_DATA_HOME is unset, and ".local/share" is then added to it.
    EXPECT_EQ(Storage::defaultRoot(), fs::path("/home/p/.local/share/com.phone.velmora272"));

    // If it was not set before, the unsetenv above has already restored that state. The checks in
    // between are EXPECTs, which carry on after a failure, so this line is still reached.
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace platform
