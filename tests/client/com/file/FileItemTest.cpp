/*
 * Checks that a manifest of backslash-separated paths can be listed by folder, by exact file or in
 * full.
 */
#include "client/com/file/FileItem.h"

#include <gtest/gtest.h>

namespace {

TEST(FileItem, ListsFilesByFolderFileOrEverything) {
    com::FileItem manifest;
    EXPECT_TRUE(manifest.getFiles().empty());

    manifest.addFileByUrl("a\\b\\c.png", "s1", 12);
    manifest.addFileByUrl("a\\d.xml", "s2", 3);
    manifest.addFileByUrl("e.txt");

    // The second and third arguments are joined to the path as a query, so "s1" and 12 give
    // "?s1&12".
    EXPECT_EQ(manifest.getFiles("a\\b"), (std::vector<std::string>{"a\\b\\c.png?s1&12"}));
    EXPECT_EQ(manifest.getFiles("a"), (std::vector<std::string>{"a\\b\\c.png?s1&12", "a\\d.xml?s2&3"}));
    EXPECT_EQ(manifest.getFiles("a\\d.xml"), (std::vector<std::string>{"a\\d.xml?s2&3"}));
    // The unstamped e.txt counts too, which makes three.
    EXPECT_EQ(manifest.getFiles().size(), 3u);
    EXPECT_TRUE(manifest.getFiles("missing").empty());
    EXPECT_TRUE(manifest.getFiles("a\\missing.png").empty());

    manifest.addFileByUrl("a\\d.xml", "s3", 4);  // replaces the stamp
    EXPECT_EQ(manifest.getFiles("a\\d.xml"), (std::vector<std::string>{"a\\d.xml?s3&4"}));
}

}  // namespace
