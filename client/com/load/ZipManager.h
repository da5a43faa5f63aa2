#pragma once
// The archive manager: the icon archive "icon.zip", the configuration archive
// "xmlfile.zip" and the creature head archive "creature99000.zip" of the
// resource folder's "zipfile/". It hands out the uncompressed bytes of picture
// entries and the configuration tables as parsed XML documents, each parsed
// once and then served from a cache. When the configuration archive has
// arrived it creates the tutorial and feature-guide modules, preloads the item,
// strengthening and campaign tables and hands the start-up on.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes/ByteArray.h"

namespace platform {
class XmlDocument;
class ZipArchive;
}  // namespace platform

namespace com {

class LoadItem;

struct ZipType {
    static constexpr int ZIP_99000 = 0;
    static constexpr int ZIP_ICON = 1;
    static constexpr int ZIP_XML = 2;

    static constexpr std::string_view ZIP_XML_buffEffectCfg = "buffEffectCfg.xml";
    static constexpr std::string_view ZIP_XML_card = "card.xml";
    static constexpr std::string_view ZIP_XML_exp = "exp.xml";
    static constexpr std::string_view ZIP_XML_fightconfig = "fightconfig.xml";
    static constexpr std::string_view ZIP_XML_item = "item.xml";
    static constexpr std::string_view ZIP_XML_jingjie = "jingjie.xml";
    static constexpr std::string_view ZIP_XML_juqing = "juqiing.xml";
    static constexpr std::string_view ZIP_XML_loginname = "loginname.xml";
    static constexpr std::string_view ZIP_XML_mystical = "mystical.xml";
    static constexpr std::string_view ZIP_XML_notice = "notice.xml";
    static constexpr std::string_view ZIP_XML_pet = "pet.xml";
    static constexpr std::string_view ZIP_XML_qiandao = "qiandao.xml";
    static constexpr std::string_view ZIP_XML_qianghua = "qianghua.xml";
    static constexpr std::string_view ZIP_XML_skill = "skill.xml";
    static constexpr std::string_view ZIP_XML_skillEffectCfg = "skillEffectCfg.xml";
    static constexpr std::string_view ZIP_XML_skillicon = "skillicon.xml";
    static constexpr std::string_view ZIP_XML_team = "team.xml";
    static constexpr std::string_view ZIP_XML_tuijian = "tuijian.xml";
    static constexpr std::string_view ZIP_XML_vip = "vip.xml";
    static constexpr std::string_view ZIP_XML_wordboss = "wordboss.xml";
    static constexpr std::string_view ZIP_XML_xilian = "xilian.xml";
    static constexpr std::string_view ZIP_XML_SKILLTUIJIAN = "skilltutorial.xml";
    static constexpr std::string_view ZIP_XML_RECHARGE = "recharge.xml";
    static constexpr std::string_view ZIP_XML_PETCARD = "petcard.xml";
    static constexpr std::string_view ZIP_XML_BENEFIT = "fanli.xml";
    static constexpr std::string_view ZIP_XML_CARDJINGJIE = "Cardjinjie.xml";
    static constexpr std::string_view ZIP_XML_ARENAEXCHANGE = "jjcduihuan.xml";
    static constexpr std::string_view ZIP_XML_XINSHOUYINDAO = "xinshouyindao.xml";
    static constexpr std::string_view ZIP_XML_SYSTEMGUIDE = "systemGuide.xml";
    static constexpr std::string_view ZIP_XML_WORLDBOSS = "wordboss.xml";
    static constexpr std::string_view ZIP_XML_SEVENDAYSPRIZE = "sevendaysprize.xml";
    static constexpr std::string_view ZIP_XML_FAMILY = "family.xml";
    static constexpr std::string_view ZIP_XML_TRIAL = "shilianzhidi.xml";
    static constexpr std::string_view ZIP_XML_BAOSHIFUMO = "baoshifumo.xml";
    static constexpr std::string_view ZIP_XML_MINGHUN = "minghun.xml";
    static constexpr std::string_view ZIP_XML_ZUDUI = "zudui.xml";
    static constexpr std::string_view ZIP_XML_ZHUZAO = "zhuzao.xml";
};

class ZipManager {
public:
    static constexpr std::string_view ICON_ZIP = "icon.zip";
    static constexpr std::string_view XML_ZIP = "xmlfile.zip";
    static constexpr std::string_view CREATURE_ZIP = "creature99000.zip";

    using Doc = std::shared_ptr<platform::XmlDocument>;

    // The table readers that the configuration archive's arrival runs are the
    // run's ConfigServices.

    static constexpr std::string_view SERVICE_NAME = "archive manager";

    // The run's archive manager, made on first use and gone with the run's
    // loop (std::logic_error outside a run).
    static ZipManager& Instance();

    // Starts loading each archive whose reader does not exist yet.
    void loadZips();
    // The named table of the configuration archive, parsed once and cached
    // (the same object on every call); none while the archive is not in or the
    // entry is missing. A document that is not well-formed XML throws
    // platform::FormatError and is not cached.
    Doc getXml(std::string_view fileName);
    // The entry's uncompressed bytes from "icon.zip" / "creature99000.zip".
    std::optional<platform::ByteArray> getIconData(std::string_view entryName) const;
    std::optional<platform::ByteArray> get99000Data(std::string_view entryName) const;
    // Drops the three readers; the document cache stays.
    void destroy();

    bool hasReader(std::string_view archive) const;
    bool archiveLoaded(std::string_view archive) const;
    // The path an archive is loaded from (resource base and "zipfile/").
    static std::string archivePath(std::string_view archive);

private:
    struct Reader {
        std::shared_ptr<LoadItem> item;
        std::shared_ptr<platform::ZipArchive> archive;
    };
    void onLoaded(const std::string& archive);
    void onConfigArrived();
    std::optional<platform::ByteArray> entry(std::string_view archive, std::string_view name) const;

    std::map<std::string, Reader, std::less<>> readers_;
    std::map<std::string, Doc, std::less<>> docs_;
};

}  // namespace com
