/*
 * Fetches the three archives and serves their entries, and uses the arrival of the configuration
 * archive to drive the start-up sequence. loadZips creates a reader and a load item per archive,
 * and the item's completion event leads to onLoaded, which stores the opened archive. Until then,
 * lookups in that archive find nothing. The configuration archive also triggers onConfigArrived,
 * which registers commands and then runs the table hooks in a fixed order, each optional.
 */
#include "client/com/load/ZipManager.h"

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/basic/CommandFactories.h"
#include "client/basic/Module.h"
#include "client/com/load/ConfigServices.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "client/utils/ModuleDefined.h"
#include "platform/codec/ZipArchive.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/xml/Xml.h"

namespace com {

ZipManager& ZipManager::Instance() { return platform::Services::current().ensure<ZipManager>(); }

std::string ZipManager::archivePath(std::string_view archive) {
    // Device type 3 reads relative to the package, giving "zipfile/icon.zip". Otherwise resAddress
    // is put in front unchanged, so it must bring its own closing slash: "res/" gives
    // "res/zipfile/icon.zip".
    std::string base = client::Const::DEVICE_TYPE == 3 ? "zipfile/" : client::Const::resAddress + "zipfile/";
    return base + std::string(archive);
}

void ZipManager::loadZips() {
    for (std::string_view archive : {ICON_ZIP, XML_ZIP, CREATURE_ZIP}) {
        // A reader stays in the map whatever became of its load, so repeated calls start nothing
        // twice; only destroy() makes an archive loadable again.
        if (readers_.contains(archive)) continue;
        // The item resolves the path storage-first: an updated copy in the
        // storage mirror is read instead of the installed file.
        auto item = std::make_shared<ZipLoadItem>(archivePath(archive));
        std::string name(archive);
        item->addEventListener(LoadItem::COMPLETE, platform::ListenerKey(this),
                               [this, name](platform::Event&) { onLoaded(name); });
        // The reader is stored before start(), so onLoaded can find it however early the
        // completion event comes.
        readers_[name] = Reader{item, nullptr};
        item->start();
    }
}

void ZipManager::onLoaded(const std::string& archive) {
    auto it = readers_.find(archive);
    if (it == readers_.end() || !it->second.item) return;
    auto picker = it->second.item->picker();
    // A missing picker, or one without a ZIP, leaves the archive null, and archiveLoaded() keeps
    // answering false.
    it->second.archive = picker ? picker->zip() : nullptr;
    if (archive != XML_ZIP || !it->second.archive) return;
    try {
        onConfigArrived();
    } catch (const std::exception& e) {
        // A table that does not parse stops the start-up sequence here.
        platform::logError(std::string("configuration archive: ") + e.what());
    }
}

void ZipManager::onConfigArrived() {
    using utils::Module;
    using utils::ModuleDefined;
    for (std::string_view command : {ModuleDefined::NoviceGuidCommand, ModuleDefined::FunctionControlerCommand}) {
        // Commands that are already registered are left alone, so a second arrival of the archive
        // after destroy() and loadZips() does not register them twice.
        if (Module::HasCommand(command)) continue;
        if (auto factory = basic::CommandFactories::find(command))
            Module::RegisterCommand(command, std::move(factory), Module::CREATE);
        else
            Module::LoggerAll("no command class for " + std::string(command) + " yet");
    }
    // The item preload may call this on a later turn, so the services are looked up again inside
    // it rather than captured from outside.
    auto afterItems = [this] {
        static const ConfigServices none;
        const ConfigServices* found = platform::findService<ConfigServices>();
        const ConfigServices& hooks = found ? *found : none;
        Doc qianghua = getXml(ZipType::ZIP_XML_qianghua);
        // The table is null when its entry is missing and is passed on regardless, so the hook has
        // to accept null.
        if (hooks.parserQianghuaConfig) hooks.parserQianghuaConfig(qianghua);
        // It captures nothing, so the campaign hook can keep it and call it after this function
        // has returned.
        auto handOn = [] {
            if (client::Const::platform != "test")
                client::ExtensionManager::instance().notify(client::ExtensionManager::LOGIN_SDKVIEW);
            else
                Module::SendNotification(ModuleDefined::INIT_SOCKETMODULE);
        };
        Doc mystical = getXml(ZipType::ZIP_XML_mystical);
        // With the hook set, the hook decides when the start-up goes on, whether or not the table
        // exists. Without it, the hand-on happens at once, provided the table was found.
        if (hooks.preloadMystical)
            hooks.preloadMystical(mystical, handOn);
        else if (mystical)
            handOn();
    };
    const ConfigServices* config = platform::findService<ConfigServices>();
    if (config && config->preLoadItemXml)
        config->preLoadItemXml(afterItems);
    else
        afterItems();
}

ZipManager::Doc ZipManager::getXml(std::string_view fileName) {
    // The cache is asked before the archive, so a table parsed earlier is still served after
    // destroy().
    if (auto cached = docs_.find(fileName); cached != docs_.end()) return cached->second;
    auto bytes = entry(XML_ZIP, fileName);
    // A miss is not remembered, so a request made before the archive arrives can succeed when
    // repeated later.
    if (!bytes) return nullptr;
    Doc doc =
        platform::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->length()));
    docs_.emplace(std::string(fileName), doc);
    return doc;
}

std::optional<platform::ByteArray> ZipManager::entry(std::string_view archive, std::string_view name) const {
    auto it = readers_.find(archive);
    if (it == readers_.end() || !it->second.archive) return std::nullopt;
    return it->second.archive->read(name);
}

std::optional<platform::ByteArray> ZipManager::getIconData(std::string_view entryName) const {
    return entry(ICON_ZIP, entryName);
}

std::optional<platform::ByteArray> ZipManager::get99000Data(std::string_view entryName) const {
    return entry(CREATURE_ZIP, entryName);
}

void ZipManager::destroy() {
    for (auto& [name, reader] : readers_) {
        if (reader.item) {
            // Listeners are removed before the release, so nothing the item dispatches from then
            // on reaches this manager.
            reader.item->removeEventListenersOf(this);
            reader.item->release();
        }
    }
    readers_.clear();
}

// True from the moment loading starts, whereas archiveLoaded() waits for the opened archive.
bool ZipManager::hasReader(std::string_view archive) const { return readers_.contains(archive); }

bool ZipManager::archiveLoaded(std::string_view archive) const {
    auto it = readers_.find(archive);
    return it != readers_.end() && it->second.archive != nullptr;
}

}  // namespace com
