// The road into the game, end to end on the real stand-in (in this process, on
// loopback) and the real start-up, headless on the manual clock: register, log
// in, choose a server, create a role; and an account with a role receives the
// all-data pushes and lands in the town. Screenshots of the login, server choice and role creation
// screens go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/ChooseServers/ChooseServersMediator.h"
#include "client/ChooseServers/ChooseServersView.h"
#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameExtension.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/Login/AccountWeb.h"
#include "client/Login/LoginMediator.h"
#include "client/Login/LoginPanel.h"
#include "client/Login/LoginView.h"
#include "client/Login/RegistPanel.h"
#include "client/Login/pay/PurchaseOrders.h"
#include "client/Login/pay/PurchaseRequests.h"
#include "client/basic/Module.h"
#include "client/basic/ModuleID.h"
#include "client/boot/ClientStart.h"
#include "client/boot/Game.h"
#include "client/boot/MainFacade.h"
#include "client/boot/ModulesRegist.h"
#include "client/boot/QzMain.h"
#include "client/chuangJian1/ChuangJian1Mediator.h"
#include "client/chuangJian1/ChuangJian1View.h"
#include "client/chuangJian1/OpenLightPanel.h"
#include "client/chuangJian1/PlayComicPanel.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/ZipManager.h"
#include "client/com/utils/PlatformType.h"
#include "client/messageBox/MessageBoxMediator.h"
#include "client/messageBox/view/MessageBoxView.h"
#include "client/ports/StorePurchasePort.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/codec/Json.h"
#include "platform/device/Device.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/native/NativeExtension.h"
#include "platform/render/StageRenderer.h"
#include "platform/settings/Settings.h"
#include "platform/storage/SampleStore.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Storage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/window/Clipboard.h"
#include "tests/support/TempDir.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/ScenarioIncludes.h"

namespace {

namespace fs = std::filesystem;
using utils::Module;

// One fixture holds the whole world of a test: clock, loop, stage, server and client, all on one
// thread. The declaration order matters because C++ destroys members in reverse, so the client and
// the server go before the stage, the loop and the clock they were built on. A test can end a
// client run with stop() and begin another with boot(); the server, the stage and the stored files
// stay as they are between the two.
class LoginRoad : public ::testing::Test {
protected:
    // Time stands still unless a test calls loop.advance(), directly or through pump(), tap() or
    // tapScreen(). Fades, page turns and retries therefore happen at known points, whatever the
    // speed of the machine.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    std::unique_ptr<platform::Device> device;
    fs::path resources = VELMORA_RESOURCE_DIR;
    // The directory belongs to the fixture and not to the client run, so what one run saves is
    // there for the next boot() of the same test, while another test begins with its own
    // directory.
    testing_support::TempDir storage{"velmora-login-road"};
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<client::ClientStart> start;
    // Ids of the warning boxes in the order they were asked for. The list fills only after
    // observe() and is emptied by stop(), so check it before ending a run.
    std::vector<int> warnings;
    std::vector<int> battles;

    // The order here is fixed by what each step needs: the server takes the finished scenario, the
    // settings take the ports that the server got, and the client starts last from those settings.
    void SetUp() override {
        platform::Settings settings;
        settings.mergeFile(resources / platform::Settings::FILE_NAME, true);

        devserver::Config config;
        // The salt and the keys are read from the same settings file the client starts with, so
        // both sides work with equal values even if the file changes.
        config.tokenSalt = settings.getString("login.tokenSalt");
        config.accountKeys = {settings.getString("accountApi.keySeed"), settings.getString("accountApi.ivSeed"),
                              settings.getString("accountApi.apkId")};
        std::ifstream in(resources / "devserver/scenario.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        config.scenario = platform::Json::parse(text.str());
        // The includes are applied first, so the additions below are made to the completed
        // scenario.
        devserver::applyIncludes(config.scenario, resources / "devserver");
        // Accounts of the tests: one whose name keeps its case (";2").
        config.scenario["accounts"].push_back({{"account", "Kage;2X"}, {"password", "PassWD"}, {"role", "影"}});
        // More servers than the list shows at once.
        if (extraServers > 0) {
            // The list is flat: one int32 with the number of servers, then five fields for each
            // server (host, port, name, index, int32). With 14 extra servers the number rises by
            // 14 and 70 fields are appended. If the two disagreed, a reader of the list would stop
            // too early or run past its end.
            auto& fields = config.scenario["serverList"]["20481"][0]["fields"];
            fields[0]["int32"] = fields[0]["int32"].get<int>() + extraServers;
            for (int i = 1; i <= extraServers; ++i) {
                for (const std::string v : {"${host}", "${gamePort}"}) fields.push_back({{"string", v}});
                fields.push_back({{"string", "竹溪" + std::to_string(i)}});
                fields.push_back({{"string", "z" + std::to_string(i)}});
                fields.push_back({{"int32", 1}});
            }
        }
        // The configuration is moved into the server, so changes to the scenario have to be made
        // above this line. The ports asked for below exist only once the server has been built.
        server = std::make_unique<devserver::DevServer>(loop, std::move(config));

        const std::string http = "http://127.0.0.1:" + std::to_string(server->httpPort());
        // These values replace the ones merged from the file, which points the client's game, list
        // and web traffic at this test's own server and its files at the temporary directory.
        settings.set("server.gamePort", server->gamePort());
        settings.set("server.serverListPort", server->listPort());
        settings.set("web.accountApiBaseUrl", http);
        settings.set("web.logBaseUrl", http);
        settings.set("web.updateBaseUrl", http + "/version/velmora/v272/");
        settings.set("storage.root", storage.path().string());

        // The settings are kept in the fixture because boot() reads them on each start. A test
        // changes one key between stop() and boot() to run the client against another address, as
        // the tests of the silent list and of the unanswered account API do.
        settings_ = std::move(settings);
        platform::Device::Config dc;
        dc.osName = "Windows 10";
        dc.application = {"com.phone.velmora272", "2.7.2"};
        device = std::make_unique<platform::Device>(std::move(dc));
        if (bootAtSetUp) boot();
    }

    // Starts the client (as a new run of the app would).
    void boot(platform::NativeScript script = {}) {
        // The new client is built before the assignment releases an old one, so a test that
        // restarts has to call stop() first; otherwise two clients would exist side by side for a
        // moment. An empty script is the default for tests that do not use the native extension.
        start = std::make_unique<client::ClientStart>(settings_, *stage, *device, resources, std::move(script));
    }

    // The client is released while its server still exists, and both go while the loop and the
    // stage are alive.
    void TearDown() override {
        stop();
        server.reset();
    }

    // Ends the client run.
    void stop() {
        // Each run starts with empty lists. The tests that look at warnings after a restart call
        // observe() again once the new login screen is up.
        warnings.clear();
        battles.clear();
        start.reset();
    }

    platform::Settings settings_;
    bool bootAtSetUp = true;
    // SetUp() reads this once, so it has to be set before LoginRoad::SetUp() runs, as
    // LoginRoadManyServers does. Setting it in a test body has no effect; 0 leaves the scenario's
    // own list.
    int extraServers = 0;

    // Runs the loop (virtual time in steps of 20 ms, real socket traffic
    // between them) until `done`, at most `maxMs` of virtual time.
    bool pump(const std::function<bool()>& done, double maxMs = 20000) {
        // The condition is tested before each step, so one that already holds costs no virtual
        // time, and once more after the last step. The default of 20000 gives at most 1000 steps.
        // Since each step also serves the sockets once, a larger maxMs leaves more turns for real
        // traffic as well as more virtual time.
        for (double t = 0; t < maxMs; t += 20) {
            if (done()) return true;
            loop.runOnce(2);
            loop.advance(20);
        }
        return done();
    }

    // Registers on the facade of the running client, so it is called after a start, and boxes
    // asked for earlier are not recorded.
    void observe() {
        auto facade = client::MainFacade::getInstance();
        facade->registerObserver("MessageBoxWarnOpen", this, [this](platform::Notification& n) {
            // bodyAs gives a pointer to a record pointer, hence two checks: the body has the
            // expected type, and the record in it is not null. Other bodies are passed over.
            if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r) warnings.push_back((*r)->value<int>("id"));
        });
        facade->registerObserver("ReqEnterWar", this, [this](platform::Notification& n) {
            if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r) battles.push_back((*r)->value<int>("type"));
        });
    }

    // A tap at the centre of a display object.
    void tap(const std::shared_ptr<platform::DisplayObject>& o) {
        // A failed ASSERT leaves only this helper. The test is marked as failed but goes on with
        // its next line, so later messages may be consequences of this one.
        ASSERT_TRUE(o);
        ASSERT_TRUE(o->stage()) << o->name() << " is not on the stage";
        // The bounds are taken in stage coordinates, so nested and scaled objects work too: with x
        // 100 and width 50 the press is at 125. The press goes to the stage as a point and not to
        // the object, so the road of a real pointer is tested along with the button.
        const platform::Rectangle r = o->getBounds(stage.get());
        stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        loop.advance(200);
    }

    // A tap in the middle of the screen.
    void tapScreen() {
        // On the stage of 1136 by 640 this is the point 568, 320. The 100 ms afterwards are much
        // shorter than the 1100 ms the tests allow for a page turn, so two calls in a row put the
        // second tap inside the turn.
        stage->pointerDown(stage->stageWidth() / 2.0, stage->stageHeight() / 2.0);
        stage->pointerUp(stage->stageWidth() / 2.0, stage->stageHeight() / 2.0);
        loop.advance(100);
    }

    // The old text is cleared first because some fields already hold a prompt, a suggestion or an
    // earlier entry. The text is given to the stage, which is why the field must have the focus.
    // The focus stays there afterwards, so a following Return goes to the field typed last.
    void type(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        field->setText("");
        stage->setFocus(field.get());
        stage->textInput(text);
    }

    // The picture is for people to look at: nothing compares it, and a later run writes over the
    // file of the same name.
    void screenshot(const std::string& name) {
        const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng((dir / name).string());
    }

    // Gives null both when there is no such mediator and when it has another type. The tests read
    // null as "this module is not open", so ask again after each step instead of keeping an old
    // answer.
    template <class M>
    std::shared_ptr<M> mediator(std::string_view module) {
        return std::dynamic_pointer_cast<M>(Module::GetMediator(module));
    }

    std::shared_ptr<Login::LoginView> loginScreen() {
        auto m = mediator<Login::LoginMediator>("LoginModule");
        return m ? m->loginView() : nullptr;
    }

    std::shared_ptr<ChooseServers::ChooseServersMediator> serverChoice() {
        return mediator<ChooseServers::ChooseServersMediator>("ChooseServersModule");
    }

    // A null container gives null, so a wrong name in a chain of lookups ends at the ASSERT in
    // tap() or type() with a message instead of a crash.
    std::shared_ptr<platform::DisplayObject> child(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                                                   std::string_view name) {
        return c ? c->getChildByName(name) : nullptr;
    }

    // From the start to the server choice with its list.
    void logInAs(const std::string& account, const std::string& password) {
        // This includes observe(), so callers can use warnings and battles at once. It ends on the
        // server choice with the list loaded and no server entered; entering is left to the test.
        ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; })) << "the login screen opens";
        observe();
        auto view = loginScreen();
        type(view->loginPanel()->nameField(), account);
        type(view->loginPanel()->passwordField(), password);
        tap(child(view->ui(), "loginBtn"));
        ASSERT_TRUE(pump([&] { return serverChoice() && serverChoice()->serverList(); })) << "the server list arrives";
    }
};

TEST_F(LoginRoad, RegisterLogInChooseAServerAndCreateARole) {
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; })) << "the login screen opens";
    observe();
    auto view = loginScreen();
    // The storage is empty on this first run, so the field shows its prompt and not a remembered
    // name.
    EXPECT_EQ(view->loginPanel()->nameField()->text(), "请输入用户名");
    screenshot("login_screen.png");

    // Registration.
    tap(child(view->ui(), "registBtn"));
    ASSERT_EQ(view->state(), Login::LoginView::State::RegistForm);
    type(view->registPanel()->nameField(), "roadnew1");
    type(view->registPanel()->passwordField(), "135790");
    type(view->registPanel()->confirmField(), "135790");
    tap(child(view->registPanel()->art(), "confirm_btn"));
    ASSERT_TRUE(pump([&] { return view->state() == Login::LoginView::State::LoginForm; })) << "registered";
    // Registration hands its name to the login form and ticks the remember box. That is why the
    // login below needs no typing.
    EXPECT_EQ(view->loginPanel()->nameField()->text(), "roadnew1");
    EXPECT_TRUE(view->loginPanel()->remember());
    // Only this id is counted, so the check is that the box came exactly once, not that it was the
    // only one.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), 7613), 1);

    // The first login opens the server choice with the list.
    tap(child(view->ui(), "loginBtn"));
    ASSERT_TRUE(pump([&] { return serverChoice() && serverChoice()->serverList(); })) << "the server list arrives";
    auto choice = serverChoice()->chooseView();
    // The list has arrived, but the view gets a little virtual time before its selection and tiles
    // are read.
    loop.advance(100);
    ASSERT_TRUE(choice->selected());
    EXPECT_EQ(choice->selected()->index, "s3") << "the recommended server";
    EXPECT_EQ(choice->tiles().size(), 3u) << "the hidden server has no tile";
    screenshot("server_choice.png");

    // Entering: the second login, the game connection, and no role yet.
    tap(choice->enterBtnArt());
    // The limit is longer than the default because several exchanges with the server follow one
    // another before the module opens.
    ASSERT_TRUE(pump([&] { return mediator<chuangJian1::ChuangJian1Mediator>("ChuangJian1Module") != nullptr; }, 30000))
        << "role creation opens";
    EXPECT_EQ(client::Const::serverNameIdx, "s3");
    EXPECT_FALSE(loginScreen()) << "the login screen closed";
    auto panel = mediator<chuangJian1::ChuangJian1Mediator>("ChuangJian1Module")->panel();

    // The fade, three comic pages, the dark screen, the role screen.
    loop.advance(2600);
    // From here on fixed advances take the place of pump(): the comic runs on the virtual clock
    // alone. The test waits a little longer than each animation needs, so a change to their
    // lengths has to be followed here.
    ASSERT_TRUE(panel->comic());
    // Two taps lead from page 1 to page 3, each followed by the time for the turn. The third tap,
    // below the loop, finds no further page and brings the dark screen; the role screen comes
    // after that without a tap.
    for (int page = 1; page <= 2; ++page) {
        tapScreen();
        loop.advance(1100);
    }
    EXPECT_EQ(panel->comic()->pageIdx(), 3);
    tapScreen();
    EXPECT_TRUE(panel->darkScreen());
    loop.advance(3100);
    ASSERT_TRUE(panel->roleView());
    loop.advance(1300);
    auto role = panel->roleView();
    EXPECT_EQ(role->sex(), 1) << "the female figure is selected";
    EXPECT_FALSE(role->name().empty());
    screenshot("role_creation.png");

    // A taken name is refused and the screen stays; a free one creates the role.
    auto nameField = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child(role->art(), "nameMc"));
    type(std::dynamic_pointer_cast<platform::TextField>(child(nameField, "nameTf")), "忍者小明");
    // The create button takes a press wherever its face is drawn, as a
    // player's finger or mouse expects; the press lands on the face.
    auto createBtn = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child(role->art(), "createBtn"));
    ASSERT_TRUE(createBtn);
    const auto face = child(createBtn, "face"), touchArea = child(createBtn, "touchButtonHitArea");
    ASSERT_TRUE(face && touchArea);
    // Both rectangles are measured in stage coordinates, so they can be compared although the two
    // objects are separate children. Position and size may differ by one unit at most.
    const platform::Rectangle drawn = face->getBounds(stage.get()), taken = touchArea->getBounds(stage.get());
    EXPECT_NEAR(taken.x, drawn.x, 1);
    EXPECT_NEAR(taken.y, drawn.y, 1);
    EXPECT_NEAR(taken.width, drawn.width, 1);
    EXPECT_NEAR(taken.height, drawn.height, 1);
    tap(face);
    // The refusal comes from the server, so it has to be pumped for. The role screen stays open,
    // and the same name field is used again below.
    ASSERT_TRUE(pump([&] { return std::count(warnings.begin(), warnings.end(), 12) == 1; })) << "the name is taken";
    type(std::dynamic_pointer_cast<platform::TextField>(child(nameField, "nameTf")), "新忍者");
    // A double press sends two requests (the second is refused: the name is now taken).
    int creates = 0;
    // The socket reports what it sends as debug events, and 4109 is the create request. The
    // listener holds a reference to the local counter, so it is removed before the test ends; the
    // fixture is the key by which it is found again.
    GameLogic::SocketConnection::mainSocket().addEventListener(
        GameLogic::SocketDebugEvent::SEND, platform::ListenerKey(this), [&](platform::Event& e) {
            if (auto* d = dynamic_cast<GameLogic::SocketDebugEvent*>(&e); d && d->cmdID == 4109) ++creates;
        });
    // The handler is called directly because tap() lets 200 ms pass after each press. Here no time
    // lies between the two, and both requests are out before the first answer can arrive.
    role->onClickCreate();
    role->onClickCreate();
    EXPECT_EQ(creates, 2);
    GameLogic::SocketConnection::mainSocket().removeEventListenersOf(this);
    // The three conditions belong together: the comic is there again, it has moved from page 3 to
    // page 4, and the role screen has gone. Testing the page alone could succeed while the role
    // screen is still flying out.
    ASSERT_TRUE(pump([&] { return panel->comic() && panel->comic()->pageIdx() == 4 && !panel->roleView(); }))
        << "the role screen flies out onto page 4";
    tapScreen();
    loop.advance(2000);
    // The whole list is compared, so the refused second request must not lead to a second battle
    // either.
    EXPECT_EQ(battles, std::vector<int>{4}) << "the first battle is asked for";
    EXPECT_FALSE(mediator<chuangJian1::ChuangJian1Mediator>("ChuangJian1Module"));
}

// The desktop's keys on the forms of the road: Tab walks a form's fields,
// Ctrl+A and Ctrl+V replace a field's text within its limit, and Return in a
// field does what the form's main button does (register, log in, create).
TEST_F(LoginRoad, TabPasteAndReturnOnEachForm) {
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    observe();
    auto view = loginScreen();
    // The first flag is Ctrl and the third is Shift.
    const platform::Stage::Modifiers ctrl{true, false, false}, shift{false, false, true};
    // Sends a full press and release. Advancing by 0 gives the loop a turn without moving the
    // clock, so nothing timed runs on between two keys.
    auto press = [&](std::uint32_t key, platform::Stage::Modifiers mods = {}) {
        stage->keyDown(key, 0, mods);
        stage->keyUp(key, 0, mods);
        loop.advance(0);
    };

    tap(child(view->ui(), "registBtn"));
    auto* form = view->registPanel();
    stage->setFocus(form->nameField().get());
    press(platform::Keyboard::TAB);
    EXPECT_EQ(stage->focus(), form->passwordField().get());
    press(platform::Keyboard::TAB);
    EXPECT_EQ(stage->focus(), form->confirmField().get());
    // Two steps back from the confirm field pass the password and end at the name, which shows
    // that Shift+Tab follows the same order in reverse.
    press(platform::Keyboard::TAB, shift);
    press(platform::Keyboard::TAB, shift);
    EXPECT_EQ(stage->focus(), form->nameField().get());
    // A pasted name longer than the field allows is cut to its limit.
    platform::Services::current().ensure<platform::Clipboard>().setText("keyroad1234567890abcdef");
    // The field still holds the suggested name. Selecting all of it first makes the paste replace
    // it; otherwise the pasted text would be joined to the suggestion. The clipboard holds 23
    // characters, and the expected text is its first MAX_CHARS characters.
    press('A', ctrl);
    press('V', ctrl);
    EXPECT_EQ(form->nameField()->text(),
              std::string("keyroad1234567890abcdef").substr(0, Login::RegistPanel::MAX_CHARS));
    type(form->nameField(), "keyroad1");
    type(form->passwordField(), "246802");
    type(form->confirmField(), "246802");
    // The confirm field was typed last and still has the focus, so this Return comes from a field
    // and no button is touched.
    press(platform::Keyboard::ENTER);
    ASSERT_TRUE(pump([&] { return view->state() == Login::LoginView::State::LoginForm; })) << "Return registers";

    stage->setFocus(view->loginPanel()->nameField().get());
    press(platform::Keyboard::TAB);
    EXPECT_EQ(stage->focus(), view->loginPanel()->passwordField().get()) << "the hidden form's fields are skipped";
    press(platform::Keyboard::ENTER);
    ASSERT_TRUE(pump([&] { return serverChoice() && serverChoice()->serverList(); })) << "Return logs in";
    loop.advance(100);
    tap(serverChoice()->chooseView()->enterBtnArt());
    ASSERT_TRUE(
        pump([&] { return mediator<chuangJian1::ChuangJian1Mediator>("ChuangJian1Module") != nullptr; }, 30000));
    auto panel = mediator<chuangJian1::ChuangJian1Mediator>("ChuangJian1Module")->panel();
    loop.advance(2600);
    // Here the third tap is part of the loop, so the dark screen has already had 1100 ms before
    // the 3100 ms below.
    for (int page = 1; page <= 3; ++page) {
        tapScreen();
        loop.advance(1100);
    }
    loop.advance(3100);
    ASSERT_TRUE(panel->roleView());
    loop.advance(1300);
    auto nameMc =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child(panel->roleView()->art(), "nameMc"));
    auto nameTf = std::dynamic_pointer_cast<platform::TextField>(child(nameMc, "nameTf"));
    type(nameTf, "键盘忍者");
    int creates = 0;
    GameLogic::SocketConnection::mainSocket().addEventListener(
        GameLogic::SocketDebugEvent::SEND, platform::ListenerKey(this), [&](platform::Event& e) {
            if (auto* d = dynamic_cast<GameLogic::SocketDebugEvent*>(&e); d && d->cmdID == 4109) ++creates;
        });
    press(platform::Keyboard::ENTER);
    // The request goes out while the key is being handled, so it can be counted without pumping.
    // Only the answer, checked below, has to travel.
    EXPECT_EQ(creates, 1) << "Return creates the role";
    GameLogic::SocketConnection::mainSocket().removeEventListenersOf(this);
    EXPECT_TRUE(pump([&] { return !panel->roleView(); })) << "the role screen flies out";
}

// Escape on each screen of the road: the registration form and the server
// list go back, the server screen itself goes back to the login screen; the
// login screen asks whether to leave (box 501), and Escape on that box
// cancels it.
TEST_F(LoginRoad, EscapeGoesBackOnEachScreenOfTheRoad) {
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    observe();
    auto view = loginScreen();
    // Looks the box up afresh on each call, since Escape opens and closes it during the test. The
    // result is null when the message box service is missing as well as when box 501 is not open.
    auto exitBox = [&] {
        auto service = std::dynamic_pointer_cast<messageBox::MessageBoxMediator>(
            Module::RetrieveMediator(messageBox::MessageBoxMediator::NAME));
        return service ? service->confirmBox(501) : nullptr;
    };
    auto escape = [&] {
        stage->keyDown(platform::Keyboard::BACK);
        loop.advance(200);
    };
    // The first Escape must open the question and the second must close it, so the screen is left
    // as it was found and the helper can be used again later.
    auto asksThenCancels = [&](const char* where) {
        escape();
        EXPECT_TRUE(exitBox()) << where << ": a bare screen asks";
        escape();
        EXPECT_FALSE(exitBox()) << where << ": Escape on the box cancels it";
    };
    asksThenCancels("login");
    tap(child(view->ui(), "registBtn"));
    ASSERT_EQ(view->state(), Login::LoginView::State::RegistForm);
    escape();
    EXPECT_EQ(view->state(), Login::LoginView::State::LoginForm) << "the form goes back";
    EXPECT_FALSE(exitBox());

    type(view->loginPanel()->nameField(), "ninja01");
    type(view->loginPanel()->passwordField(), "123456");
    tap(child(view->ui(), "loginBtn"));
    ASSERT_TRUE(pump([&] { return serverChoice() && serverChoice()->serverList(); }));
    loop.advance(100);
    auto choice = serverChoice()->chooseView();
    tap(choice->clickarea());
    ASSERT_TRUE(choice->serverSel()->visible()) << "the list opens";
    // Escape works from the top layer down. This one closes only the list, leaving the server
    // screen and its enter button; the next one, with no list open, leaves the server screen
    // itself.
    escape();
    EXPECT_FALSE(choice->serverSel()->visible()) << "the list goes back";
    EXPECT_TRUE(choice->enterMc()->visible());
    EXPECT_FALSE(exitBox());
    escape();
    EXPECT_FALSE(exitBox()) << "the server screen goes back instead of asking";
    // Going back closes one module and opens another, so both halves are waited for. Asking again
    // afterwards shows that the login screen still answers Escape after the round trip.
    ASSERT_TRUE(pump([&] { return !serverChoice() && loginScreen(); })) << "back on the login screen";
    asksThenCancels("login again");

    // A notice without buttons (reconnecting) stays under Escape and asks nothing.
    int oks = 0;
    // The callback counts the confirmations, so the test can tell a box that stays open from one
    // that Escape has quietly confirmed.
    GameLogic::mathext::openMessageBox(299, std::nullopt, true, [&](int) { ++oks; });
    loop.advance(100);
    escape();
    auto service = std::dynamic_pointer_cast<messageBox::MessageBoxMediator>(
        Module::RetrieveMediator(messageBox::MessageBoxMediator::NAME));
    ASSERT_TRUE(service);
    EXPECT_TRUE(service->confirmBox(299));
    EXPECT_FALSE(exitBox());
    EXPECT_EQ(oks, 0);
    // Escape leaves this box alone, so the test confirms it directly. The last check covers the
    // whole test: none of the cancelled questions has asked the device to exit.
    service->confirmBox(299)->confirm();
    EXPECT_FALSE(device->exitRequested());
}

// The first test finds 3 tiles; with 14 more servers there are 17, enough to pass the 10 that the
// scrolling test asks for and to give the grid something to scroll.
class LoginRoadManyServers : public LoginRoad {
protected:
    void SetUp() override {
        // Must come before the base SetUp(), which builds the scenario and starts the server from
        // it.
        extraServers = 14;
        LoginRoad::SetUp();
    }
};

// The server list's grid scrolls with the wheel and by dragging (a drag
// chooses nothing), and a tap outside the list closes it.
TEST_F(LoginRoadManyServers, TheServerGridScrollsByWheelAndDragAndATapOutsideClosesIt) {
    logInAs("ninja01", "123456");
    loop.advance(100);
    auto choice = serverChoice()->chooseView();
    ASSERT_GT(choice->tiles().size(), 10u);
    tap(choice->clickarea());
    ASSERT_TRUE(choice->serverSel()->visible());
    // The grid is reached through the parent of a tile. parent() gives no shared pointer, so
    // shared_from_this() supplies one for the cast.
    auto grid = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        choice->tiles().front()->art()->parent()->shared_from_this());
    ASSERT_TRUE(grid);
    const double top = grid->y();
    // The point is measured once, before anything scrolls. The later wheel and drag events use the
    // same place on the stage, which lies over the grid, even though another tile may be under it
    // by then.
    const platform::Rectangle first = choice->tiles()[2]->art()->getBounds(stage.get());
    const double x = first.x + first.width / 2, y = first.y + first.height / 2;

    stage->pointerWheel(x, y, -2);
    EXPECT_LT(grid->y(), top) << "the wheel scrolls the grid";
    const double afterWheel = grid->y();
    // The turn back is five times as large as the turn before, so the grid would pass its start if
    // the position were not held at the limit.
    stage->pointerWheel(x, y, 10);
    EXPECT_DOUBLE_EQ(grid->y(), top) << "not past its start";

    // This is a copy of the index, so it still holds the old choice if the selection changes
    // during the drag.
    const auto selectedBefore = choice->selected()->index;
    stage->pointerDown(x, y);
    // Eight moves of 15 make 120 upwards, the place where the pointer is released. The clock moves
    // between them as in a real drag, and the second afterwards lets any remaining movement end
    // before the position is read.
    for (int step = 1; step <= 8; ++step) {
        stage->pointerMove(x, y - 15 * step);
        loop.advance(20);
    }
    stage->pointerUp(x, y - 120);
    loop.advance(1000);
    EXPECT_LT(grid->y(), top) << "a drag scrolls the grid";
    EXPECT_EQ(choice->selected()->index, selectedBefore) << "a drag chooses no server";
    EXPECT_NE(afterWheel, top);

    // The corner of the stage lies outside the list. The raw events are used because there is no
    // object here for tap() to aim at.
    stage->pointerDown(8, 8);
    stage->pointerUp(8, 8);
    loop.advance(100);
    EXPECT_FALSE(choice->serverSel()->visible()) << "a tap outside closes the list";
    EXPECT_TRUE(choice->enterMc()->visible());
}

TEST_F(LoginRoad, AnAccountWithARoleReceivesTheAllDataPushes) {
    logInAs("ninja01", "123456");
    auto choice = serverChoice()->chooseView();
    // The proxy is looked up on each call, because it and the data in it appear only while the
    // pushes are coming in.
    auto proxy = [] {
        return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    };
    tap(choice->enterBtnArt());
    ASSERT_TRUE(pump(
        [&] {
            // The proxy, the player and the base information can each still be missing at an early
            // step, so they are tested from the outside in.
            auto p = proxy();
            return p && p->player && p->player->baseInfo;
        },
        30000))
        << "the player's properties arrived";
    EXPECT_FALSE(mediator<chuangJian1::ChuangJian1Mediator>("ChuangJian1Module"));
    EXPECT_FALSE(serverChoice()) << "all modules closed for the game";
    ASSERT_TRUE(pump([] { return Module::GetMediator("MainUIModule") != nullptr; }, 30000))
        << "the guide information of the pushes opens the town";
    EXPECT_FALSE(utils::UiLoadingBar::isShow()) << "the loading picture went with the town's opening";
    loop.advance(1000);
    // UiLoadingBar and LoadingBar are two separate displays, so each needs its own check; one may
    // be gone while the other still covers the town.
    EXPECT_FALSE(utils::LoadingBar::visible());
    screenshot("town_after_login.png");
}

TEST_F(LoginRoad, AWrongPasswordIsAWarningAndTheScreenStays) {
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    observe();
    auto view = loginScreen();
    type(view->loginPanel()->nameField(), "ninja01");
    type(view->loginPanel()->passwordField(), "000000");
    tap(child(view->ui(), "loginBtn"));
    ASSERT_TRUE(pump([&] { return !warnings.empty(); }));
    // Comparing the whole list shows that one wrong password brings one box and no second one. The
    // loading bar is checked too, because a bar left standing would cover the form the player has
    // to use again.
    EXPECT_EQ(warnings, std::vector<int>{7611});
    EXPECT_FALSE(serverChoice());
    EXPECT_FALSE(utils::LoadingBar::visible());
}

TEST_F(LoginRoad, RememberedLoginAcrossRestartsAndUntickingForgetsIt) {
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    auto view = loginScreen();
    type(view->loginPanel()->nameField(), "ninja01");
    type(view->loginPanel()->passwordField(), "123456");
    // The box is ticked before the login, and the files are read only after the server choice has
    // opened.
    tap(child(view->loginPanel()->art(), "selectedItem"));
    ASSERT_TRUE(view->loginPanel()->remember());
    tap(child(view->ui(), "loginBtn"));
    ASSERT_TRUE(pump([&] { return serverChoice() != nullptr; }));

    // The test opens the client's directory with its own Storage object, so it sees what is really
    // on disk and not what the running client remembers.
    platform::Storage files(storage.path());
    EXPECT_EQ(platform::SecretStore(files).read("qz_userpw.txt").value_or(""), "123456");
    // The same file name can exist in two stores. Finding it in the secret store is not enough;
    // the plain copy under samples/ must be absent as well.
    EXPECT_FALSE(files.exists("samples/qz_userpw.txt")) << "no plain password file";

    stop();
    boot();
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    // The view has to be fetched again: the earlier pointer belongs to the run that was stopped.
    view = loginScreen();
    EXPECT_TRUE(view->loginPanel()->remember());
    EXPECT_EQ(view->loginPanel()->nameField()->text(), "ninja01");
    EXPECT_EQ(view->loginPanel()->passwordField()->text(), "123456");
    EXPECT_TRUE(view->loginPanel()->passwordField()->displayAsPassword());

    // Unticking deletes the stored name and password.
    tap(child(view->loginPanel()->art(), "selectedItem"));
    // Both are gone straight after the tap, with no login or restart in between.
    EXPECT_FALSE(files.exists("samples/qz_username.txt"));
    EXPECT_FALSE(platform::SecretStore(files).exists("qz_userpw.txt"));
}

TEST_F(LoginRoad, APlainPasswordOfAnOlderInstallMovesIntoTheSecretStore) {
    // The client started by SetUp() is ended first, so the files below are in place before the
    // next run reads them.
    stop();
    platform::Storage files(storage.path());
    platform::SampleStore(files).write("qz_username.txt", platform::JsonValue("ninja01"));
    // The blanks around the value are there on purpose. The field shows it trimmed, while the
    // secret store keeps it with its blanks, so trimming belongs to reading for the form and not
    // to the move.
    platform::SampleStore(files).write("qz_userpw.txt", platform::JsonValue(" 123456 "));
    platform::SampleStore(files).write("qz_selected.txt", platform::JsonValue(true));
    boot();
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    EXPECT_EQ(loginScreen()->loginPanel()->passwordField()->text(), "123456") << "read once, trimmed";
    EXPECT_FALSE(files.exists("samples/qz_userpw.txt")) << "the plain file is deleted";
    EXPECT_EQ(platform::SecretStore(files).read("qz_userpw.txt").value_or(""), " 123456 ");
}

TEST_F(LoginRoad, NamesAreLowerCasedUnlessTheyHoldTheMarkSemicolonTwo) {
    // "NINJA01" logs in as ninja01; "Kage;2X" keeps its case (and so does its password).
    for (const auto& [name, password] :
         {std::pair<std::string, std::string>{"NINJA01", "123456"}, {"Kage;2X", "PassWD"}}) {
        ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
        observe();
        auto view = loginScreen();
        type(view->loginPanel()->nameField(), name);
        type(view->loginPanel()->passwordField(), password);
        tap(child(view->ui(), "loginBtn"));
        EXPECT_TRUE(pump([&] { return serverChoice() != nullptr; })) << name;
        EXPECT_TRUE(warnings.empty()) << name;
        // Ends the run after its checks, because stop() also clears the warnings. The client
        // booted after the last pair is released by TearDown().
        stop();
        boot();
    }
}

TEST_F(LoginRoad, RegistrationFormChecks) {
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    observe();
    auto view = loginScreen();
    tap(child(view->ui(), "registBtn"));
    auto* form = view->registPanel();
    // The suggestion: 4 letters and 4 digits 1-9; a password of 6 digits 1-9, confirmed.
    const std::string suggested = form->nameField()->text();
    ASSERT_EQ(suggested.size(), 8u);
    // The first character that is not a lower-case letter stands at position 4, so positions 0 to
    // 3 are letters. The next check finds nothing but 1 to 9 in the other four, so a 0 would fail
    // it.
    EXPECT_EQ(suggested.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), 4u);
    EXPECT_EQ(suggested.substr(4).find_first_not_of("123456789"), std::string::npos);
    EXPECT_EQ(form->passwordField()->text(), form->confirmField()->text());
    struct Case {
        const char *name, *pw, *confirm;
        int warning;
    };
    // Each row must bring exactly one warning. The row with both a short name and a short password
    // therefore shows that the checks report one result and not a list. The last row has a
    // well-formed entry and is refused only because the account exists.
    const Case cases[] = {
        {"abcdef", "Secret1", "secret1", 7625},  // differ only in case
        {"abcde", "secret1", "secret1", 7629},   // 5 characters
        {"abcdef", "se cret", "se cret", 7630}, {"ab", "x", "x", 7631},
        {"ninja01", "123456", "123456", 7614},  // already registered
    };
    for (const Case& c : cases) {
        // Without this the comparison below would also see the ids of the earlier rows.
        warnings.clear();
        type(form->nameField(), c.name);
        type(form->passwordField(), c.pw);
        type(form->confirmField(), c.confirm);
        tap(child(form->art(), "confirm_btn"));
        EXPECT_TRUE(pump([&] { return !warnings.empty(); })) << c.name;
        EXPECT_EQ(warnings, std::vector<int>{c.warning}) << c.name;
        EXPECT_EQ(view->state(), Login::LoginView::State::RegistForm);
    }
    tap(child(form->art(), "cancel_btn"));
    EXPECT_EQ(view->state(), Login::LoginView::State::LoginForm);
}

TEST_F(LoginRoad, SocialNetworkLoginThroughTheScriptedExtension) {
    struct Case {
        const char* level;
        bool opensServerChoice;
    };
    for (const Case& c : {Case{"onCancel", false}, Case{"error", false}, Case{"fbninja|100001", true}}) {
        stop();
        // Each case needs its own start, because the script with the answers of the native
        // extension is given to the client when it is built. Only the level of the login answer
        // differs between cases.
        boot(platform::NativeScript::fromJson(std::string(R"({"facebook_init": [{"code": "facebook_init", "level": ""}],
            "facebook_login": [{"code": "facebook_login", "level": ")") +
                                              c.level + R"("}]})"));
        // The login button is tapped only after the scripted answer to the initialisation has
        // arrived and set this flag.
        ASSERT_TRUE(pump([&] { return loginScreen() != nullptr && client::Const::sdkInitSuccess; })) << c.level;
        observe();
        auto view = loginScreen();
        tap(child(view->ui(), "facebookBtn"));
        // The result is left unused on purpose: in the two refused cases the server choice never
        // opens and the 3000 ms simply run out. The next line decides whether that was right for
        // the case.
        pump([&] { return serverChoice() != nullptr; }, 3000);
        EXPECT_EQ(serverChoice() != nullptr, c.opensServerChoice) << c.level;
        EXPECT_EQ(view->state(),
                  c.opensServerChoice ? Login::LoginView::State::Social : Login::LoginView::State::LoginForm)
            << c.level;
        if (c.opensServerChoice) {
            EXPECT_TRUE(client::Const::isFB);
            // The level carries two parts divided by a bar, and the login name is the part before
            // it: "fbninja|100001" gives "fbninja".
            EXPECT_EQ(client::Const::loginName, "fbninja");
        }
    }
}

TEST_F(LoginRoad, TwoPurchasesInFlightEachReportTheirOwnOrder) {
    logInAs("ninja01", "123456");
    tap(serverChoice()->chooseView()->enterBtnArt());
    pump([&] { return !serverChoice(); }, 5000);
    auto* web = platform::findService<Login::AccountWeb>();
    auto* store = platform::findPort<client::StorePurchasePort>();
    ASSERT_TRUE(web && store);

    std::vector<std::string> orders;
    Login::BuildOrder first(
        web, [&](const std::string& o) { orders.push_back(o); }, "gem.60");
    Login::BuildOrder second(
        web, [&](const std::string& o) { orders.push_back(o); }, "gem.300");
    // Both requests leave before the loop runs, so neither answer can be in when the second is
    // made. The callbacks write into the local list, which outlives both order objects.
    first.requstPayLogin();
    second.requstPayLogin();
    ASSERT_TRUE(pump([&] { return orders.size() == 2; })) << "two orders";
    ASSERT_NE(orders[0], orders[1]);
    // The store is told of both orders before any purchase is reported. The report further down
    // with a payload that was not announced here is turned away.
    store->billingStarted(orders[0]);
    store->billingStarted(orders[1]);
    // A report matched against this current order would credit the first purchase to the second.
    // The checks below hold only if the order is taken from the developerPayload of the report
    // itself.
    client::Const::orderNum = orders[1];  // the newer order is the current one

    // The store reports the first purchase after the second order was made.
    int accepted = 0;
    EXPECT_TRUE(store->reportPurchase(R"({"developerPayload":")" + orders[0] + R"(","productId":"gem.60"})",
                                      [&] { ++accepted; }));
    // The refused report comes between two good ones. It returns false, and the third report must
    // still be accepted.
    EXPECT_FALSE(store->reportPurchase(R"({"developerPayload":"someone-else"})", [&] { ++accepted; }));
    EXPECT_TRUE(store->reportPurchase(R"({"developerPayload":")" + orders[1] + R"(","productId":"gem.300"})",
                                      [&] { ++accepted; }));
    ASSERT_TRUE(pump([&] { return accepted == 2; }));
    // The server's own record is the final proof: two payments, each under its own order number,
    // with the product named in the text of the first.
    ASSERT_EQ(server->accounts().paid().size(), 2u);
    EXPECT_EQ(server->accounts().paid()[0].first, orders[0]);
    EXPECT_NE(server->accounts().paid()[0].second.find("gem.60"), std::string::npos);
    EXPECT_EQ(server->accounts().paid()[1].first, orders[1]);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LoginRoad, ASilentServerListConnectionIsReplacedAndAsksAgain) {
    stop();
    // A server-list stand-in that keeps silent on the first request and
    // answers the second with a compressed list.
    int requests = 0;
    // Holding the shared pointers keeps the first connection open. The client therefore meets
    // silence and not a closed connection, which would be a different case.
    std::vector<std::shared_ptr<devserver::Connection>> connections;
    const platform::JsonValue list = platform::Json::parse(
        R"([{"int32": 1}, {"string": "127.0.0.1"}, {"string": "9101"}, {"string": "沙岭"}, {"string": "s7"}, {"int32": 0}])");
    // Port 0 lets the system choose a free port, which silent.port() tells afterwards. The
    // handlers refer to the local variables above, so those are declared before the listener.
    devserver::Listener silent(loop, 0, [&](std::shared_ptr<devserver::Connection> c) {
        connections.push_back(c);
        c->start([&](devserver::Connection& conn) {
            auto& in = conn.input();
            // One read may bring part of a frame or several frames. The header has four bytes, low
            // byte first: the command, then the total length including the header. The command
            // bytes 1 and 80 give 1 + 80 * 256 = 20481. An incomplete frame stays in the buffer
            // for the next read, and a length under 4 ends the loop, since a length of 0 would
            // remove nothing and repeat for good.
            while (in.size() >= 4) {
                const std::size_t total = in[2] | (in[3] << 8);
                if (total < 4 || in.size() < total) break;
                const int cmd = in[0] | (in[1] << 8);
                in.erase(in.begin(), in.begin() + static_cast<long>(total));
                // The counter moves only for the list request, because the right side of the
                // condition is not evaluated for other commands.
                if (cmd == 20481 && ++requests == 2)
                    conn.send(devserver::buildFrame(20482, devserver::buildBody(list, {}), true));
            }
        });
    });
    // Set while no client is running, so that the next boot() takes the new port; the other
    // settings still lead to the fixture's server.
    settings_.set("server.serverListPort", silent.port());
    boot();
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    auto view = loginScreen();
    type(view->loginPanel()->nameField(), "ninja01");
    type(view->loginPanel()->passwordField(), "123456");
    tap(child(view->ui(), "loginBtn"));
    ASSERT_TRUE(pump([&] { return requests == 1; })) << "the first connection asks";
    // The wait between the attempts is virtual time, so the silence costs the test little real
    // time.
    ASSERT_TRUE(pump([&] { return serverChoice() && serverChoice()->serverList(); }, 20000))
        << "the retry's connection asks again and the list arrives";
    // Exactly two requests: the retry asks once, and the arrival of the list ends the retrying.
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(serverChoice()->retrying());
    ASSERT_TRUE(serverChoice()->chooseView()->selected());
    EXPECT_EQ(serverChoice()->chooseView()->selected()->index, "s7");
}

TEST_F(LoginRoad, AnAccountApiThatDoesNotAnswerIsAWarningNotAReconnectBox) {
    stop();
    // Only the account API is moved, to a loopback port where normally nothing listens; the other
    // addresses keep working. The failure can thus come from the account request alone.
    settings_.set("web.accountApiBaseUrl", "http://127.0.0.1:1");
    boot();
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    observe();
    std::vector<std::string> reconnects;
    client::MainFacade::getInstance()->registerObserver(
        "ModuleManagerProxy_openSocketClose", this, [&](platform::Notification& n) { reconnects.push_back(n.name()); });
    auto view = loginScreen();
    type(view->loginPanel()->nameField(), "ninja01");
    type(view->loginPanel()->passwordField(), "123456");
    tap(child(view->ui(), "loginBtn"));
    ASSERT_TRUE(pump([&] { return !warnings.empty(); }));
    EXPECT_EQ(warnings, std::vector<int>{150});
    EXPECT_FALSE(utils::LoadingBar::visible());
    // A reconnect notice could come late, so a further 16 seconds of virtual time pass before its
    // absence is checked.
    loop.advance(16000);
    EXPECT_TRUE(reconnects.empty()) << "no box 299";
    // The player can try again.
    tap(child(view->ui(), "loginBtn"));
    // The second id shows that the button works again and that the failure is reported anew, not
    // just once per run.
    EXPECT_TRUE(pump([&] { return warnings.size() == 2; }));
}

TEST_F(LoginRoad, ComicTapsWaitForPageTurnsAndTheDarkScreen) {
    ASSERT_TRUE(pump([&] { return loginScreen() != nullptr; }));
    // Role creation without the road before it: the screen alone.
    utils::Module::OpenModule("ChuangJian1Module");
    ASSERT_TRUE(pump([&] { return mediator<chuangJian1::ChuangJian1Mediator>("ChuangJian1Module") != nullptr; }));
    auto panel = mediator<chuangJian1::ChuangJian1Mediator>("ChuangJian1Module")->panel();
    loop.advance(2600);
    tapScreen();
    tapScreen();  // during the page turn: ignored
    // Two taps 100 ms apart give one step, from page 1 to 2. Had the second been kept for later,
    // the page would be 3 after the turn.
    EXPECT_EQ(panel->comic()->pageIdx(), 2);
    loop.advance(1100);
    tapScreen();
    loop.advance(1100);
    tapScreen();
    tapScreen();  // on the dark screen: ignored
    // The second tap falls 100 ms into the dark screen. It must not shorten the wait, so the role
    // screen is still missing here and appears only after the advances below.
    EXPECT_FALSE(panel->roleView());
    loop.advance(3100);
    loop.advance(1300);
    auto role = panel->roleView();
    ASSERT_TRUE(role);
    const std::string female = role->name();
    // The number of the figure and the value of sex are different things: figure 1 gives sex 0,
    // while the screen opens with sex 1. The suggested name changes with the figure.
    role->selectFigure(1);
    EXPECT_EQ(role->sex(), 0);
    EXPECT_NE(role->name(), female) << "a male name";
    tapScreen();
    // The comic still exists beneath the role screen, so a tap let through would show as a change
    // of its page.
    EXPECT_EQ(panel->comic()->pageIdx(), 3) << "taps on the role screen turn no page";
}

}  // namespace
