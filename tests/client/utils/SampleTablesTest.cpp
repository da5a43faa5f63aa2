// The bundled configuration archive: all 36 tables are there under their exact
// names, parse, and the reader finds rows in every table it reads, in the
// start-up order, without logging a missing table.
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "platform/codec/ZipArchive.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/xml/Xml.h"

using utils::CommonUtils;
using utils::ConfigResManager;

namespace {

// The first test compares this list's length with the archive's entry count, so a table added to
// the archive needs a line here too. The spelling counts to the letter: Cardjinjie.xml has a
// capital C, and the lower-case form must not be found.
const char* const kTables[] = {
    "notice.xml",
    "item.xml",
    "fightconfig.xml",
    "skill.xml",
    "exp.xml",
    "card.xml",
    "jingjie.xml",
    "Cardjinjie.xml",
    "skilltutorial.xml",
    "tuijian.xml",
    "juqiing.xml",
    "team.xml",
    "qianghua.xml",
    "xilian.xml",
    "zhuzao.xml",
    "baoshifumo.xml",
    "petcard.xml",
    "minghun.xml",
    "family.xml",
    "zudui.xml",
    "wordboss.xml",
    "jjcduihuan.xml",
    "recharge.xml",
    "fanli.xml",
    "qiandao.xml",
    "sevendaysprize.xml",
    "vip.xml",
    "skillicon.xml",
    "loginname.xml",
    "xinshouyindao.xml",
    "systemGuide.xml",
    "buffEffectCfg.xml",
    "skillEffectCfg.xml",
    "mystical.xml",
    "shilianzhidi.xml",
    "pet.xml",
};

// Puts the table reader on top of the real archive: a name goes through the XML source to docs_,
// and from there to the archive only on its first request. Warnings logged on the way gather in
// traces_, which the tests read as the list of what went wrong.
class SampleTablesTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once, and gtest then skips the test body but still runs
    // TearDown. The body can therefore rely on archive_ being set.
    void SetUp() override {
        std::ifstream in(VELMORA_SAMPLE_ARCHIVE, std::ios::binary);
        ASSERT_TRUE(in) << "missing " << VELMORA_SAMPLE_ARCHIVE;
        // The extra parentheses around the first iterator keep this line from being read as the
        // declaration of a function.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        archive_ = std::make_unique<platform::ZipArchive>(std::move(bytes));
        // The archive manager's contract: parse once, then the same document.
        ConfigResManager::instance().setXmlSource(
            [this](const std::string& name) -> std::shared_ptr<platform::XmlDocument> {
                // A second request must get the same document object, so the cache is asked before
                // the archive.
                if (auto d = docs_.find(name); d != docs_.end()) return d->second;
                // A name the archive does not hold gives null and is not remembered, so a later
                // request looks again.
                auto entry = archive_->read(name);
                if (!entry) return nullptr;
                // The view copies nothing: entry owns the bytes and has to stay alive through the
                // parse.
                auto doc = platform::XmlDocument::parse(
                    std::string_view(reinterpret_cast<const char*>(entry->data()), entry->length()));
                docs_[name] = doc;
                return doc;
            });
        // Levels below Warning are dropped, so ordinary start-up messages do not spoil the checks
        // for an empty list. The message comes as a view, and emplace_back makes the string that
        // outlasts the call.
        platform::setLogSink([this](platform::LogLevel level, std::string_view m) {
            if (level >= platform::LogLevel::Warning) traces_.emplace_back(m);
        });
    }
    // The sink holds this fixture's pointer and would write into a destroyed traces_ if it stayed
    // on for the next test.
    void TearDown() override { platform::setLogSink(nullptr); }

    // The tables are the run's.
    platform::ManualClock clock_;
    // The loop is built on the clock and the scope on the loop, so the order of these three
    // members matters: they are destroyed in reverse, each before the one it refers to.
    platform::EventLoop loop_{clock_};
    platform::EventLoop::Scope scope_{loop_};
    std::unique_ptr<platform::ZipArchive> archive_;
    std::map<std::string, std::shared_ptr<platform::XmlDocument>> docs_;
    std::vector<std::string> traces_;
};

// The equal count together with a hit for each of the distinct names means that the archive holds
// these tables and nothing else.
TEST_F(SampleTablesTest, ArchiveHoldsEveryTableUnderItsExactName) {
    EXPECT_EQ(archive_->size(), std::size(kTables));
    for (const char* name : kTables) {
        ASSERT_TRUE(archive_->contains(name)) << name;
        // This goes through the reader and the source set in SetUp, so it covers lookup and
        // parsing and not just the archive's directory.
        auto doc = ConfigResManager::instance().document(name);
        ASSERT_NE(doc, nullptr) << name;
        EXPECT_FALSE(platform::xml::children(doc->root()).empty()) << name;
    }
    EXPECT_FALSE(archive_->contains("cardjinjie.xml"));
}

TEST_F(SampleTablesTest, StartupOrderAndEveryLookupFindRows) {
    ConfigResManager& r = ConfigResManager::instance();
    bool started = false;
    // The strengthening table is parsed inside the callback, after the preload. The loop is not
    // advanced before the check of started, so the callback has to run before preLoadItemXml
    // returns.
    r.preLoadItemXml([&] {
        r.parserQianghuaConfig(r.document("qianghua.xml"));
        started = true;
    });
    ASSERT_TRUE(started);
    // The message is evaluated only when the check fails, which means the list has an entry and
    // front() is valid.
    EXPECT_TRUE(traces_.empty()) << traces_.front();

    // Text table: the boxes and warnings of the connection and login road.
    for (int box : {299, 300, 301, 501, 3000}) EXPECT_TRUE(r.confirm()->count(box)) << box;
    for (int w : {150, 12, 803, 804, 7609, 7625}) EXPECT_TRUE(r.warning()->count(w)) << w;
    EXPECT_EQ(r.loading()->size(), 22u);
    // 2 picks the text, and 3 and 10 fill its places in that order.
    EXPECT_EQ(CommonUtils::GetUiTipsText(2, 3, 10), "3/10");
    EXPECT_EQ(CommonUtils::getMoneyNameByType(2), "铜币");
    EXPECT_EQ(r.getUnsignedAttributes(34)[1], "+");

    auto sword = CommonUtils::GetItemCfg(2001);
    // ASSERT and not EXPECT, because the next line dereferences the item.
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->baseProps.size(), 2u);
    // Items 3001 and 3009 are a pair: one carries fighter data, the other has to leave the pointer
    // null.
    ASSERT_NE(CommonUtils::GetItemCfg(3001)->fighter, nullptr);
    EXPECT_EQ(CommonUtils::GetItemCfg(3009)->fighter, nullptr);
    EXPECT_EQ(CommonUtils::GetItemCfg(8001)->baseProps.size(), 1u);
    EXPECT_NE(r.getStrengthenCfg(2001, 2), nullptr);
    EXPECT_FALSE(r.getAttrMaxValueAt(34, 45, 0, true, 2001).empty());

    EXPECT_FALSE(r.parserFightersXml().empty());
    EXPECT_GT(r.getBodyHeightByAppr(20002), 0);
    EXPECT_EQ(r.getFetterAt(1001)->fetters.size(), 2u);
    EXPECT_EQ(r.getExpValueAt(5, 3), 0);
    EXPECT_EQ(r.getExpValueAt(2, 3), 600);
    EXPECT_NE(r.getSkillCfgById(5001), nullptr);
    EXPECT_FALSE(r.skillCostMap().empty());
    EXPECT_FALSE(r.skillUpgradeMap().empty());
    EXPECT_FALSE(r.cardMap().empty());
    EXPECT_NE(r.getJinjieCfgByLv(1), nullptr);
    EXPECT_EQ(r.getMaxUpgradeLevel(), 7);
    EXPECT_NE(r.getCardJinjieInfoByIdAndLv(1001, 2), nullptr);
    EXPECT_GT(r.getCardExpByStarlvAndLv(6, 3), 0);
    EXPECT_EQ(r.getCardLevelsByStar(2)->size(), 60u) << "a B card levels up to 60";
    EXPECT_GT(r.getCardLevelsByStar(4)->at(20), 0) << "an S card levels past 12 to the advance's level 20";
    EXPECT_NE(r.getMatLinkById(3301), nullptr);
    EXPECT_NE(r.getSkillTuijianInfoById(10001), nullptr);
    EXPECT_EQ(r.getTuijianSkillById(5001)->tuijianDict.size(), 3u);
    EXPECT_EQ(r.getRecommendCfgById(10001)->abilitys.size(), 3u);
    EXPECT_EQ(r.getStoryById(1)->steps.size(), 2u);
    EXPECT_NE(CommonUtils::getTeamCopyCfgById(1), nullptr);
    EXPECT_EQ(r.getEquipGodCast(2001)->size(), 5u) << "the sword's cap is five";
    EXPECT_EQ(r.getCastList(1)->size(), 13u) << "two pages of recipes";
    EXPECT_EQ(r.getSuitList().size(), 2u);
    EXPECT_EQ(r.genFumoDict().size(), 20u) << "levels 0 to 9 of two enchant types";
    EXPECT_EQ(r.getAllPet().size(), 4u);  // the four sample species
    EXPECT_EQ(r.getPetallSkill().size(), 10u);
    EXPECT_NE(r.getPetCompose(1), nullptr);
    EXPECT_NE(r.getPetContract(1), nullptr);
    EXPECT_NE(r.getContractPlace(3), nullptr);
    EXPECT_EQ(r.mingHunDict().upExp.size(), 10u);  // the level thresholds of the life souls, levels 1 to 10
    EXPECT_EQ(r.getGuildChapterById(1)->size(), 10u);
    EXPECT_NE(r.getGuildSkillByType(1), nullptr);
    EXPECT_EQ(r.familyIconDic().size(), 8u);
    EXPECT_EQ(r.familySignInDic().size(), 3u);
    EXPECT_EQ(r.familyExpDic().size(), 10u);
    EXPECT_EQ(r.familyTypeDic().length, 3);
    EXPECT_EQ(r.familyLevelLimitDic().at("limit"), 60);
    EXPECT_EQ(r.familyBattleAward().size(), 9u);
    EXPECT_EQ(r.teamRaid().at(1).size(), 5u);
    EXPECT_EQ(r.teamRaidDrop().size(), 5u);
    EXPECT_EQ(r.getRankAwardCfg().size(), 5u);
    EXPECT_NE(r.getWorldBossKillCfg(1), nullptr);
    EXPECT_NE(r.getExchangeCfg(3), nullptr);
    EXPECT_EQ(r.rechargeMap().size(), 7u);
    EXPECT_EQ(r.getBenefitConfig().size(), 3u);
    // The row counts differ by argument, 31 for 1 and 28 for 2, so a reader that mixed up the two
    // groups would fail here.
    EXPECT_EQ(r.getSignInConfig(1)->size(), 31u);
    EXPECT_EQ(r.getSignInConfig(2)->size(), 28u);
    EXPECT_EQ(r.getSevendayConfig(1)->size(), 7u);
    // The check after the preload covers the start-up alone. This one catches warnings logged by
    // the lookups since then.
    EXPECT_TRUE(traces_.empty());
}

}  // namespace
