// The change-name panel: random names, the prompt, the name limit, the
// request and the handling of its result.
#include "tests/client/tip/TipFixture.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/MathextServices.h"
#include "client/popup/ChangeNamePanel.h"
#include "client/popup/net/ChangeNameMessages.h"
#include "client/utils/loading/LoadingBar.h"

namespace {

using popup::ChangeNamePanel;
using tip_test::TipFixture;
using utils::Module;

// Runs a ChangeNamePanel whose send function is a stub and whose results come in through the main
// socket. A request made by onSure ends up in sentNames as the string read back from its body, and
// reply dispatches the result command the panel listens for. Warnings are read from the fixture's
// boxes, so a test looks at sentNames for what left the panel and at boxes for what the player was
// told.
class ChangeName : public TipFixture {
protected:
    void SetUp() override {
        TipFixture::SetUp();
        auto random = std::make_shared<GameLogic::RandomServices>();
        random->source = [] { return 0.0; };  // always the first entry
        loop.services().provide(random);
    }
    std::shared_ptr<ChangeNamePanel> make(ChangeNamePanel::NameLists names, int maxChars = 6) {
        auto art = platform::SymbolTable::current().createSprite("change_Name");
        auto panel = std::make_shared<ChangeNamePanel>(
            art, [this](GameLogic::IClientBinProtocol& r) { sentNames.push_back(r.data() ? textOf(*r.data()) : ""); },
            maxChars, std::move(names));
        panel->setParent(*GameLogic::LayerManager::uiLayer());
        return panel;
    }
    // Rewinds before reading, because writing leaves the position at the end of the body. The
    // caller's array keeps the moved position.
    static std::string textOf(platform::ByteArray& body) {
        body.setPosition(0);
        return body.readString();
    }
    static void reply(int why) {
        auto body = std::make_shared<platform::ByteArray>();
        // The byte order has to be set before writeInt, and the rewind has to follow it, or the
        // listener would read a different value or none.
        body->setEndian(platform::Endian::Little);
        body->writeInt(why);
        body->setPosition(0);
        GameLogic::SocketConnection::mainSocket().dispatchCmd(popup::ReciveChangeNamePtl::COMMAND_ID, std::nullopt,
                                                              body);
    }
    std::vector<std::string> sentNames;
};

TEST_F(ChangeName, TheDiceDrawASurnameAndAGivenNameOfTheSex) {
    const auto lists = ChangeNamePanel::NameLists::fromXml(tables.doc("loginname.xml").get());
    ASSERT_FALSE(lists.surnames.empty());
    struct Case {
        int sex;
        bool surnames;
        std::string name;
    };
    // With the source fixed at 0.0 each draw takes the first entry. Sex 0 gives 青木 plus 秋原, sex 1
    // keeps the surname and takes 棠, and with the surname list emptied the given name stands
    // alone.
    const std::vector<Case> cases = {{0, true, "青木秋原"}, {1, true, "青木棠"}, {0, false, "秋原"}};
    for (const auto& c : cases) {
        player->baseInfo->sex = c.sex;
        auto names = lists;
        if (!c.surnames) names.surnames.clear();
        auto panel = make(names);
        panel->onRandom();
        EXPECT_EQ(panel->field()->text(), c.name) << c.sex << c.surnames;
        panel->release();
    }
}

TEST_F(ChangeName, TheFieldForgetsThePromptOnlyWhileItShowsIt) {
    auto panel = make({});
    const std::string prompt = panel->prompt();
    EXPECT_EQ(prompt, "请输入名字");
    panel->onSure();
    ASSERT_EQ(sentNames.size(), 1u);
    EXPECT_EQ(sentNames[0], prompt) << "the untouched prompt is sent as it stands";
    // The first tap finds the prompt and clears the field. The second finds a typed name, which
    // has to survive.
    panel->onFieldTap();
    EXPECT_EQ(panel->field()->text(), "");
    panel->field()->setText("秋原");
    panel->onFieldTap();
    EXPECT_EQ(panel->field()->text(), "秋原");
}

TEST_F(ChangeName, ANameOverTheLimitIsRefusedBeforeSending) {
    auto panel = make({}, 5);
    panel->field()->setText("<b>白石岳川</b>");
    panel->onSure();
    EXPECT_TRUE(sentNames.empty());
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().id, 803);
    panel->field()->setText("岳川<i>");
    panel->onSure();
    ASSERT_EQ(sentNames.size(), 1u);
    EXPECT_EQ(sentNames[0], "岳川<i>") << "sent as typed";
}

TEST_F(ChangeName, TheResultClosesOrWarns) {
    struct Case {
        int why;
        int warning;
        bool closes;
    };
    // Result 2 closes without a box, 1 warns with box 12, and 0 and -1 share box 803. The unlisted
    // 7 neither closes nor warns. A warning of 0 stands for no box.
    const std::vector<Case> cases = {{2, 0, true}, {1, 12, false}, {0, 803, false}, {-1, 803, false}, {7, 0, false}};
    for (const auto& c : cases) {
        // Boxes pile up across rows. Without the clear, the row for 7 would still find the 803 of
        // the row before it.
        boxes.clear();
        bool closed = false;
        auto panel = make({});
        panel->onClosed = [&] { closed = true; };
        panel->field()->setText("秋原");
        panel->onSure();
        EXPECT_TRUE(utils::LoadingBar::visible()) << c.why;
        reply(c.why);
        EXPECT_FALSE(utils::LoadingBar::visible()) << "the spinner goes in every case: " << c.why;
        EXPECT_EQ(closed, c.closes) << c.why;
        EXPECT_EQ(panel->isOpen(), !c.closes) << c.why;
        EXPECT_EQ(boxes.empty() ? 0 : boxes.back().id, c.warning) << c.why;
        // Also runs in the row whose result has already closed the panel, so release has to cope
        // with a closed one.
        panel->release();
        EXPECT_FALSE(GameLogic::SocketConnection::hasCmdListener(popup::ReciveChangeNamePtl::COMMAND_ID))
            << "no listener once closed";
    }
}

TEST_F(ChangeName, AShortResultIsDropped) {
    auto panel = make({});
    auto body = std::make_shared<platform::ByteArray>();
    // One byte cannot hold the four-byte result, so the panel has to stay open and raise no box.
    body->writeByte(1);
    body->setPosition(0);
    GameLogic::SocketConnection::mainSocket().dispatchCmd(popup::ReciveChangeNamePtl::COMMAND_ID, std::nullopt, body);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
