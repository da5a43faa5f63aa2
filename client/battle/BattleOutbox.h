#pragma once
// What the battle flow and the battle kinds do to the rest of the client:
// requests to the game server, module openings and closings, the framework's
// battle notifications, the loading overlays, the art preload, and the shared
// values the kinds read and write. The start-up gives the flow the client's
// own (ClientBattleOutbox); tests give a recording one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "client/com/utils/Record.h"
#include "platform/bytes/ByteArray.h"
#include "platform/xml/Xml.h"

namespace battle {

class BattleResourcePackage;

class BattleOutbox {
public:
    virtual ~BattleOutbox() = default;
    // A binary request (SocketConnection.sendBin); nothing while not connected.
    virtual void sendBin(int cmd, const platform::ByteArray& body) = 0;
    // A registry request written by the network mediator.
    virtual void sendRegistry(int cmd, const platform::ByteArray& body) = 0;
    // A JSON-text request: none sends "{}", "" an empty body.
    virtual void sendJson(int cmd, std::optional<std::string> json) = 0;
    virtual void openModule(const std::string& name, com::RecordPtr body) = 0;
    virtual void closeModule(const std::string& name) = 0;
    virtual bool isModuleOpen(const std::string& name) const = 0;
    // "LOAD_BATTLE_DATA", "ENTER_BATTLE", "EXIT_BATTLE" to the module framework.
    virtual void notify(const std::string& name, com::RecordPtr body) = 0;
    virtual void showLoadingPicture() = 0;
    // A warning that refuses the battle's skip: it carries the skip flag, so
    // the message boxes show it at once although a battle runs.
    virtual void openSkipWarning(int warningId) = 0;
    virtual void hideLoading() = 0;
    virtual void hideGuideMask() {}
    virtual void stopAllSounds() {}
    // Every way out of a battle releases the defeat tips' icon pictures.
    virtual void releaseDefeatTips() {}
    // The instance name of the tutorial's next step ("主城" for the town).
    virtual std::string nextGuideStepName() const { return {}; }
    // Shared values of the player data that the kinds read and write.
    virtual int currChapterIndex() const { return -1; }
    virtual int curDupId() const { return 0; }
    virtual int raidType() const { return 0; }
    virtual void setHaveEff(bool) {}
    virtual void setOpenGuildType(const std::string&) {}
    virtual void setCurrentSceneDefault() {}
    // Loads the art that the record needs; calls exactly one of the two.
    virtual void preloadArt(const std::shared_ptr<proto::BattleStartInfo>& start, bool showPicture,
                            std::function<void()> done, std::function<void()> failed) = 0;
    // The end of a battle: the art package stops reporting to the flow and
    // releases the clip caches of the battle; its files stay for the next one.
    virtual void endArtUse() {}
    // The run's battle art package, nullptr where none loads art.
    virtual BattleResourcePackage* artPackage() { return nullptr; }
    // The bytes of a file of the resource folder, or none.
    virtual std::optional<platform::ByteArray> readResource(const std::string& path) = 0;
    // A table of the configuration archive, or none while it cannot be had.
    virtual std::shared_ptr<platform::XmlDocument> configXml(const std::string&) { return nullptr; }
    // The skill table's name of a skill ("" when none).
    virtual std::string skillName(int id) const = 0;
    // Frame rate of the stage.
    virtual void setFrameRate(int) {}
    virtual void trace(const std::string&) {}
};

}  // namespace battle
