/*
 * Checks how a Facade registers commands, mediators, proxies and observers and delivers
 * notifications to them. The recording classes append a line per callback to one list, `calls`, so
 * a test can compare the complete order of events with an expected list. Delivery happens inside
 * sendNotification, which is why the list can be examined as soon as the call returns. The fixture
 * creates a facade under the name of the running test and removes it afterwards, along with any
 * log sink the test installed.
 */
#include "platform/mvc/Facade.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

using Calls = std::vector<std::string>;

// Every test works on its own facade key and drops it at the end.
class FacadeTest : public ::testing::Test {
protected:
    // The first request for a key creates its facade; later ones return the same object.
    void SetUp() override { facade = Facade::getInstance(key); }
    // Facades are held by key outside the fixture, so one left behind would meet a repeated run of
    // the test with its old registrations. Sinks set by the tests refer to local variables of the
    // test body and must not stay installed.
    void TearDown() override {
        Facade::removeCore(key);
        setLogSink({});
    }
    std::string key = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::shared_ptr<Facade> facade;
    Calls calls;
};

// Writes "name:notification:type" for a delivery and "name.onRegister" or "name.onRemove" for the
// callbacks. The list is held by reference and must outlive the mediator.
class RecordingMediator : public Mediator {
public:
    RecordingMediator(std::string name, std::vector<std::string> interests, Calls& calls)
        : Mediator(std::move(name)), interests_(std::move(interests)), calls_(calls) {}
    std::vector<std::string> listNotificationInterests() const override { return interests_; }
    void handleNotification(Notification& n) override {
        calls_.push_back(mediatorName() + ":" + n.name() + ":" + n.type());
        // The hook runs after the line is recorded, so a hook that throws or sends further
        // notifications still leaves its own delivery first in the list.
        if (onNotify) onNotify(n);
    }
    void onRegister() override { calls_.push_back(mediatorName() + ".onRegister"); }
    void onRemove() override { calls_.push_back(mediatorName() + ".onRemove"); }
    std::function<void(Notification&)> onNotify;

private:
    std::vector<std::string> interests_;
    Calls& calls_;
};

// Records the two registration callbacks of a proxy; like the mediator above, it only refers to
// the list.
class RecordingProxy : public Proxy {
public:
    RecordingProxy(std::string name, Calls& calls) : Proxy(std::move(name)), calls_(calls) {}
    void onRegister() override { calls_.push_back(proxyName() + ".onRegister"); }
    void onRemove() override { calls_.push_back(proxyName() + ".onRemove"); }

private:
    Calls& calls_;
};

// A command that records every object created and the notifications it ran.
struct CountingCommand : Command {
    // The members are static because the facade creates the commands itself and the test has no
    // object to ask. They keep their values from one test to the next.
    static inline std::set<const void*> instances;
    // Counted apart from the addresses, since a new command may be given the address of one
    // already destroyed.
    static inline int created = 0;
    // Has to point at a test's list before a command runs, because execute() uses it without a
    // check.
    static inline Calls* calls = nullptr;
    CountingCommand() { ++created; }
    void execute(Notification& n) override {
        instances.insert(this);
        calls->push_back("command:" + n.name() + ":" + n.type());
        // The command must be tied to the same facade that is registered under its key.
        EXPECT_EQ(&facade(), Facade::getInstance(multitonKey()).get());
    }
};

TEST_F(FacadeTest, OneFacadePerKey) {
    EXPECT_EQ(Facade::getInstance(key), facade);
    EXPECT_TRUE(Facade::hasCore(key));
    auto other = Facade::getInstance(key + "-other");
    EXPECT_NE(other, facade);
    other->registerProxy(std::make_shared<Proxy>("P"));
    EXPECT_FALSE(facade->hasProxy("P"));
    // TearDown removes only the fixture's own key, so further facades have to be removed by the
    // test that made them.
    Facade::removeCore(key + "-other");
    EXPECT_FALSE(Facade::hasCore(key + "-other"));

    // Stands for an application's own facade, which registers its commands in initializeFacade().
    // The counter shows that this runs once, at creation, and not again when the facade is fetched
    // a second time.
    struct StartupFacade : Facade {
        using Facade::Facade;
        int initialised = 0;
        void initializeFacade() override {
            ++initialised;
            registerCommand<CountingCommand>("StartUp");
        }
    };
    auto main = Facade::getInstance<StartupFacade>(key + "-main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Facade::getInstance<StartupFacade>(key + "-main"), main);
    EXPECT_EQ(main->initialised, 1);
    EXPECT_TRUE(main->hasCommand("StartUp"));
    // The existing facade is neither replaced nor passed off as the wrong type; the caller gets
    // null.
    EXPECT_EQ(Facade::getInstance<StartupFacade>(key), nullptr);  // a plain facade holds that key
    Facade::removeCore(key + "-main");
}

TEST_F(FacadeTest, EveryNotificationRunsANewCommandObject) {
    // Other tests use the same statics, so they are reset before anything is counted.
    CountingCommand::instances.clear();
    CountingCommand::created = 0;
    CountingCommand::calls = &calls;
    ASSERT_TRUE(facade->registerCommand<CountingCommand>("SmithyCommand"));
    EXPECT_TRUE(facade->hasCommand("SmithyCommand"));
    // A second registration under the name is refused; the first stays.
    bool secondRan = false;
    // The flag is reached through a pointer because the facade would create and own the command.
    struct Other : Command {
        bool* ran;
        explicit Other(bool* r) : ran(r) {}
        void execute(Notification&) override { *ran = true; }
    };
    // This form takes a function that makes the command, for commands whose constructor needs
    // arguments.
    EXPECT_FALSE(facade->registerCommand("SmithyCommand", [&] { return std::make_unique<Other>(&secondRan); }));

    facade->sendNotification("SmithyCommand", {}, "CREATE");
    facade->sendNotification("SmithyCommand", {}, "PROXY");
    facade->sendNotification("OtherName");
    EXPECT_EQ(calls, (Calls{"command:SmithyCommand:CREATE", "command:SmithyCommand:PROXY"}));
    // Two matching notifications made two objects. Registering made none, and "OtherName" has no
    // command.
    EXPECT_EQ(CountingCommand::created, 2);
    EXPECT_FALSE(secondRan);

    facade->removeCommand("SmithyCommand");
    facade->removeCommand("SmithyCommand");  // absent: nothing
    EXPECT_FALSE(facade->hasCommand("SmithyCommand"));
    // With the command removed, the notification finds no listener and the count stays at 2.
    facade->sendNotification("SmithyCommand");
    EXPECT_EQ(CountingCommand::created, 2);
}

TEST_F(FacadeTest, DeliveryReachesOnlyInterestedListenersInRegistrationOrder) {
    CountingCommand::calls = &calls;
    facade->registerMediator(std::make_shared<RecordingMediator>("A", Calls{"x", "y"}, calls));
    facade->registerCommand<CountingCommand>("x");
    facade->registerMediator(std::make_shared<RecordingMediator>("B", Calls{"x"}, calls));
    facade->registerMediator(std::make_shared<RecordingMediator>("C", Calls{"y"}, calls));
    // `this` marks whose observer it is; the same pointer is needed below to remove it.
    facade->registerObserver("x", this, [&](Notification& n) { calls.push_back("observer:" + n.name()); });
    // Drops the onRegister lines, so that only deliveries are compared.
    calls.clear();

    facade->sendNotification("x", 42, "t");
    // The command stands in the same queue as the mediators: registered between A and B, it runs
    // between them. C listens only to "y" and is absent.
    EXPECT_EQ(calls, (Calls{"A:x:t", "command:x:t", "B:x:t", "observer:x"}));
    calls.clear();
    facade->sendNotification("y");
    // A notification sent without a type has an empty one, hence the trailing colon.
    EXPECT_EQ(calls, (Calls{"A:y:", "C:y:"}));
    calls.clear();
    facade->removeObserver("x", this);
    facade->removeMediator("A");
    facade->sendNotification("x");
    // The first line comes from removing A, not from the delivery. The remaining listeners keep
    // their order.
    EXPECT_EQ(calls, (Calls{"A.onRemove", "command:x:", "B:x:"}));
}

TEST_F(FacadeTest, NotificationsCarryTheirBodyAndType) {
    struct Open {
        int page;
    };
    auto m = std::make_shared<RecordingMediator>("M", Calls{"open"}, calls);
    int page = 0;
    // A failed ASSERT leaves only this lambda, not the test; `page` then stays 0 and the check
    // after the delivery fails as well.
    m->onNotify = [&](Notification& n) {
        ASSERT_NE(n.bodyAs<Open>(), nullptr);
        // bodyAs() gives a pointer only for the type that was sent, and null for another type.
        EXPECT_EQ(n.bodyAs<int>(), nullptr);
        page = n.bodyAs<Open>()->page;
    };
    facade->registerMediator(m);
    facade->sendNotification("open", Open{3}, "SmithyModule");
    EXPECT_EQ(page, 3);
    EXPECT_EQ(calls.back(), "M:open:SmithyModule");
}

TEST_F(FacadeTest, ProxiesAndMediatorsByNameWithCallbacksAndDuplicatesRefused) {
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    auto first = std::make_shared<RecordingProxy>("BagProxy", calls);
    EXPECT_TRUE(facade->registerProxy(first));
    EXPECT_FALSE(facade->registerProxy(std::make_shared<RecordingProxy>("BagProxy", calls)));
    EXPECT_EQ(facade->retrieveProxy("BagProxy"), first);
    EXPECT_EQ(facade->retrieveProxy<RecordingProxy>("BagProxy"), first);
    EXPECT_EQ(facade->retrieveProxy("Nope"), nullptr);
    // Registration gives the proxy the key of its facade, through which it can find the facade
    // later.
    EXPECT_EQ(first->multitonKey(), key);

    auto med = std::make_shared<RecordingMediator>("BagMediator", Calls{"n"}, calls);
    EXPECT_TRUE(facade->registerMediator(med));
    auto dup = std::make_shared<RecordingMediator>("BagMediator", Calls{"n"}, calls);
    EXPECT_FALSE(facade->registerMediator(dup));
    EXPECT_EQ(facade->retrieveMediator<RecordingMediator>("BagMediator"), med);
    facade->sendNotification("n");  // only the first mediator hears it
    // One warning for the refused proxy and one for the refused mediator. Looking up the unknown
    // "Nope" did not warn.
    EXPECT_EQ(warnings.size(), 2u);

    // Removing hands back the object that was registered; a second removal finds nothing and
    // returns null.
    EXPECT_EQ(facade->removeProxy("BagProxy"), first);
    EXPECT_EQ(facade->removeProxy("BagProxy"), nullptr);
    EXPECT_EQ(facade->removeMediator("BagMediator"), med);
    EXPECT_EQ(facade->removeMediator("BagMediator"), nullptr);
    EXPECT_FALSE(facade->hasProxy("BagProxy"));
    EXPECT_FALSE(facade->hasMediator("BagMediator"));
    // Each name has a single onRegister line, so the refused duplicates were not called, and the
    // single "n" line shows that the duplicate was not subscribed either.
    EXPECT_EQ(calls, (Calls{"BagProxy.onRegister", "BagMediator.onRegister", "BagMediator:n:", "BagProxy.onRemove",
                            "BagMediator.onRemove"}));
}

TEST_F(FacadeTest, HandlersMayRegisterRemoveAndSendDuringDelivery) {
    auto a = std::make_shared<RecordingMediator>("A", Calls{"go", "inner"}, calls);
    auto b = std::make_shared<RecordingMediator>("B", Calls{"go"}, calls);
    auto c = std::make_shared<RecordingMediator>("C", Calls{"go", "inner"}, calls);
    a->onNotify = [&](Notification& n) {
        // A also listens to "inner"; without this return its handler would send "inner" again from
        // within itself, without end.
        if (n.name() != "go") return;
        facade->sendNotification("inner");  // delivered completely before A returns
        facade->removeMediator("B");        // a later listener: must not hear "go" now
        facade->registerMediator(std::make_shared<RecordingMediator>("D", Calls{"go"}, calls));
        calls.push_back("A-done");
    };
    facade->registerMediator(a);
    facade->registerMediator(b);
    facade->registerMediator(c);
    calls.clear();
    facade->sendNotification("go");
    // The nested "inner" reaches A and C before A finishes. B was removed before its turn and
    // misses "go", C still gets it, and D, which joined during the delivery, does not.
    EXPECT_EQ(calls, (Calls{"A:go:", "A:inner:", "C:inner:", "B.onRemove", "D.onRegister", "A-done", "C:go:"}));
    calls.clear();
    // B is already gone, so the removal in A's handler leaves no second "B.onRemove" line.
    facade->sendNotification("go");
    // D, registered during the first delivery, hears the second one (A's second
    // attempt to register a "D" is refused).
    EXPECT_EQ(calls, (Calls{"A:go:", "A:inner:", "C:inner:", "A-done", "C:go:", "D:go:"}));
}

TEST_F(FacadeTest, ACommandBuildsItsModuleAndTheModuleHearsTheNextNotification) {
    // Builds a module on demand: the command answers to the same notification name that the
    // mediator it registers will listen to.
    struct ModuleCommand : Command {
        Calls* calls = nullptr;
        explicit ModuleCommand(Calls* c) : calls(c) {}
        void execute(Notification& n) override {
            // Other types pass through the command without effect, so "REFRESH" does not try to
            // register the module again.
            if (n.type() == "CREATE") {
                facade().registerProxy(std::make_shared<RecordingProxy>("SmithyProxy", *calls));
                facade().registerMediator(
                    std::make_shared<RecordingMediator>("SmithyMediator", Calls{"SmithyCommand"}, *calls));
            }
        }
    };
    // ModuleCommand needs the list in its constructor, so it is registered through a function that
    // passes it in.
    facade->registerCommand("SmithyCommand", [this] { return std::make_unique<ModuleCommand>(&calls); });
    facade->sendNotification("SmithyCommand", {}, "CREATE");
    // Only the registrations appear: the new mediator does not hear the "CREATE" that brought it
    // into being.
    EXPECT_EQ(calls, (Calls{"SmithyProxy.onRegister", "SmithyMediator.onRegister"}));
    facade->sendNotification("SmithyCommand", {}, "REFRESH");
    EXPECT_EQ(calls.back(), "SmithyMediator:SmithyCommand:REFRESH");
}

TEST_F(FacadeTest, NotifiersSendThroughTheirFacadeOnceRegistered) {
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel, std::string_view m) { warnings.emplace_back(m); });
    auto listener = std::make_shared<RecordingMediator>("L", Calls{"hello"}, calls);
    facade->registerMediator(listener);
    auto proxy = std::make_shared<Proxy>("P");
    proxy->sendNotification("hello");  // not registered yet: dropped with a warning
    EXPECT_FALSE(proxy->hasFacade());
    // Asking for the facade directly throws, whereas sending above only warned and dropped the
    // notification.
    EXPECT_THROW(proxy->facade(), std::logic_error);
    EXPECT_EQ(warnings.size(), 1u);
    facade->registerProxy(proxy);
    proxy->sendNotification("hello", {}, "from-proxy");
    EXPECT_EQ(calls.back(), "L:hello:from-proxy");

    // Once its facade is gone, the proxy cannot reach (or recreate) it.
    Facade::removeCore(key);
    // The fixture still holds a pointer to the facade, so the object is alive; the removal of its
    // key is what cuts the proxy off.
    EXPECT_THROW(proxy->facade(), std::logic_error);
    proxy->sendNotification("hello");
    // Sending must not create a fresh facade under the old key as a side effect.
    EXPECT_FALSE(Facade::hasCore(key));
}

TEST_F(FacadeTest, AThrowingHandlerIsLoggedAndLaterListenersStillHear) {
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    auto bad = std::make_shared<RecordingMediator>("Bad", Calls{"n"}, calls);
    // The mediator records the delivery first and throws afterwards, so "Bad:n:" is in the list
    // too.
    bad->onNotify = [](Notification&) { throw std::runtime_error("broken view"); };
    facade->registerMediator(bad);
    facade->registerMediator(std::make_shared<RecordingMediator>("Good", Calls{"n"}, calls));
    // The exception does not reach the sender; it is caught during delivery, and the next listener
    // gets its turn.
    facade->sendNotification("n");
    EXPECT_EQ(calls.back(), "Good:n:");
    // An ASSERT, because the next line reads the first entry. That entry must carry the text of
    // the exception, so the log tells what went wrong.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken view"), std::string::npos);
}

}  // namespace
}  // namespace platform
