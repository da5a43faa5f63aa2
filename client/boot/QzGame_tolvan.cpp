/*
 * Carries the client from an empty stage to the running game and out again. boot() derives the
 * device kind and layout, shows the progress display, then takes one of two ways to the main
 * movie: a version check followed by a load from storage, or a delayed load from the application
 * folder. Both end in initGame(), which publishes the layout to Const and calls start() to create
 * QzMain and connect the bridge. state_ records the progress and gates version reports, the back
 * key and leaving. Timers and version reports test a watch on alive_ before touching the object.
 */
#include "client/boot/QzGame_tolvan.h"

#include <algorithm>
#include <cstdio>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameExtension.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/event/CommonEvent.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/basic/BackKey.h"
#include "client/boot/Game.h"
#include "client/boot/QzMain.h"
#include "client/com/load/LoadItem.h"
#include "client/com/load/LoadTransport.h"
#include "client/com/load/LoadType.h"
#include "client/com/version/CheckVersion.h"
#include "client/com/version/CheckVersionType.h"
#include "client/com/version/UpdateSigning.h"
#include "client/ports/StorePurchasePort.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace client {

using GameLogic::DeviceType;

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr double kFadeInSeconds = 2;

// The five phase texts of the version check, by phase 0..4.
constexpr std::string_view kPhaseTexts[] = {
    "加載本地版本...", "加載服務器版本...", "加載更新資源...", "正在釋放資源...", "進入遊戲!",
};
constexpr std::string_view kUnpackStarts = "開始解壓請你稍等！";

// The main movie's path with the runtime's movie extension.
std::string mainMoviePath() { return std::string(QzGame_tolvan::MAIN_MOVIE) + "." + com::LoadType::movieExtension(); }

}  // namespace

// ------------------------------------------------------------------ rules

int QzGame_tolvan::deviceKindOf(std::string_view osName) {
    // Matches anywhere in the name and the first hit wins, so a name such as "Linux 3.4" counts as
    // Android whatever follows the word.
    if (osName.find("Linux") != std::string_view::npos) return DeviceType::DEVICE_ANDROID;
    if (osName.find("iPhone OS") != std::string_view::npos) return DeviceType::DEVICE_IOS;
    if (osName.find("Windows") != std::string_view::npos) return DeviceType::DEVICE_WINDOWS;
    return 0;
}

double QzGame_tolvan::ratioOf(int size, int design) {
    // Whole numbers only, so an exact ratio is never pushed up by rounding.
    const long long scaled = static_cast<long long>(std::max(size, 0)) * 100;
    // Adding design - 1 makes the division round up to the next hundredth: 750 over 640 gives
    // 75639 / 640 = 118, so 1.18 for an exact 1.1719, while 640 over 640 gives 64639 / 640 = 100,
    // exactly 1. A size below zero counts as zero; the design length must be positive.
    const long long hundredths = (scaled + design - 1) / design;
    return static_cast<double>(hundredths) / 100.0;
}

BootLayout QzGame_tolvan::layoutFor(int deviceKind, int resolutionX, int resolutionY) {
    BootLayout l;
    if (deviceKind == DeviceType::DEVICE_IOS) {
        // The device reports its portrait size; the game runs in landscape.
        l.stageWidth = resolutionY;
        // A device that reports 750 by 1334 gets a stage 1334 wide and 750 high.
        l.stageHeight = resolutionX;
    } else if (deviceKind == DeviceType::DEVICE_ANDROID) {
        l.stageWidth = resolutionX;
        l.stageHeight = resolutionY;
    } else {
        // Kinds other than iOS and Android, the unrecognised 0 among them, use this fixed size and
        // ignore the reported resolution.
        l.stageWidth = 1024;
        l.stageHeight = 600;
    }
    l.widthRatio = ratioOf(l.stageWidth, DESIGN_WIDTH);
    l.heightRatio = ratioOf(l.stageHeight, DESIGN_HEIGHT);
    if (l.stageHeight > 720) {
        // Above 720 the width alone sets the scale, so the visible height in design units varies
        // with the device and can differ from DESIGN_HEIGHT.
        l.scale = l.widthRatio;
        l.versionType = DeviceType::DEVICE_IOS_IPAD;
    } else {
        // The larger ratio makes the design area cover the stage on both axes. With ratios 1.2
        // across and 1.0 down the scale is 1.2, and the design area reaches past the stage's
        // height.
        l.scale = l.heightRatio > l.widthRatio ? l.heightRatio : l.widthRatio;
        l.versionType = 0;
    }
    if (l.versionType == DeviceType::DEVICE_IOS_IPAD && l.scale > 0) {
        // Children of this object are placed in design units, so the stage's centre is divided by
        // the scale: a stage 2048 wide at scale 2 has its centre at 512. A scale of 0, from a
        // reported width of 0, takes the other branch and avoids the division.
        l.progressX = l.stageWidth / l.scale / 2;
        l.progressY = l.stageHeight / l.scale / 2;
    } else {
        l.progressX = DESIGN_WIDTH / 2.0;
        l.progressY = DESIGN_HEIGHT / 2.0;
    }
    return l;
}

std::optional<std::string> QzGame_tolvan::progressText(int phase, double ratio) {
    // Keeps the index inside kPhaseTexts; for an unknown phase the caller leaves the title as it
    // is.
    if (phase < 0 || phase > com::CheckVersionType::update_complete) return std::nullopt;
    if (phase == com::CheckVersionType::update_complete && ratio == 1) return std::string(kPhaseTexts[phase]);
    char percent[32];
    // One decimal place: a ratio of 0.456 is shown as 45.6%. The final phase carries a percentage
    // too until its ratio is exactly 1.
    std::snprintf(percent, sizeof percent, "%.1f", ratio * 100);
    std::string text = std::string(kPhaseTexts[phase]) + "  (" + percent + "%)";
    if (phase == com::CheckVersionType::resource_uncompress_progress && ratio == 0)
        text += "\n" + std::string(kUnpackStarts);
    return text;
}

// ------------------------------------------------------------------ boot

std::shared_ptr<QzGame_tolvan> QzGame_tolvan::create(platform::Stage& stage, platform::Device& device,
                                                     platform::Services& run, Options options) {
    // Construction and boot() are separate steps because the stage takes the object as a shared
    // pointer, which does not exist until the constructor has returned.
    auto boot = std::make_shared<QzGame_tolvan>(stage, device, run, std::move(options));
    stage.addChildAt(boot, 0);
    boot->boot();
    return boot;
}

QzGame_tolvan::QzGame_tolvan(platform::Stage& stage, platform::Device& device, platform::Services& run, Options options)
    : stage_(stage), device_(device), run_(run), options_(std::move(options)) {
    setName("QzGame_tolvan");
}

QzGame_tolvan::~QzGame_tolvan() {
    // Revoked before anything else is taken down, so a callback that still fires from here on
    // finds its watch expired.
    alive_.revoke();
    if (timer_) {
        // The event loop may already be gone when this object is destroyed, hence the lookup that
        // can return null.
        if (auto* loop = platform::EventLoop::currentOrNull()) loop->clearTimer(timer_);
    }
    // Set in start(), so an object destroyed before the game began has none of these three
    // listeners to remove.
    if (listening_) {
        stage_.removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &QzGame_tolvan::onStageKeyDown);
        device_.removeEventListener(platform::Device::BACK_KEY, this, &QzGame_tolvan::onBackKey);
        ExtensionManager::instance().removeEventListener(ExtensionManager::EXTENSION_NOTIFI, this,
                                                         &QzGame_tolvan::onExtensionNotify);
    }
    if (mainMovieItem_) mainMovieItem_->removeEventListenersOf(this);
}

void QzGame_tolvan::boot() {
    // 1. The stage: top left, unscaled (the host never scales it), black
    // under the loading picture, so no frame of the start is a white one.
    stage_.setColor(kBlack);

    // 2. The device kind from the operating-system name.
    DEVICE_TYPE = deviceKindOf(device_.osName());

    // 3 and 4. Stage size and scale; everything the client draws is below this
    // object, so game coordinates are design units.
    layout_ = layoutFor(DEVICE_TYPE, device_.screenResolutionX(), device_.screenResolutionY());
    setScaleX(layout_.scale);
    setScaleY(layout_.scale);
    platform::logInfo("boot: device kind " + std::to_string(DEVICE_TYPE) + ", stage " +
                      std::to_string(layout_.stageWidth) + "x" + std::to_string(layout_.stageHeight) + ", scale " +
                      std::to_string(layout_.scale));

    // 5. Progress display and loading.
    showProgress();
    if (DEVICE_TYPE < DeviceType::DEVICE_WINDOWS) {
        state_ = State::Updating;
        platform::LifeGuard::Watch alive = alive_.watch();
        // The callback holds a watch as well as `this`, so a report that comes after destruction
        // does nothing.
        check_ = std::make_unique<com::CheckVersion>(
            options_.localBase, options_.updateBaseUrl,
            [this, alive](int phase, double ratio) {
                if (!alive.expired()) onCheckVersion(phase, ratio);
            },
            run_.ensure<com::UpdateKey>().publicKey, options_.maxVersionDistance, options_.statement);
    } else {
        state_ = State::Waiting;
        platform::LifeGuard::Watch alive = alive_.watch();
        timer_ = platform::EventLoop::current().setTimeout(WINDOWS_LOAD_DELAY, [this, alive] {
            if (alive.expired()) return;
            // A timer that has fired is forgotten, so the destructor does not clear a stale id.
            timer_ = 0;
            loadMainMovieFromFolder();
        });
    }
}

void QzGame_tolvan::showProgress() {
    // The loading picture covers the visible stage from the first frame.
    backdrop_ = run_.ensure<platform::SymbolTable>().createInstance(BACKDROP_SYMBOL);
    if (backdrop_) {
        // The visible size in design units, since this object's own scale applies to the picture
        // too.
        const double w = layout_.scale > 0 ? layout_.stageWidth / layout_.scale : DESIGN_WIDTH;
        const double h = layout_.scale > 0 ? layout_.stageHeight / layout_.scale : DESIGN_HEIGHT;
        // Measured in the picture's own coordinates; art.x and art.y give the offset of its top
        // left corner from its origin, which the placement below takes out again.
        const platform::Rectangle art = backdrop_->getBounds(backdrop_.get());
        if (art.width > 0 && art.height > 0) {
            // The larger factor fills both axes and lets the other overflow evenly. For a visible
            // area of 1000 by 600 and art of 500 by 400 it is max(2, 1.5) = 2; the picture becomes
            // 1000 by 800 and, with no offset, sits at y = -100.
            const double cover = std::max(w / art.width, h / art.height);
            backdrop_->setScaleX(cover);
            backdrop_->setScaleY(cover);
            backdrop_->setX((w - art.width * cover) / 2 - art.x * cover);
            backdrop_->setY((h - art.height * cover) / 2 - art.y * cover);
        }
        if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(backdrop_.get()))
            interactive->setMouseEnabled(false);
        // Added before the progress symbol, which therefore draws on top of it.
        addChild(backdrop_);
    } else {
        platform::logWarning("boot: no loading picture " + std::string(BACKDROP_SYMBOL) + "; the stage stays black");
    }
    auto symbol = run_.ensure<platform::SymbolTable>().createInstance(PROGRESS_SYMBOL);
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(symbol);
    // A symbol without a text field named "title" is treated like a missing one, because progress
    // could not be written into it.
    if (container) title_ = std::dynamic_pointer_cast<platform::TextField>(container->getChildByName("title"));
    if (!container || !title_) {
        // Without the launcher movie's art: a plain symbol with its text field.
        platform::logWarning("boot: no progress symbol " + std::string(PROGRESS_SYMBOL) + "; using a plain one");
        auto plain = std::make_shared<platform::Sprite>();
        title_ = std::make_shared<platform::TextField>();
        title_->setName("title");
        title_->setWidth(600);
        title_->setHeight(60);
        // Half the width and height to the left and above, so the field is centred on the symbol's
        // origin, the point placed at progressX and progressY.
        title_->setX(-300);
        title_->setY(-30);
        plain->addChild(title_);
        container = plain;
    }
    _loadSp = container;
    title_->setText("");
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(container.get()))
        interactive->setMouseEnabled(false);
    container->setMouseChildren(false);
    container->setX(layout_.progressX);
    container->setY(layout_.progressY);
    addChild(container);
    container->setAlpha(0);
    // Without a tween manager nothing would raise the alpha from 0, so the symbol is shown at
    // once.
    if (platform::TweenManager::currentOrNull()) {
        platform::Tween::to(platform::TweenTarget(_loadSp), kFadeInSeconds, platform::TweenVars().alpha(1));
    } else {
        container->setAlpha(1);
    }
}

std::string QzGame_tolvan::progressTitle() const { return title_ ? title_->text() : std::string(); }

void QzGame_tolvan::setTitle(const std::string& text) {
    if (title_) title_->setText(text);
}

void QzGame_tolvan::onCheckVersion(int phase, double ratio) {
    // Reports outside the update phase are dropped. The load below changes the state, so a
    // repeated completion cannot start it twice.
    if (state_ != State::Updating) return;
    if (auto text = progressText(phase, ratio)) setTitle(*text);
    if (phase == com::CheckVersionType::update_complete && ratio == 1) loadMainMovieFromStorage();
}

// Phones: storage copy first (only archives that passed their signature check
// are ever unpacked there), retried as load items are.
void QzGame_tolvan::loadMainMovieFromStorage() {
    state_ = State::Loading;
    mainMovieItem_ = com::LoadType::createItem(mainMoviePath());
    mainMovieItem_->addEventListener(com::LoadItem::COMPLETE, platform::ListenerKey(this), [this](platform::Event&) {
        mainMovieItem_->removeEventListenersOf(this);
        initGame();
    });
    // A failure is only logged: the state stays Loading and the progress display remains on the
    // stage.
    mainMovieItem_->addEventListener(com::LoadItem::ERROR, platform::ListenerKey(this), [](platform::Event&) {
        platform::logError("boot: the main movie could not be loaded");
    });
    mainMovieItem_->start();
}

// Windows: a plain load from the application folder, no storage, no retries;
// the game starts 500 ms after it completes.
void QzGame_tolvan::loadMainMovieFromFolder() {
    state_ = State::Loading;
    platform::LifeGuard::Watch alive = alive_.watch();
    com::LoadTransferHandlers handlers;
    handlers.onOpen = [](double, double) {};
    handlers.onProgress = [](double, double) {};
    handlers.onComplete = [this, alive](platform::ByteArray bytes) {
        if (alive.expired()) return;
        try {
            // The loaded movie is kept in a member. If decoding throws, the handler returns before
            // the start timer is set, so initGame() is not reached.
            mainMovie_ = run_.ensure<platform::SymbolTable>().load(bytes, std::string(MAIN_MOVIE));
        } catch (const platform::FormatError& e) {
            platform::logError(std::string("boot: the main movie does not decode: ") + e.what());
            return;
        }
        // The loader is dropped once it has completed (not inside its own call).
        platform::EventLoop::current().post([this, alive] {
            if (!alive.expired()) _swfLoad.reset();
        });
        // Reuses timer_, which is free because the first delay cleared it on firing; the
        // destructor can thus cancel either wait.
        timer_ = platform::EventLoop::current().setTimeout(WINDOWS_START_DELAY, [this, alive] {
            if (alive.expired()) return;
            timer_ = 0;
            initGame();
        });
    };
    handlers.onIoError = [](const std::string& report) {
        platform::logError("boot: the main movie could not be loaded: " + report);
    };
    handlers.onRefused = [] { platform::logError("boot: the main movie path was refused"); };
    _swfLoad = com::defaultLoadTransport(mainMoviePath(), std::move(handlers));
}

void QzGame_tolvan::initGame() {
    state_ = State::Initialising;
    // 1. Black stage, no progress symbol.
    stage_.setColor(kBlack);
    if (backdrop_) {
        if (auto* parent = backdrop_->parent()) parent->removeChild(*backdrop_);
        backdrop_.reset();
    }
    if (_loadSp) {
        // The fade-in may still be running, so its tween is stopped before the symbol is released.
        platform::Tween::killTweensOf(_loadSp.get());
        if (auto* parent = _loadSp->parent()) parent->removeChild(*_loadSp);
        _loadSp.reset();
        title_.reset();
    }
    // 2. The stage settings for the game.
    stage_.setFrameRate(Const::NormalFps);
    // Const must hold these values before start(), because the game's own code reads them while it
    // is being built: Game's constructor chooses its network check and device listeners by
    // Const::DEVICE_TYPE.
    Const::DEVICE_TYPE = DEVICE_TYPE;
    Const::StageWidth = static_cast<std::uint32_t>(layout_.stageWidth);
    Const::StageHeight = static_cast<std::uint32_t>(layout_.stageHeight);
    Const::SCALExy = layout_.scale;
    // 3. Start.
    start();
}

void QzGame_tolvan::start() {
    stage_.addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &QzGame_tolvan::onStageKeyDown);
    device_.addEventListener(platform::Device::BACK_KEY, this, &QzGame_tolvan::onBackKey);
    listening_ = true;

    qzMain_ = std::make_shared<QzMain>(run_);
    addChildAt(qzMain_, 0);
    qzMain_->setX(0);
    qzMain_->setY(0);

    ExtensionManager::instance().addEventListener(ExtensionManager::EXTENSION_NOTIFI, this,
                                                  &QzGame_tolvan::onExtensionNotify);

    AndroidExtensionControl& bridge = AndroidExtensionControl::getInstance();
    bridge.launchExtension();
    // The bridge callbacks hold QzMain weakly. They neither keep it alive after exitApplication()
    // lets go of it nor call into it once it has been destroyed.
    std::weak_ptr<QzMain> weak = qzMain_;
    bridge.sdkInitCallBack = [weak] {
        if (auto qz = weak.lock()) qz->sdkInitCallBack();
    };
    bridge.loginCallBack = [weak](const std::string& account, const std::string& id) {
        if (auto qz = weak.lock()) qz->loginSDKCallBack(account, id);
    };
    bridge.payCallBack = [weak](int code, const std::string& purchase) {
        // An empty purchase string is passed on as no purchase at all.
        if (auto qz = weak.lock()) qz->payCallBack(code, purchase.empty() ? std::nullopt : std::optional(purchase));
    };

    // Set before QzMain starts, so a back key handled during its start already finds the running
    // state.
    state_ = State::Running;
    qzMain_->start();
}

void QzGame_tolvan::onExtensionNotify(platform::Event& event) {
    auto* hub = dynamic_cast<GameLogic::CommonEvent*>(&event);
    // Events of another type, or without a parameter record, are ignored.
    if (!hub || !hub->param()) return;
    if (hub->param()->text("type") == ExtensionManager::PAY) {
        // Each purchase carries its own order into the billing call.
        const std::string order = hub->param()->text("orderNumber");
        // The purchase port is optional: with no ports, or none for purchases, the notice is still
        // routed below. A notice without an order number falls back to the one held in Const.
        // Billing is told first, before the bridge handles the same notice.
        if (auto* ports = run_.lookup<platform::Ports>(); ports && ports->has<StorePurchasePort>())
            ports->find<StorePurchasePort>()->billingStarted(order.empty() ? Const::orderNum.get() : order);
    }
    std::weak_ptr<QzMain> weak = qzMain_;
    AndroidExtensionControl::getInstance().route(*hub->param(), [weak] {
        if (auto qz = weak.lock()) qz->initSocket();
    });
}

void QzGame_tolvan::onStageKeyDown(platform::Event& event) {
    auto* key = dynamic_cast<platform::KeyboardEvent*>(&event);
    if (!key || (key->keyCode != platform::Keyboard::BACK && key->keyCode != platform::Keyboard::ESCAPE)) return;
    // Suppressed before the state is checked, so the key's default action is also held back while
    // the client is still loading or already leaving.
    event.preventDefault();
    if (!qzMain_ || state_ != State::Running) return;
    // A box, a panel or a sub-screen on top goes back first; only a bare
    // screen asks whether to leave, with what runs behind the box paused.
    if (basic::backToPreviousView(stage_)) return;
    platform::LifeGuard::Watch alive = alive_.watch();
    // The views are paused as this argument is evaluated, before the box opens. The answer may
    // come much later, so the callback checks its watch before leaving.
    qzMain_->openExitBox(
        [this, alive](int) {
            if (!alive.expired()) exitApplication();
        },
        basic::pauseViewsBehindExitBox(stage_));
}

// The device's own back-key action (leaving the application) is suppressed:
// the exit box decides.
void QzGame_tolvan::onBackKey(platform::Event& event) { event.preventDefault(); }

void QzGame_tolvan::exitApplication() {
    // Makes leaving a one-time step: a second answer or a repeated call finds Exiting and returns.
    if (state_ == State::Exiting) return;
    state_ = State::Exiting;
    AndroidExtensionControl::getInstance().destroy();
    if (qzMain_) {
        // QzMain is torn down while it is still a child and still owned here; only then is it
        // taken off the display list and released.
        qzMain_->destroy();
        removeChild(*qzMain_);
        qzMain_.reset();
    }
    // Asked for last, when the bridge and the game have already been shut down.
    device_.requestExit(0);
}

}  // namespace client
