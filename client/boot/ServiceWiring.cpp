#include "client/boot/ServiceWiring.h"

#include <optional>
#include <string>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/utils/animate/Effects.h"
#include "client/GameLogic/utils/debug/DebugUi.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/ModuleHooks.h"
#include "client/com/file/LoadURL.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/Module.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayObjectContainer.h"

namespace client {

namespace {

// The music file of a track address: the storage copy when the hot update
// wrote one, else the packaged file; "" for a path that is not safe (the
// music then fails to open and is logged).
std::string resolveMusic(const std::string& file) {
    const std::string root = com::LoadURL::getRoot(file);
    if (!root.empty()) return root + file;
    const auto packaged = com::LoadURL::packagedFile(file);
    return packaged ? packaged->string() : std::string();
}

}  // namespace

ServiceWiring::ServiceWiring(platform::Device& device) {
    GameLogic::installIconServices();

    GameLogic::mathext::urlOpener() = [&device](const std::string& url, const std::string&) { device.openURL(url); };

    auto& vigour = GameLogic::mathext::vigourServices();
    vigour.maxBuyVigourTime = [](int vip) -> std::optional<int> {
        const auto vo = shareDataModule::ShareDataProxy::getVipVOByLevel(vip);
        if (!vo) return std::nullopt;
        return vo->maxBuyVigourTime;
    };
    vigour.payDiscount = [](int discountId) {
        const auto proxy = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
        return proxy ? proxy->getPayDiscount(discountId) : 1.0;
    };

    GameLogic::LayerManager::debugOverlayFactory = [this](platform::DisplayObjectContainer& debugLayer) {
        stats_ = std::make_unique<GameLogic::SystemStatsViewer>(debugLayer);
    };

    basic::ModuleHooks::stopAllSound = [] { com::SoundManager::stopAllSound(); };
    basic::ModuleHooks::playBackgroundMusic = [](const std::string& mediatorName) {
        com::SoundPlayer::playBackgroundMusic(mediatorName);
    };
    basic::ModuleHooks::stopBackgroundMusic = [] { com::BGMManager::stop(); };
    com::BGMManager::pathResolver() = resolveMusic;

    utils::UiLoadingBar::loadingTipText = [](int index) { return utils::CommonUtils::GetLoading(index)->notice; };
    utils::UiLoadingBar::waveAnimation = [this](platform::DisplayObjectContainer& letters, bool play) {
        waveLetters(letters, play);
    };
}

ServiceWiring::~ServiceWiring() {
    utils::UiLoadingBar::waveAnimation = nullptr;
    utils::UiLoadingBar::loadingTipText = nullptr;
    com::BGMManager::pathResolver() = nullptr;
    basic::ModuleHooks::stopBackgroundMusic = nullptr;
    basic::ModuleHooks::playBackgroundMusic = nullptr;
    basic::ModuleHooks::stopAllSound = nullptr;
    GameLogic::LayerManager::debugOverlayFactory = nullptr;
    auto& vigour = GameLogic::mathext::vigourServices();
    vigour.payDiscount = nullptr;
    vigour.maxBuyVigourTime = nullptr;
    GameLogic::mathext::urlOpener() = nullptr;
    GameLogic::uninstallIconServices();
    wave_.reset();
    stats_.reset();
}

void ServiceWiring::waveLetters(platform::DisplayObjectContainer& letters, bool play) {
    if (!play) {
        if (wave_ && waveLetters_ == &letters) wave_->stop();
        return;
    }
    if (!wave_ || waveLetters_ != &letters) {
        // The wave keeps the letters' container alive while it moves them; a
        // container that is not shared gets no wave.
        auto shared = std::static_pointer_cast<platform::DisplayObjectContainer>(letters.weak_from_this().lock());
        if (!shared) return;
        wave_ = std::make_unique<GameLogic::McWaveAni>(std::move(shared));
        waveLetters_ = &letters;
    }
    wave_->play();
}

}  // namespace client
