#pragma once
// The battle flow's outbox on the running client: the game-server socket, the
// network mediator, the module framework, the loading overlays, the shared
// player data, the skill table and the packaged resource folder. It is made
// with the run it serves and reaches that run's sound, tutorial and defeat
// tips.
#include <memory>

#include "client/battle/BattleOutbox.h"
#include "client/battle/BattleResourcePackage.h"

namespace platform {
class Services;
}

namespace battle {

class ClientBattleOutbox : public BattleOutbox {
public:
    void sendBin(int cmd, const platform::ByteArray& body) override;
    void sendRegistry(int cmd, const platform::ByteArray& body) override;
    void sendJson(int cmd, std::optional<std::string> json) override;
    void openModule(const std::string& name, com::RecordPtr body) override;
    void closeModule(const std::string& name) override;
    bool isModuleOpen(const std::string& name) const override;
    void notify(const std::string& name, com::RecordPtr body) override;
    void showLoadingPicture() override;
    void openSkipWarning(int warningId) override;
    void hideLoading() override;
    void stopAllSounds() override;
    void releaseDefeatTips() override;
    void hideGuideMask() override;
    std::string nextGuideStepName() const override;
    int currChapterIndex() const override;
    int curDupId() const override;
    int raidType() const override;
    void setHaveEff(bool on) override;
    void setOpenGuildType(const std::string& type) override;
    void preloadArt(const std::shared_ptr<proto::BattleStartInfo>& start, bool showPicture, std::function<void()> done,
                    std::function<void()> failed) override;
    void endArtUse() override;
    BattleResourcePackage* artPackage() override { return package_.get(); }
    std::optional<platform::ByteArray> readResource(const std::string& path) override;
    std::string skillName(int id) const override;
    std::shared_ptr<platform::XmlDocument> configXml(const std::string& name) override;
    void setFrameRate(int fps) override;

    // The run must outlive the outbox.
    explicit ClientBattleOutbox(platform::Services& run);
    ~ClientBattleOutbox() override;

private:
    platform::Services& run_;
    // Made for the first battle and kept for the run.
    std::unique_ptr<BattleResourcePackage> package_;
};

}  // namespace battle
