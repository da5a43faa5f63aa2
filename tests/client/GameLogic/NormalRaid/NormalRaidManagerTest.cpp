/*
 * Tests the campaign stage store and the messages around it, mostly by writing bodies field by
 * field and reading them back through the message classes. The store takes its input in order: the
 * stage table, then the chapter list, and after that a stage message can be merged into a chapter
 * from that list. The Store fixture does the first two steps, so its tests begin with two chapters
 * and no merged stages. The StoreWithoutTable tests use a bare manager, and the CampaignMessages
 * tests need no manager at all.
 */
#include <gtest/gtest.h>

#include <limits>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "platform/core/Error.h"

using namespace GameLogic;

namespace {

// Writes one monster and one prize and leaves the other columns out, so tests can see what absent
// columns read as. The extra text goes in as raw XML before the closing tag.
std::string stage(const char* element, int chapter, const char* chapterName, int id, int type, const char* extra = "") {
    return std::string("<") + element + "><chapterID>" + std::to_string(chapter) + "</chapterID><chapterName>" +
           chapterName + "</chapterName><sectionID>" + std::to_string(id) + "</sectionID><sectionName>S" +
           std::to_string(id) +
           "</sectionName><monster1>9001</monster1><prizetype1>-2</prizetype1><number1>500</number1>" + "<type>" +
           std::to_string(type) + "</type>" + extra + "</" + element + ">";
}

// Chapter 1 has normal stages 101 to 104, the last of type 2, and elite stages 10101 and 10102;
// chapter 2 has 201 and 202. Tests below expect 104 and 10102 as the last stages of chapter 1, so
// adding rows there changes their answers.
NormalRaidManager::Doc table() {
    std::string xml = "<root>";
    for (int n = 1; n <= 4; ++n)
        xml += stage("副本", 1, "第1章", 100 + n, n == 4 ? 2 : 0, n == 1 ? "<fightbj>7</fightbj>" : "");
    for (int n = 1; n <= 2; ++n) xml += stage("副本", 2, "第2章", 200 + n, 0);
    for (int n = 1; n <= 2; ++n) xml += stage("精英副本", 1, "精英1章", 10100 + n, 1);
    xml += "</root>";
    return platform::XmlDocument::parse(xml);
}

// A 4858 body: chapter id, difficulty, the stages (id, open, star), got.
platform::ByteArray dupBody(int chapter, int difficulty, std::vector<std::tuple<int, bool, int>> stages,
                            bool got = false) {
    platform::ByteArray b;
    b.writeInt(chapter);
    b.writeInt(difficulty);
    b.writeInt(static_cast<int>(stages.size()));
    for (auto [id, open, star] : stages) {
        b.writeInt(id);
        b.writeBoolean(open);
        b.writeInt(star);
        for (int i = 0; i < 7; ++i) b.writeInt(i == 4 ? 30 : 0);  // time .. rsttimes, needLevel 30
        // In a body with one stage, this count and the flag after the loop are the last five
        // bytes. The test of oversized drop counts relies on that.
        b.writeInt(0);                                            // no drops
    }
    b.writeBoolean(got);
    b.setPosition(0);
    return b;
}

platform::ByteArray chapterBody(int n) {
    platform::ByteArray b;
    b.writeInt(n);
    for (int i = 1; i <= n; ++i) {
        b.writeInt(i);
        b.writeBoolean(false);
    }
    b.setPosition(0);
    return b;
}

// The table goes in before the chapter list, which names chapters 1 and 2. Asserting done right
// after the call also requires preLoadXml to call back before it returns.
struct Store : ::testing::Test {
    NormalRaidManager m;
    void SetUp() override {
        bool done = false;
        m.preLoadXml(table(), [&] { done = true; });
        ASSERT_TRUE(done);
        auto list = chapterBody(2);
        m.setChapters(MysticalCampaignInfoSrvPtl(list).chapters);
    }
    // Passes a body through the real message class into the store. The result is false when the
    // chapter is not in the list.
    bool merge(platform::ByteArray body) {
        ReturnMysticalDupInfoPtl msg(body);
        return m.fillDupinfoByChapterId(msg.chapterId, msg.difficult);
    }
};

}  // namespace

TEST_F(Store, TableRowsByChapterAndId) {
    // The outer index is the chapter id itself, so two chapters need three entries and entry 0
    // stays empty.
    ASSERT_EQ(m.chapterMap().size(), 3u);
    EXPECT_TRUE(m.chapterMap()[0].empty());
    ASSERT_EQ(m.chapterMap()[1].size(), 4u);
    auto r = m.getRaidInfoById(101);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "S101");
    // There are six monster slots; the five columns missing from the row read as 0.
    EXPECT_EQ(r->monsters, (std::vector<int>{9001, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r->awards[0].prizetype, -2);
    EXPECT_EQ(r->awards[0].number, 500);
    EXPECT_EQ(r->awards[1].number, 0);  // missing integer column reads 0
    EXPECT_EQ(r->openingBackground(), 7);
    // Row 102 has no fightbj column, so the default 32 is returned; row 101 sets 7.
    EXPECT_EQ(m.getRaidInfoById(102)->openingBackground(), 32);
    EXPECT_FALSE(m.getRaidInfoById(105));    // chapter exists, stage does not
    EXPECT_FALSE(m.getRaidInfoById(10101));  // elite rows come with their chapter's merge
}

TEST(StoreWithoutTable, LoadReportsNothingAndLookupsAreEmpty) {
    NormalRaidManager m;
    bool done = false;
    // With a null document the callback is not run, so a caller that waits for it has to handle
    // this case itself.
    m.preLoadXml(nullptr, [&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_FALSE(m.getRaidInfoById(101));
    EXPECT_TRUE(m.chapterRows(1, 0).empty());
    m.fillDupinfoByChapterId(1, std::make_shared<RaidDiffInfo>());  // no chapter list: nothing stored
    EXPECT_FALSE(m.getChapterInfoByChapterId(1));
}

TEST(StoreWithoutTable, StartUpGoesOnWithAnEmptyCampaign) {
    NormalRaidManager m;
    int done = 0;
    // Unlike preLoadXml, this calls back for a null document too, and also for a table with no
    // rows, so done reaches 2.
    preloadCampaignTable(m, nullptr, [&] { ++done; });
    preloadCampaignTable(m, platform::XmlDocument::parse("<root/>"), [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(m.getRaidInfoById(101));
}

TEST_F(Store, MergeCompletesStagesAndLaterListReplaces) {
    // The body carries ids, flags and numbers but no names or types. Those come from the table
    // rows, which is how 104 gets type 2.
    merge(dupBody(1, 0, {{101, true, 3}, {102, true, 1}, {103, true, 0}, {104, false, 0}}));
    auto c = m.getChapterInfoByChapterId(1);
    ASSERT_TRUE(c && c->difficulty);
    EXPECT_EQ(c->name, "第1章");
    EXPECT_EQ(c->difficulty->sections[3]->type, 2);
    EXPECT_EQ(c->difficulty->sections[0]->name, "S101");
    EXPECT_EQ(c->difficulty->sections[0]->needLevel, 30);
    auto pos = m.getChapterNumber(104);
    ASSERT_TRUE(pos);
    // Both numbers count from zero: first chapter, fourth stage.
    EXPECT_EQ(*pos, (std::pair{0, 3}));

    // The elite list replaces the normal one inside the same chapter object, so the pointer c
    // taken earlier shows the new name and difficulty. Stage 104 then has no position, and the
    // elite rows, not found before a merge, can be looked up by id.
    merge(dupBody(1, 1, {{10101, true, 0}}));
    EXPECT_EQ(c->difficulty->difficulty, 1);
    EXPECT_EQ(c->name, "精英1章");
    EXPECT_EQ(c->difficulty->sections[0]->type, 1);
    EXPECT_TRUE(m.getRaidInfoById(10101));
    EXPECT_FALSE(m.getChapterNumber(104));

    // Both merged bodies had got false, so the flag seen here was set by this call.
    m.refreshAwardBox(1);
    EXPECT_TRUE(c->difficulty->got);
}

// Ids from the server are checked before they size or index anything: a 4858
// naming chapter 2147483647 once made the row caches grow to 24 bytes per id.
TEST_F(Store, ChapterIdsOutsideTheListStoreNothing) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // With two chapters in the list, 3 is the first id past the end.
    for (int id : {0, -1, 3, 20000000, kMax, kMin}) {
        EXPECT_FALSE(merge(dupBody(id, 0, {{101, true, 3}}))) << id;
        EXPECT_FALSE(merge(dupBody(id, 1, {{10101, true, 3}}))) << id;
    }
    for (auto& c : *m.Chapters()) EXPECT_FALSE(c->difficulty);
    EXPECT_EQ(m.chapterMap().size(), 3u);
    for (int id : {0, -5, 3, kMax, kMin})
        for (int kind : {0, 1}) EXPECT_TRUE(m.chapterRows(id, kind).empty()) << id;
    // Lookups with bad ids must not grow the cache either, so the size is checked again after
    // them.
    EXPECT_EQ(m.chapterMap().size(), 3u);
    EXPECT_EQ(m.getChapterLastDupID(0, 0, 0, {1, 101, 0, 0}), -1);
    EXPECT_EQ(m.getChapterLastDupID(-5, 0, 0, {1, 101, 0, 0}), -1);
    // When the asked chapter is the current one, the answer is the current stage minus one, with
    // no row needed: 101 gives 100.
    EXPECT_EQ(m.getChapterLastDupID(kMax, 0, 0, {kMax, 101, 0, 0}), 100);
}

// Progress values at the ends of the int range name no stage and wrap nothing.
TEST_F(Store, ProgressAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Subtracting one from kMin would overflow, so this must come out as -1. Stage 0 also names no
    // earlier stage.
    EXPECT_EQ(m.getChapterLastDupID(1, 0, 0, {1, kMin, 0, 0}), -1);
    EXPECT_EQ(m.getChapterLastDupID(1, 0, 0, {1, 0, 0, 0}), -1);
    EXPECT_EQ(m.getChapterLastDupID(1, 0, 1, {0, 0, 1, kMin}), -1);
    // Elite progress is shifted into the elite id range, as 102 becomes 10101 in the next test. At
    // kMax the shifted value stays at kMax and does not wrap to a negative id.
    EXPECT_EQ(m.getChapterLastDupID(1, 0, 1, {0, 0, 1, kMax}), kMax);
    EXPECT_TRUE(m.isDupPassedByDupId(kMin, {0, 0, 1, 102}, 1));
    EXPECT_FALSE(m.isDupPassedByDupId(kMin, {0, 0, kMin, 0}, 1));
    EXPECT_FALSE(m.isDupPassedByDupId(kMax, {0, 0, 1, kMax}, 1));
}

TEST_F(Store, ClearedTestAndStageToShow) {
    // Progress holds the current normal chapter and stage, then the elite pair. The current stage
    // itself is not passed: 103 is passed at 104 but not at 103. Elite progress uses normal
    // numbering, so 102 stands for 10102 and 10101 counts as passed. Type 5 matches neither kind
    // and gives false however high the progress.
    struct Case {
        int id, dupType;
        RaidProgress p;
        bool passed;
    } cases[] = {
        {103, 0, {1, 104, 0, 0}, true},    {103, 0, {1, 103, 0, 0}, false},  {104, 0, {2, 201, 0, 0}, true},
        {201, 0, {1, 104, 0, 0}, false},   {10101, 1, {0, 0, 1, 102}, true}, {10102, 1, {0, 0, 1, 102}, false},
        {103, 5, {9, 999, 9, 999}, false},
    };
    for (auto& c : cases) EXPECT_EQ(m.isDupPassedByDupId(c.id, c.p, c.dupType), c.passed) << c.id;

    // Three cases: the current chapter gives the stage before the current one (301 gives 300), an
    // earlier chapter gives its last table row (104), and a later one gives -1. Elite works the
    // same way after the shift, and the unknown type 7 gives -1.
    EXPECT_EQ(m.getChapterLastDupID(3, 0, 0, {3, 301, 0, 0}), 300);
    EXPECT_EQ(m.getChapterLastDupID(1, 0, 0, {2, 201, 0, 0}), 104);
    EXPECT_EQ(m.getChapterLastDupID(2, 0, 0, {1, 103, 0, 0}), -1);
    EXPECT_EQ(m.getChapterLastDupID(1, 0, 1, {0, 0, 2, 201}), 10102);
    EXPECT_EQ(m.getChapterLastDupID(1, 0, 1, {0, 0, 1, 102}), 10101);
    EXPECT_EQ(m.getChapterLastDupID(1, 0, 7, {2, 201, 2, 201}), -1);
}

TEST(CampaignMessages, BodiesReadFromTheirBytes) {
    // A body with no bytes reads as defaults and does not throw, unlike one that is cut partway.
    platform::ByteArray empty;
    EXPECT_TRUE(MysticalCampaignInfoSrvPtl(empty).chapters->empty());
    ReturnMysticalDupInfoPtl none(empty);
    EXPECT_EQ(none.chapterId, 0);
    EXPECT_FALSE(none.difficult);
    EXPECT_EQ(MysticalCampaignFullStarGotSrvPtl(empty).id, 0);

    // Two stages, the first with one drop, the second with none; then got.
    platform::ByteArray b;
    b.writeInt(2);  // chapter
    b.writeInt(0);  // normal
    b.writeInt(2);  // stages
    for (int s = 0; s < 2; ++s) {
        b.writeInt(201 + s);
        b.writeBoolean(s == 0);
        // Star comes first, then the seven numbers of the stage: 20002 is appr, 12 needLevel, 4
        // fighttimes and 1 rsttimes.
        for (int v : {2, 1, 2, 3, 20002, 12, 4, 1}) b.writeInt(v);
        b.writeInt(s == 0 ? 1 : 0);
        // Just the first stage has a drop pair, so the second stage's id reads as 202 only if
        // those eight bytes were consumed.
        if (s == 0) {
            b.writeInt(7101);
            b.writeInt(3);
        }
    }
    b.writeBoolean(true);
    b.setPosition(b.length());  // a second listener reads from the start again
    ReturnMysticalDupInfoPtl msg(b);
    EXPECT_EQ(msg.chapterId, 2);
    ASSERT_EQ(msg.difficult->sections.size(), 2u);
    auto& s0 = *msg.difficult->sections[0];
    EXPECT_TRUE(s0.open);
    EXPECT_EQ(s0.star, 2);
    EXPECT_EQ(s0.appr, 20002);
    EXPECT_EQ(s0.needLevel, 12);
    EXPECT_EQ(s0.fighttimes, 4);
    EXPECT_EQ(s0.rsttimes, 1);
    EXPECT_EQ(s0.randomAwards.size(), 1u);
    EXPECT_EQ(msg.difficult->sections[1]->id, 202);
    EXPECT_TRUE(msg.difficult->got);

    platform::ByteArray reset;
    // Four numbers, with the id first and the cost last; the middle two are not checked here.
    for (int v : {205, 3, 1, 40}) reset.writeInt(v);
    reset.setPosition(0);
    ReturnResetFightTimesResultSrvPtl r(reset);
    EXPECT_EQ(r.id, 205);
    EXPECT_EQ(r.rstCost, 40);

    ReqMysticalDupInfoPtl req(3, 1);
    EXPECT_EQ(req.commandId, 4857);
    req.body.setPosition(0);
    EXPECT_EQ(req.body.readInt(), 3);
    EXPECT_EQ(req.body.readInt(), 1);
}

TEST(CampaignMessages, CountsBeyondTheBodyAreRefused) {
    // Lets a test write arbitrary fields and returns the body rewound, ready for a message to
    // read.
    auto huge = [](auto write) {
        platform::ByteArray b;
        write(b);
        b.setPosition(0);
        return b;
    };
    auto chapters = huge([](platform::ByteArray& b) { b.writeInt(0x7fffffff); });
    EXPECT_THROW(MysticalCampaignInfoSrvPtl{chapters}, platform::RangeError);
    auto negative = huge([](platform::ByteArray& b) { b.writeInt(-1); });
    EXPECT_THROW(MysticalCampaignInfoSrvPtl{negative}, platform::RangeError);
    // A valid chapter and difficulty come first, so the refusal is for the stage count, which has
    // no bytes behind it.
    auto stages = huge([](platform::ByteArray& b) {
        b.writeInt(1);
        b.writeInt(0);
        b.writeInt(1000000);
    });
    EXPECT_THROW(ReturnMysticalDupInfoPtl{stages}, platform::RangeError);
    auto drops = dupBody(1, 0, {{101, true, 1}});
    // Overwrites the four-byte drop count in place. The length is unchanged, so 50000 drops are
    // claimed with one byte left.
    drops.setPosition(drops.length() - 5);  // the drop count of the only stage
    drops.writeInt(50000);
    EXPECT_THROW(ReturnMysticalDupInfoPtl{drops}, platform::RangeError);
    auto cut = dupBody(1, 0, {{101, true, 1}});
    // A missing final flag is an error and is not read as false.
    cut.setLength(cut.length() - 1);  // no trailing flag
    EXPECT_THROW(ReturnMysticalDupInfoPtl{cut}, platform::RangeError);
}

namespace {

// A 5050 body: my stars, then (star, one currency reward of that much silver, state) per prize.
platform::ByteArray starPrizeBody(int myStar, std::vector<std::pair<int, int>> prizes, int count = -1) {
    platform::ByteArray b;
    b.writeInt(myStar);
    b.writeInt(count < 0 ? static_cast<int>(prizes.size()) : count);
    for (auto [star, state] : prizes) {
        b.writeInt(star);
        b.writeInt(1);   // one reward entry
        b.writeInt(-2);  // silver
        // The amount follows from the star, so 30 stars give the 3000 silver expected below.
        b.writeInt(star * 100);
        b.writeInt(state);
    }
    b.setPosition(0);
    return b;
}

}  // namespace

TEST(CampaignMessages, StarPrizeLadderReadsEachPrizeInOrder) {
    auto b = starPrizeBody(17, {{10, 2}, {20, 1}, {30, 0}});
    b.setPosition(b.length());
    b.writeInt(999);  // bytes after the prizes are not read
    b.setPosition(0);
    ReturnStarPrizeInfoSrvPtl msg(b);
    EXPECT_EQ(msg.myStar, 17);
    ASSERT_EQ(msg.prizes.size(), 3u);
    EXPECT_EQ(msg.prizes[1].star, 20);
    EXPECT_EQ(msg.prizes[1].state, 1);
    EXPECT_EQ(msg.prizes[2].award->silver, 3000);
    // The four bytes left are the 999 added after the prizes.
    EXPECT_EQ(b.bytesAvailable(), 4u);

    auto none = starPrizeBody(0, {});
    EXPECT_TRUE(ReturnStarPrizeInfoSrvPtl(none).prizes.empty());

    // A count beyond the body, a negative one and a body cut in the last prize are refused.
    auto tooMany = starPrizeBody(3, {{10, 1}}, 2);
    EXPECT_THROW(ReturnStarPrizeInfoSrvPtl{tooMany}, platform::RangeError);
    auto negative = starPrizeBody(3, {}, -5);
    // Passing -5 above wrote a count of 0, so the negative count is patched in at offset 4, right
    // after the star total.
    negative.setPosition(4);
    negative.writeInt(-5);
    negative.setPosition(0);
    EXPECT_THROW(ReturnStarPrizeInfoSrvPtl{negative}, platform::RangeError);
    auto cut = starPrizeBody(3, {{10, 1}, {20, 1}});
    // A prize here is five int32, 20 bytes, so this halves the last state. The whole message is
    // refused although the first prize is complete.
    cut.setLength(cut.length() - 2);
    EXPECT_THROW(ReturnStarPrizeInfoSrvPtl{cut}, platform::RangeError);
}

TEST(CampaignMessages, RequestBodiesAndTheEarlyStageLogStep) {
    struct Case {
        int stage;
        const char* step;  // nullptr: no login-log step
    };
    // Stage 202 still posts a step and 203 does not, and the elite 10101 posts none.
    for (const Case& c : {Case{101, "raid101"}, Case{202, "raid202"}, Case{203, nullptr}, Case{10101, nullptr}}) {
        std::vector<std::string> posted;
        // The callback runs during construction, so posted is already filled when it is checked,
        // with nothing sent.
        RequestFightWithMysticalCampaignCntPtl req(c.stage, [&](std::string_view s) { posted.emplace_back(s); });
        EXPECT_EQ(req.commandId, 4849);
        req.body.setPosition(0);
        EXPECT_EQ(req.body.length(), 4u);
        EXPECT_EQ(req.body.readInt(), c.stage);
        if (c.step) {
            ASSERT_EQ(posted.size(), 1u) << c.stage;
            EXPECT_EQ(posted[0], c.step);
        } else {
            EXPECT_TRUE(posted.empty()) << c.stage;
        }
    }
    ReqPickStarPrizeCntPtl pick(30);
    EXPECT_EQ(pick.commandId, 5051);
    pick.body.setPosition(0);
    EXPECT_EQ(pick.body.readInt(), 30);
    // This request has no fields; the command id alone is the message.
    EXPECT_EQ(ReqStarAwardPrizeCntPtl().commandId, 5049);
    EXPECT_EQ(ReqStarAwardPrizeCntPtl().body.length(), 0u);
}
