// The web shop's browser fallback: the box naming the page's host comes first;
// without the player's OK nothing is opened; with it the browser gets a
// private local page (0600) that sends it on, never the address itself, the
// address is not logged, and the page is gone after its lifetime.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "client/DeviceServices.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/Login/LoginServices.h"
#include "client/Login/pay/StorePurchases.h"
#include "client/basic/Module.h"
#include "client/utils/ModuleDefined.h"
#include "platform/device/Device.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "platform/storage/Storage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using Login::StorePurchases;

// Each part has a use below: the host is what the box must show, the Data value is searched for in
// the log, and the quotes and angle brackets would break out of an HTML attribute if written raw.
constexpr const char* kAddress = "https://pay.example.test/shop?Data=c2VjcmV0%2Bx&ServerNo=s3&q=\"<a>\"";

// Members are built in the order written and destroyed in reverse, so the loop exists before the
// scope that makes it current, and the list of opened addresses outlives the device whose opener
// fills it.
class StorePurchasesTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("store_purchases_test");
    testing_support::TempDir dir{"velmora-store"};
    platform::Storage storage{dir.path()};
    std::vector<std::string> opened;
    // The opener takes the browser's place: it records the address and reports success, so no
    // browser starts.
    platform::Device device{[this] {
        platform::Device::Config c;
        c.urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        return c;
    }()};
    std::vector<com::RecordPtr> boxes;
    // Its address identifies the observer, so registering and removing must pass the same pointer.
    int key = 0;

    void SetUp() override {
        utils::Module::setFacade(facade);
        loop.services().provide(std::make_shared<Login::LoginStorage>(Login::LoginStorage{storage, nullptr}));
        loop.services().provide(std::make_shared<client::DeviceServices>(client::DeviceServices{&device}));
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // A notification whose body is not a record yields null here
                                     // and is skipped.
                                     if (auto* r = n.bodyAs<com::RecordPtr>()) boxes.push_back(*r);
                                 });
    }
    void TearDown() override {
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key);
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("store_purchases_test");
    }
    // Presses OK the way the box would. A missing box makes at() throw, but the callback is
    // dereferenced unchecked, so the box must carry an okCall.
    void ok(std::size_t i) { (*boxes.at(i)->get<GameLogic::mathext::OkCall>("okCall"))(StorePurchases::CONFIRM_BOX); }
};

// The port stays, while user and password are dropped so they can't pose as the host; the scheme
// matches in either case, and the host keeps its own. Addresses of other schemes give an empty
// host.
TEST(StorePurchasesPieces, TheHostOfAnAddress) {
    struct Case {
        const char *url, *host;
    };
    for (const Case& c :
         {Case{"https://pay.example.test/shop?x=1", "pay.example.test"}, Case{"http://a.test:8080", "a.test:8080"},
          Case{"https://user:pw@b.test/x", "b.test"}, Case{"HTTPS://C.test#f", "C.test"},
          Case{"file:///etc/passwd", ""}, Case{"javascript:alert(1)", ""}})
        EXPECT_EQ(StorePurchases::hostOf(c.url), c.host) << c.url;
    const std::string page = StorePurchases::redirectPage(kAddress);
    EXPECT_EQ(page.find("\"<a>\""), std::string::npos) << "the address is escaped in its attribute";
    EXPECT_NE(page.find("&quot;&lt;a&gt;&quot;"), std::string::npos);
}

TEST_F(StorePurchasesTest, WithoutTheOkNothingIsOpened) {
    StorePurchases shop(loop.services(), nullptr);  // the web shop's page only: no account web API
    shop.confirmAndOpen(kAddress);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->value<int>("id"), StorePurchases::CONFIRM_BOX);
    const auto* params = boxes[0]->get<GameLogic::mathext::BoxParams>("params");
    ASSERT_TRUE(params && params->size() == 1);
    EXPECT_EQ(std::any_cast<std::string>((*params)[0]), "pay.example.test") << "the box names the host";
    // Gives the loop a turn without moving the time, so an opening put off to the loop would show
    // up too.
    loop.advance(0);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(storage.exists(StorePurchases::PAGE));
}

TEST_F(StorePurchasesTest, TheOkOpensAPrivateLocalPageThatIsRemovedAfterUse) {
    // Must exist before the box is confirmed, or lines logged while opening would be missed.
    testing_support::LogCapture log;
    StorePurchases shop(loop.services(), nullptr);  // the web shop's page only: no account web API
    shop.confirmAndOpen(kAddress);
    ok(0);
    ASSERT_EQ(opened.size(), 1u);
    const std::filesystem::path page = storage.resolve(StorePurchases::PAGE);
    EXPECT_EQ(opened[0], "file://" + page.string()) << "only the local page reaches the opener";
    struct stat st {};
    ASSERT_EQ(::stat(page.c_str(), &st), 0);
    // The mask strips the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(page);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The searched text stops before the first ampersand, so the check holds whether or not that
    // is written as an entity.
    EXPECT_NE(text.find("pay.example.test/shop?Data=c2VjcmV0%2Bx"), std::string::npos);
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("c2VjcmV0"), std::string::npos) << line.text;
    // The stat above proved the page was there; the manual clock passes its whole lifetime at
    // once.
    loop.advance(StorePurchases::PAGE_LIFETIME_MS);
    EXPECT_FALSE(storage.exists(StorePurchases::PAGE)) << "the page goes after use";
}

TEST_F(StorePurchasesTest, AnAddressWithoutAHostAsksNothing) {
    StorePurchases shop(loop.services(), nullptr);  // the web shop's page only: no account web API
    // The host of a file address is empty, so there is nothing to name in a box and the call ends
    // before asking.
    shop.confirmAndOpen("file:///tmp/x.html");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(opened.empty());
}

}  // namespace
