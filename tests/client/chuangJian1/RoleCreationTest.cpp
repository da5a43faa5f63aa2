// Role creation: random names from the name lists and the bytes of request 4109.
#include <gtest/gtest.h>

#include <set>

#include "client/chuangJian1/RandomNames.h"
#include "client/chuangJian1/net/ChooseSexCntPtl.h"
#include "platform/xml/Xml.h"

namespace {

using chuangJian1::RandomNames;

// Every name the lists can give for a sex (all draws).
std::set<std::string> allNames(const RandomNames& n, int sex) {
    std::set<std::string> out;
    // Trying 0 to 3 for each of the two picks covers lists of up to four names. Shorter lists
    // repeat a name, which the set folds.
    for (unsigned a = 0; a < 4; ++a)
        for (unsigned b = 0; b < 4; ++b) {
            int call = 0;
            out.insert(n.GetRandomName(sex, [&](unsigned lo, unsigned hi) {
                // The first draw takes a and a later one b, cut to the range asked for, so a pick
                // of 3 in a list of two gives its last name.
                const unsigned pick = call++ == 0 ? a : b;
                return pick > hi ? hi : (pick < lo ? lo : pick);
            }));
        }
    return out;
}

TEST(RandomNames, NamesJoinAFirstPartAndAPartOfTheSex) {
    const RandomNames n{{"A", "B"}, {"x", "y"}, {"m"}};
    EXPECT_EQ(allNames(n, 1), (std::set<std::string>{"Ax", "Ay", "Bx", "By"}));
    EXPECT_EQ(allNames(n, 0), (std::set<std::string>{"Am", "Bm"}));
    // With one part's list empty the name is the other part alone.
    EXPECT_EQ(allNames(RandomNames{{}, {"x"}, {"m"}}, 1), (std::set<std::string>{"x"}));
    EXPECT_EQ(allNames(RandomNames{{"A"}, {}, {"m"}}, 1), (std::set<std::string>{"A"}));
}

TEST(RandomNames, ListsComeFromTheNameTableAsTheyStand) {
    auto doc = platform::XmlDocument::parse(
        R"(<root><first><id_1 name="青木, 白石"/><id_2 gril=""/><id_3 boy="秋原,岳川"/></first></root>)");
    const RandomNames n = RandomNames::fromXml(doc.get());
    EXPECT_EQ(n.first, (std::vector<std::string>{"青木", " 白石"})) << "no trimming";
    EXPECT_TRUE(n.gril.empty()) << "an empty attribute gives no list";
    EXPECT_EQ(n.boy.size(), 2u);
}

TEST(ChooseSexCntPtl, AMaleRoleWithAFiveLetterName) {
    chuangJian1::ChooseSexCntPtl r(0, 40001, "abcde");
    EXPECT_EQ(r.cmdID(), 4109);
    const platform::ByteArray& d = *r.data();
    ASSERT_EQ(d.length(), 17u);
    // Three little-endian ints and the letters: the sex 0, then 40001 = 0x9C41 as 41 9c 00 00,
    // then the length 5. That makes 4 + 4 + 4 + 5 = 17 bytes.
    const std::vector<std::uint8_t> expect = {0, 0, 0, 0, 0x41, 0x9c, 0, 0, 5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(std::vector<std::uint8_t>(d.span().begin(), d.span().end()), expect);
}

}  // namespace
