#pragma once
// The battle art package, kept for the run: given a battle's start record it
// loads the background, the skill and buff effects, the fog, the creature
// fight movies and the head images through one load package of the main
// cache (one file at a time, in that order), evicts the creature, head and
// background files the battle does not need, builds the frame caches of the
// skill and fog effects as they arrive, and hands the scene bitmap clips by
// key. Every file may be given up: a battle then goes on without it and the
// lookups that need it give nullptr.
//
// Events (platform::Event): PRELOAD_COMPLETE when every file is in or given
// up, PRELOAD_FAIL when the load package fails (only a file added with
// addResource can make it fail).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/battle/presentation/BattleArtSource.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "platform/events/EventDispatcher.h"

namespace com {
class BmdClip;
class LoadPackage;
class LoadPicker;
}  // namespace com
namespace platform {
class Bitmap;
class BitmapData;
class MovieClip;
class Services;
}  // namespace platform

namespace battle {

class BattleDebugPanel;

class BattleResourcePackage : public platform::EventDispatcher, public IBattleArtSource {
public:
    static constexpr std::string_view PRELOAD_COMPLETE = "BattleProgressEvent_preload_complete";
    static constexpr std::string_view PRELOAD_FAIL = "BattleProgressEvent_preload_fail";
    static constexpr std::string_view LOAD_PACKAGE_NAME = "BattleResourcePackage";

    // `debugRun`: in debug mode, the run whose debug panel is made with the
    // package (on the application's stage and tips layer, copying to the
    // run's clipboard) and kept with it; nullptr: no panel.
    explicit BattleResourcePackage(std::shared_ptr<proto::BattleStartInfo> start,
                                   platform::Services* debugRun = nullptr);
    ~BattleResourcePackage() override;
    BattleResourcePackage(const BattleResourcePackage&) = delete;
    BattleResourcePackage& operator=(const BattleResourcePackage&) = delete;

    // A later battle on the same package.
    void setBattleStartInfo(std::shared_ptr<proto::BattleStartInfo> start) { startInfo_ = std::move(start); }
    const std::shared_ptr<proto::BattleStartInfo>& battleStartInfo() const { return startInfo_; }

    // Requests the battle's files and evicts what it does not need.
    void addFighterRes();
    // One file that may not be given up.
    void addResource(const std::string& address, const std::string& tip, const std::string& key);
    // Starts loading (showPicture: the full-screen loading picture comes up
    // while files are missing), or sends PRELOAD_COMPLETE before returning
    // when nothing is missing.
    void startLoad(bool showPicture);
    // The end of a battle: releases the frame caches of the clips handed out
    // (the fog's stays) and forgets the battle's requests.
    void destroy();
    // Releases the load package with its files and the debug panel; the
    // package is unusable after.
    void dispose();

    // Lookups for the scene: a new clip, stopped, or nullptr.
    std::shared_ptr<com::BmdClip> getCreaturActionMc(bool isRed, bool isPet, int appr, int actionId,
                                                     int playOrder = 0) override;
    std::shared_ptr<com::BmdClip> getSkillBmdClip(bool isRed, int effectId, bool cast = true,
                                                  int clipKind = 1) override;
    std::shared_ptr<com::BmdClip> getEffectMc(bool isRed, const std::string& name) override;
    std::shared_ptr<com::BmdClip> getBuffEffectMc(bool isRed, int buffId, bool adding = true,
                                                  bool combo = false) override;
    std::shared_ptr<platform::Bitmap> getBackgroundBmp(int bgId) const override;
    // The head image, or a blank 1 x 1 picture.
    std::shared_ptr<platform::BitmapData> getSkillNameAndHeadPng(int appr) const override;

    // The full-screen loading picture (the flow's outbox shows it).
    std::function<void()> showLoadingPicture;

    const std::vector<std::string>& requestedResList() const { return requested_; }
    const std::vector<std::string>& bmdKeyArr() const { return bmdKeys_; }
    const std::shared_ptr<com::LoadPackage>& loadPackage() const { return package_; }
    // The flow's debug panel (debug mode only); nothing of the package writes to it.
    BattleDebugPanel* debugger() const { return debugger_.get(); }

    // A movie-access slot the package never fills; the flow hands it on to the
    // battle module's opening and clears it.
    std::shared_ptr<com::LoadPicker> picker;

private:
    void request(const std::string& key, const std::string& path, bool canSkip);
    void unload(const std::string& key);
    void onSingleComplete(platform::Event& e);
    std::shared_ptr<com::LoadPicker> pickerOf(const std::string& key) const;
    std::shared_ptr<com::BmdClip> clipOf(const std::string& key, const std::string& clipName,
                                         const std::string& cacheName, int fps, int playOrder = 0);
    // Whether a live load package other than this one holds the key's file:
    // a screen kept open still shows it.
    bool heldElsewhere(const std::string& key) const;

    std::shared_ptr<proto::BattleStartInfo> startInfo_;
    std::shared_ptr<com::LoadPackage> package_;
    std::vector<std::string> requested_;
    std::vector<std::string> bmdKeys_;
    std::unique_ptr<BattleDebugPanel> debugger_;
};

}  // namespace battle
