/*
 * Carries out the battle flow's wishes on the running client: it wraps bodies into socket
 * requests, forwards screen calls to the module framework and reads shared player data, with
 * neutral answers where a service is absent. It also owns the battle art package, which the first
 * preloadArt creates and later battles reuse. preloadArt and endArtUse frame one battle's use of
 * that package, and both clear the listeners registered under this object.
 */
#include "client/battle/ClientBattleOutbox.h"

#include <fstream>
#include <iterator>

#include "client/Const.h"
#include "client/FightResult/FightResultServices.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/IClientProtocol.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ZipManager.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"

namespace battle {

namespace {

// Gives a ready-made body the shape of a request. The base is told whether there is a body at all:
// length 0 passes false, length 4 true.
class BodyRequest : public GameLogic::BinRequest {
public:
    BodyRequest(int cmd, const platform::ByteArray& body) : GameLogic::BinRequest(cmd, body.length() > 0) {
        body_.writeBytes(body);
    }
};

// The text is optional: no value is passed on as no value, which is not the same as an empty
// string.
class JsonRequest : public GameLogic::IClientProtocol {
public:
    JsonRequest(int cmd, std::optional<std::string> json) : cmd_(cmd), json_(std::move(json)) {}
    std::int32_t cmdID() const override { return cmd_; }
    std::optional<std::string> json() const override { return json_; }

private:
    int cmd_;
    std::optional<std::string> json_;
};

// Looked up anew on each call and null when the proxy is not registered or has another type, so
// each caller tests it and has its own fallback.
std::shared_ptr<shareDataModule::ShareDataProxy> shared() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
}

}  // namespace

void ClientBattleOutbox::sendBin(int cmd, const platform::ByteArray& body) {
    BodyRequest request(cmd, body);
    GameLogic::SocketConnection::sendBin(request);
}

// The request gets its own copy of the body, so the caller's buffer is not shared with it.
void ClientBattleOutbox::sendRegistry(int cmd, const platform::ByteArray& body) {
    GameLogic::ClientProtocol request(cmd);
    // The registry message keeps a byte buffer only when it is handed one it
    // can hold: a plain buffer would leave the request without its body.
    request.setData(std::make_shared<platform::ByteArray>(body));
    GameLogic::SocketConnection::send(request);
}

void ClientBattleOutbox::sendJson(int cmd, std::optional<std::string> json) {
    GameLogic::SocketConnection::send(JsonRequest(cmd, std::move(json)));
}

void ClientBattleOutbox::openModule(const std::string& name, com::RecordPtr body) {
    utils::Module::OpenModule(name, std::move(body));
}

void ClientBattleOutbox::closeModule(const std::string& name) { utils::Module::CloseModule(name); }

bool ClientBattleOutbox::isModuleOpen(const std::string& name) const { return utils::Module::IsOpenModule(name); }

void ClientBattleOutbox::notify(const std::string& name, com::RecordPtr body) {
    utils::Module::SendNotification(name, body);
}

void ClientBattleOutbox::showLoadingPicture() { utils::UiLoadingBar::show(false, false, false); }

// The warning is raised by a notification to the message box; params is present but empty, and
// only the id varies.
void ClientBattleOutbox::openSkipWarning(int warningId) {
    utils::Module::SendNotification(
        utils::ModuleDefined::MessageBoxWarnOpen,
        com::makeRecord({{"id", warningId}, {"params", std::any()}, {"tiaoguoClicked", true}}));
}

// There are two separate overlays and either may be up, so both are hidden.
void ClientBattleOutbox::hideLoading() {
    utils::LoadingBar::hide();
    utils::UiLoadingBar::hide();
}

// A run without sound is left alone.
void ClientBattleOutbox::stopAllSounds() {
    if (auto* sound = client::soundOf(run_)) sound->stopAllSound();
}

void ClientBattleOutbox::releaseDefeatTips() {
    // The result screen's wiring keeps the pictures; a run without it has none.
    if (auto* tips = run_.lookup<FightResult::FailTipItem>()) tips->dispose();
}

// The battle flow is made by the start-up before the features provide their
// ports, so the tutorial's is found when the battle asks.
void ClientBattleOutbox::hideGuideMask() {
    if (auto* tutorial = run_.ensure<platform::Ports>().find<client::TutorialPort>()) tutorial->hideMask();
}

// Without a tutorial the answer is empty text, which equals no screen name, so BattleTrigger takes
// its ordinary way back.
std::string ClientBattleOutbox::nextGuideStepName() const {
    const auto* tutorial = run_.ensure<platform::Ports>().find<client::TutorialPort>();
    return tutorial ? tutorial->nextStepScreen() : std::string();
}

// The fallback is -1 because the index counts from 0; BattleTrigger adds 1 and so asks for chapter
// 0.
int ClientBattleOutbox::currChapterIndex() const {
    auto s = shared();
    return s ? s->currChapterIndex : -1;
}

int ClientBattleOutbox::curDupId() const {
    auto s = shared();
    return s ? s->curDupId : 0;
}

// Without the shared data the value is dropped.
void ClientBattleOutbox::setHaveEff(bool on) {
    if (auto s = shared()) s->isHaveEff = on;
}

void ClientBattleOutbox::setOpenGuildType(const std::string& type) {
    if (auto s = shared()) s->openGuildType = type;
}

int ClientBattleOutbox::raidType() const {
    auto s = shared();
    return s ? s->raidType : 0;
}

ClientBattleOutbox::ClientBattleOutbox(platform::Services& run) : run_(run) {}

// The listeners capture this object, so they are removed while the package still exists; the
// member itself is released afterwards.
ClientBattleOutbox::~ClientBattleOutbox() {
    if (package_) package_->removeEventListenersOf(this);
}

// Prepares the art for one battle and reports through done or failed. Either may be empty, and
// done can already run before this call returns.
void ClientBattleOutbox::preloadArt(const std::shared_ptr<proto::BattleStartInfo>& start, bool showPicture,
                                    std::function<void()> done, std::function<void()> failed) {
    if (!package_) {
        // The debug setting is read only here, when the package is first made; later battles keep
        // what was decided then.
        package_ = std::make_unique<BattleResourcePackage>(start, client::Const::isDebug ? &run_ : nullptr);
        package_->showLoadingPicture = [this] { showLoadingPicture(); };
    } else {
        package_->setBattleStartInfo(start);
    }
    // The start record has to be in the package by now, since the requests are worked out from it.
    package_->addFighterRes();
    // Exactly one of the two answers, once.
    auto answered = std::make_shared<bool>(false);
    // Both listeners hold a copy of this closure but share one flag through the pointer, so
    // whichever event comes first shuts out the other.
    auto answer = [this, answered](const std::function<void()>& fn) {
        if (*answered) return;
        *answered = true;
        // The package outlives the battle, so listeners left behind would answer again at the next
        // one's events.
        package_->removeEventListenersOf(this);
        if (fn) fn();
    };
    // The numbers 1 and 2 keep the two listeners apart under the same owner.
    package_->addEventListener(BattleResourcePackage::PRELOAD_COMPLETE, platform::ListenerKey(this, 1),
                               [answer, done](platform::Event&) { answer(done); });
    package_->addEventListener(BattleResourcePackage::PRELOAD_FAIL, platform::ListenerKey(this, 2),
                               [answer, failed](platform::Event&) { answer(failed); });
    // Comes last because with nothing missing PRELOAD_COMPLETE is sent inside this call; a
    // listener added later would miss it.
    package_->startLoad(showPicture);
}

// Ending during a preload drops its listeners, so neither done nor failed is called for it. The
// package stays for the next battle.
void ClientBattleOutbox::endArtUse() {
    if (!package_) return;
    package_->removeEventListenersOf(this);
    package_->destroy();
}

// No value means the path did not resolve or the file could not be opened; an empty file gives an
// empty array instead.
std::optional<platform::ByteArray> ClientBattleOutbox::readResource(const std::string& path) {
    const auto file = com::LoadURL::resolvedFile(path);
    if (!file) return std::nullopt;
    // Binary mode keeps the bytes as they are, without line-end conversion.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ByteArray(std::move(bytes));
}

// An id without a row in the table gives empty text.
std::string ClientBattleOutbox::skillName(int id) const {
    auto row = utils::ConfigResManager::instance().getSkillCfgById(id);
    return row ? row->name : std::string();
}

std::shared_ptr<platform::XmlDocument> ClientBattleOutbox::configXml(const std::string& name) {
    return com::ZipManager::Instance().getXml(name);
}

// Does nothing when there is no current event loop.
void ClientBattleOutbox::setFrameRate(int fps) {
    if (auto* loop = platform::EventLoop::currentOrNull()) loop->setFrameRate(fps);
}

}  // namespace battle
