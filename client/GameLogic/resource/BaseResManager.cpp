#include "client/GameLogic/resource/BaseResManager.h"

#include <algorithm>

#include "client/Const.h"
#include "client/GameLogic/resource/DownLoadPackage.h"
#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/SwfLibPicker.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/com/ds/HashMap.h"
#include "client/com/load/LoadType.h"
#include "client/com/load/SwfLoader.h"
#include "client/utils/CommonUtils.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"
#include "platform/xml/Xml.h"

namespace GameLogic {
namespace {

std::string movie(std::string_view path) { return std::string(path) + "." + com::LoadType::movieExtension(); }

// Documents and packed files of a run can be large; a member inflates to at most this.
constexpr std::size_t kMaxPackedSize = 64u << 20;

}  // namespace

// The run's base resources.
struct BaseResManager::RunState {
    static constexpr std::string_view SERVICE_NAME = "base resources";
    std::unique_ptr<com::HashMap<std::shared_ptr<com::SwfLoader>, std::shared_ptr<SwfLibPicker>>> swfLibMap;
    platform::EventDispatcher source;
    std::uint32_t dataLoadPercent = 0;
    bool isReady = false;
    std::unique_ptr<DownLoadPackage> package = std::make_unique<DownLoadPackage>(nullptr, true);
    com::HashMap<std::string, std::shared_ptr<platform::XmlDocument>> xmlS;
    std::vector<platform::ListenerId> packageListeners;
};

std::shared_ptr<BaseResManager::RunState> BaseResManager::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using ResManagerState = BaseResManager::RunState;

// The package unsubscribes from the downloader when it goes; when the run ends
// and its downloads are gone first, there is nothing left to unsubscribe from.
ResManagerState& resManagerState() { return platform::Services::current().ensure<ResManagerState>(); }

void send(ResManagerState& s, std::string_view type) {
    platform::Event event{std::string(type)};
    s.source.dispatchEvent(event);
}

void unsubscribe(ResManagerState& s) {
    for (auto id : s.packageListeners) s.package->removeEventListener(id);
    s.packageListeners.clear();
}

bool isPacked(const std::string& path) {
    auto list = BaseResType::getBinXmlList();
    return std::find(list.begin(), list.end(), path) != list.end();
}

// The member's raw bytes inflated in place, as text.
std::string inflateMember(const std::string& path) {
    ResData data = resManagerState().package->getResByCaption(path);
    auto* bytes = std::get_if<std::shared_ptr<platform::ByteArray>>(&data);
    if (!bytes || !*bytes) throw platform::FormatError("base resource not loaded: " + path);
    (*bytes)->uncompress(kMaxPackedSize);
    return (*bytes)->toString();
}

}  // namespace

const std::string BaseResType::SWF_SHARE = movie("ui/newshare/share");
const std::string BaseResType::SWF_MAINUI = movie("ui/dialog/MainUi/mainui");
const std::string BaseResType::SWF_FIGHTVS = movie("ui/dialog/fightui/fightvs");
const std::string BaseResType::SWF_FIGHTRESULT = movie("ui/newshare/zhandou");
const std::string BaseResType::SWF_COMMON = movie("ui/dialog/common/common");
const std::string BaseResType::SWF_D52 = movie("d52-2");
const std::string BaseResType::XML_CREATURE = movie("creature/creatureXML");
const std::string BaseResType::ALL_COMPRESS = movie("ui/newshare/CompressXML");

void BaseResManager::load() {
    auto& s = resManagerState();
    s.isReady = false;
    s.dataLoadPercent = 0;
    s.swfLibMap = std::make_unique<com::HashMap<std::shared_ptr<com::SwfLoader>, std::shared_ptr<SwfLibPicker>>>();
    unsubscribe(s);
    // The package's listeners are given the resManagerState that holds the package, so
    // they reach what they change without asking for the run when they fire.
    auto& pkg = *s.package;
    s.packageListeners.push_back(pkg.addEventListener(PackageDownLoadEvent::LOAD_COMPLETE, [&s](platform::Event&) {
        unsubscribe(s);
        s.package->releaseAllFlagRes(true);
        s.isReady = true;
        send(s, Event_READY);
        mathext::sendLoadingLog("basefile finish");
    }));
    s.packageListeners.push_back(pkg.addEventListener(PackageDownLoadEvent::LOAD_FAIL, [&s](platform::Event&) {
        unsubscribe(s);
        s.isReady = false;
        send(s, Event_FAIL);
    }));
    s.packageListeners.push_back(pkg.addEventListener(PackageDownLoadEvent::LOAD_PROGRESS, [&s](platform::Event& e) {
        s.dataLoadPercent = static_cast<PackageDownLoadEvent&>(e).percent();
        send(s, Event_LOAD_PROGRESS);
    }));
    s.packageListeners.push_back(
        pkg.addEventListener(PackageDownLoadSingleResEvent::LOAD_COMPLETE, [&s](platform::Event& e) {
            auto& single = static_cast<PackageDownLoadSingleResEvent&>(e);
            std::string caption = single.resInfo() ? single.resInfo()->caption() : std::string();
            if (caption == BaseResType::SWF_SHARE) mathext::sendLoadingLog(caption);
            if (caption == BaseResType::BMP_LOADING) send(s, Event_SINGLE_READY);
        }));
    std::string tips = utils::CommonUtils::GetUiTipsText(TIPS_TEXT_ID);
    const std::vector<std::string>& list = BaseResType::allResList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& path = list[i];
        pkg.addRes(client::Const::resAddress + path, path, tips, std::string(DownLoadPriorityType::HIGH_UP), false,
                   std::string(isPacked(path) ? DownloadResType::DATA : DownloadResType::AUTO), nullptr, false, i == 0);
    }
    pkg.startLoad();
}

std::uint32_t BaseResManager::dataLoadPercent() { return resManagerState().dataLoadPercent; }
bool BaseResManager::isReady() { return resManagerState().isReady; }

std::shared_ptr<platform::XmlDocument> BaseResManager::getXML(const std::string& path) {
    if (isPacked(path)) return platform::XmlDocument::parse(inflateMember(path));
    ResData data = resManagerState().package->getResByCaption(path);
    auto* doc = std::get_if<std::shared_ptr<platform::XmlDocument>>(&data);
    return doc ? *doc : nullptr;
}

void BaseResManager::makeCompressXMLByType(const std::string& path) {
    if (!isPacked(path)) return;
    storePackedXml(inflateMember(path));
}

void BaseResManager::storePackedXml(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t cut = text.find('@', start);
        std::size_t length = cut == std::string_view::npos ? std::string_view::npos : cut - start;
        std::string_view piece = text.substr(start, length);
        start = cut == std::string_view::npos ? text.size() + 1 : cut + 1;
        if (piece.empty()) continue;
        std::size_t p = piece.rfind('>');
        if (p == std::string_view::npos) p = 0;
        std::string_view document = piece.substr(0, p + 1);
        std::string name(piece.substr(p + 1));
        resManagerState().xmlS.add(name, platform::XmlDocument::parse(document));
    }
}

std::shared_ptr<platform::XmlDocument> BaseResManager::getXmlFromCompress(std::string_view name) {
    auto doc = resManagerState().xmlS.getValue(std::string(name));
    return doc ? *doc : nullptr;
}

std::shared_ptr<com::SwfLoader> BaseResManager::getLoader(const std::string& path) {
    ResData data = resManagerState().package->getResByCaption(path);
    auto* movieHolder = std::get_if<std::shared_ptr<com::SwfLoader>>(&data);
    return movieHolder ? *movieHolder : nullptr;
}

std::shared_ptr<platform::Bitmap> BaseResManager::getBitmap(const std::string& path) {
    ResData data = resManagerState().package->getResByCaption(path);
    auto* bitmap = std::get_if<std::shared_ptr<platform::Bitmap>>(&data);
    return bitmap ? *bitmap : nullptr;
}

std::shared_ptr<SwfLibPicker> BaseResManager::getSwfLib(const std::string& path) {
    auto holder = getLoader(path);
    auto& s = resManagerState();
    if (!holder || !s.swfLibMap) return nullptr;
    if (auto* found = s.swfLibMap->find(holder)) return *found;
    auto picker = std::make_shared<SwfLibPicker>(holder);
    s.swfLibMap->add(holder, picker);
    return picker;
}

std::shared_ptr<platform::DisplayObject> BaseResManager::getSwfRoot(const std::string& path) {
    auto holder = getLoader(path);
    return holder && !holder->unloaded() ? holder->root() : nullptr;
}

std::shared_ptr<platform::DisplayObject> BaseResManager::getChildFromSwfRoot(const std::string& path,
                                                                             std::string_view instanceName) {
    auto root = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getSwfRoot(path));
    return root ? root->getChildByName(instanceName) : nullptr;
}

ILoadMonitorable& BaseResManager::packageLoading() { return *resManagerState().package; }

platform::ListenerId BaseResManager::addEventListener(std::string_view type, platform::Listener listener) {
    return resManagerState().source.addEventListener(type, std::move(listener));
}

void BaseResManager::removeEventListener(platform::ListenerId id) {
    // Also as a listener's owner goes after the run: nothing to remove then.
    if (ResManagerState* run = platform::lookupService<ResManagerState>()) run->source.removeEventListener(id);
}

void BaseResManager::reset() {
    auto& s = resManagerState();
    unsubscribe(s);
    s.package = std::make_unique<DownLoadPackage>(nullptr, true);
    s.swfLibMap.reset();
    s.xmlS.clear();
    s.dataLoadPercent = 0;
    s.isReady = false;
    s.source.removeAllEventListeners();
    BaseResType::allResList.clear();
    BaseResType::BMP_LOADING.clear();
}

}  // namespace GameLogic
