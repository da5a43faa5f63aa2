#pragma once
// The base set of shared resources: the paths of BaseResType loaded as one
// download package in first-item mode, with progress and readiness events,
// typed access by path, and packed XML collections.
//
// Packed XML: one zlib stream of UTF-8 text made of entries "<document>name@".
// The text is cut at every "@" (empty pieces skipped); in each piece the
// document runs through its last ">", the name is the rest. A later entry of a
// name replaces an earlier one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/resource/ResInfo.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunField.h"

namespace platform {
class Services;
class Bitmap;
class DisplayObject;
class XmlDocument;
}  // namespace platform

namespace GameLogic {

class DownLoadPackage;
class ILoadMonitorable;
class SwfLibPicker;

// The base list of one run and its caption (BaseResType's fields).
struct BaseResList {
    static constexpr std::string_view SERVICE_NAME = "base resource list";
    std::string BMP_LOADING;
    std::vector<std::string> allResList;
};

struct BaseResType {
    static const std::string SWF_SHARE;
    static const std::string SWF_MAINUI;
    static const std::string SWF_FIGHTVS;
    static const std::string SWF_FIGHTRESULT;
    static const std::string SWF_COMMON;
    static const std::string SWF_D52;
    static const std::string XML_CREATURE;
    static const std::string ALL_COMPRESS;

    static constexpr std::string_view XML_NETPET = "netpet";
    static constexpr std::string_view XML_DRAMA = "drama";
    static constexpr std::string_view XML_MONSTER = "config";
    static constexpr std::string_view XML_NOTIC = "notice";
    static constexpr std::string_view XML_XINSHOU = "xinshou";
    static constexpr std::string_view XML_ITEM = "item";
    static constexpr std::string_view XML_SKILL = "skill";
    static constexpr std::string_view XML_VIP = "vip";
    static constexpr std::string_view XML_FIGHTER = "zhaomu";
    static constexpr std::string_view XML_APPRNEW = "apprnew";

    // The run's caption whose completion sends "BaseResManager_single_load".
    static inline platform::RunField<&BaseResList::BMP_LOADING> BMP_LOADING;
    // The run's base list that BaseResManager::load loads, in order.
    static inline platform::RunField<&BaseResList::allResList> allResList;

    static void initBaseResList() { allResList.ref().emplace_back(SWF_COMMON); }
    static std::vector<std::string> getFirstBattleResList() { return {}; }
    static std::vector<std::string> getBinXmlList() { return {XML_CREATURE, ALL_COMPRESS}; }
};

class BaseResManager {
public:
    static constexpr std::string_view Event_READY = "BaseResManager_Ready";
    static constexpr std::string_view Event_FAIL = "BaseResManager_Fail";
    static constexpr std::string_view Event_LOAD_PROGRESS = "BaseResManager_Load_progress";
    static constexpr std::string_view Event_SINGLE_READY = "BaseResManager_single_load";
    // The text-table id of the loading tips.
    static constexpr int TIPS_TEXT_ID = 87040;

    static void load();
    static std::uint32_t dataLoadPercent();
    static bool isReady();

    // A packed path: the member's bytes inflated in place and parsed as one
    // document (so once per member; a second call, or a call before the member
    // is in, throws). Another path: the member's XML document, or null.
    static std::shared_ptr<platform::XmlDocument> getXML(const std::string& path);
    // A packed path: the member inflated in place and split into named
    // documents (throws as getXML; a document that does not parse throws, the
    // ones stored before it stay). Another path does nothing.
    static void makeCompressXMLByType(const std::string& path);
    static std::shared_ptr<platform::XmlDocument> getXmlFromCompress(std::string_view name);
    // Splits inflated packed text into `getXmlFromCompress`'s table.
    static void storePackedXml(std::string_view text);

    static std::shared_ptr<com::SwfLoader> getLoader(const std::string& path);
    static std::shared_ptr<platform::Bitmap> getBitmap(const std::string& path);
    static std::shared_ptr<SwfLibPicker> getSwfLib(const std::string& path);
    static std::shared_ptr<platform::DisplayObject> getSwfRoot(const std::string& path);
    static std::shared_ptr<platform::DisplayObject> getChildFromSwfRoot(const std::string& path,
                                                                        std::string_view instanceName);
    static ILoadMonitorable& packageLoading();

    static platform::ListenerId addEventListener(std::string_view type, platform::Listener listener);
    static void removeEventListener(platform::ListenerId id);

    // For tests: a new package, no pickers, documents or listeners.
    static void reset();

    // The run's package, pickers, documents and listeners: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

}  // namespace GameLogic
