/*
 * Shows one picture in a container, fitted to a placeholder or set at given offsets. IconHolder
 * places and removes the picture; IconContainer fills it from a download or the run's cached
 * pixels, and NewIconContainer from an icon archive, decoding in a posted task. Both replace a
 * picture by clear followed by putBmpIntoContainer. Results that arrive late are told apart by the
 * request id in the one and by a generation counter in the other.
 */
#include "client/GameLogic/ui/icon/IconContainer.h"

#include "client/Const.h"
#include "client/GameLogic/resource/BaseResManager.h"
#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/SwfLibPicker.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/com/load/ZipManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/image/Image.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"

namespace GameLogic {
namespace {

struct UrlCache {
    std::string url;
    std::shared_ptr<platform::BitmapData> pixels;
};

}  // namespace

// The run's last downloaded picture and its failure picture.
struct IconContainer::RunState {
    static constexpr std::string_view SERVICE_NAME = "icon pictures";
    std::optional<UrlCache> cache;  // CACHE_MAX_NUM = 1 entry
    std::shared_ptr<platform::BitmapData> failure;
};

std::shared_ptr<IconContainer::RunState> IconContainer::shareRunState(platform::Services& run) {
    return run.share<RunState>();
}

namespace {

using RunPictures = IconContainer::RunState;

RunPictures& runPictures() { return platform::Services::current().ensure<RunPictures>(); }
std::optional<UrlCache>& urlCache() { return runPictures().cache; }
std::shared_ptr<platform::BitmapData>& failureSlot() { return runPictures().failure; }

std::shared_ptr<platform::Bitmap> smoothBitmap(std::shared_ptr<platform::BitmapData> data) {
    auto bitmap = std::make_shared<platform::Bitmap>(std::move(data));
    bitmap->setSmoothing(client::Const::isIconSmoothing);
    return bitmap;
}

}  // namespace

// --- IconHolder ---------------------------------------------------------------

IconHolder::IconHolder(std::shared_ptr<platform::DisplayObjectContainer> container, bool autoFit, int offsetX,
                       int offsetY, std::uint32_t width, std::uint32_t height)
    : container_(container), autoFit_(autoFit), offsetX_(offsetX), offsetY_(offsetY), width_(width), height_(height) {
    // The container is held weakly, so a holder does not keep it alive, and later uses lock it
    // first.
    if (!container) return;
    fit_ = container->getChildByName("fit");
    if (!autoFit_ || !fit_) return;
    if (fit_->parent() == container.get()) {
        // From the placeholder's own place and size: a popup scaling in from
        // nothing (scale 0 above the container) leaves no usable bounds
        // through the stage.
        const platform::Rectangle own = fit_->getBounds(fit_.get());
        // A placeholder at x 10 with scale 2, whose own bounds start at 5 and are 50 wide, gives x
        // = 10 + 5 * 2 = 20 and a width of 100.
        fitRect_ = platform::Rectangle{fit_->x() + own.x * fit_->scaleX(), fit_->y() + own.y * fit_->scaleY(),
                                       own.width * fit_->scaleX(), own.height * fit_->scaleY()};
    } else {
        fitRect_ = fit_->getBounds(container.get());
    }
}

void IconHolder::putBmpIntoContainer(std::shared_ptr<platform::Bitmap> bitmap) {
    picture_ = std::move(bitmap);
    shown_ = picture_;
    if (picture_ && gray_) {
        // The grey copy is reused while it is held, so callers clear before they put in a
        // different picture; otherwise a grey holder would show the earlier pixels. picture_ stays
        // the coloured original and shown_ is what hangs in the container.
        if (!grayCopy_) grayCopy_ = mathext::changeGray(picture_->bitmapData().get());
        shown_ = smoothBitmap(grayCopy_);
    }
    const auto container = container_.lock();
    if (!picture_ || !container) return;
    container->addChild(shown_);
    if (fitRect_) {
        shown_->setX(fitRect_->x);
        shown_->setY(fitRect_->y);
        shown_->setWidth(fitRect_->width);
        shown_->setHeight(fitRect_->height);
    } else {
        shown_->setX(offsetX_);
        shown_->setY(offsetY_);
        // A width or height of 0 leaves that side at the picture's own size.
        if (width_ > 0) shown_->setWidth(width_);
        if (height_ > 0) shown_->setHeight(height_);
    }
    if (fit_) {
        fit_->setVisible(false);
        // addChild put the picture on top of everything; this moves it to just above the hidden
        // placeholder, so art layered over the placeholder also covers the picture.
        if (fit_->parent() == container.get()) container->setChildIndex(*shown_, container->getChildIndex(*fit_) + 1);
    }
    empty_ = false;
}

void IconHolder::clear() {
    if (const auto container = container_.lock(); shown_ && container && shown_->parent() == container.get())
        container->removeChild(*shown_);
    shown_.reset();
    // Only the grey copy is disposed here, being made by this holder. The pixels of picture_ may
    // also sit in the run's cache, where other containers use them.
    if (grayCopy_) grayCopy_->dispose();
    grayCopy_.reset();
    if (fit_) fit_->setVisible(true);
    empty_ = true;
}

void IconHolder::destroy() {
    clear();
    fit_.reset();
    fitRect_.reset();
    picture_.reset();
    container_.reset();
}

// --- IconContainer --------------------------------------------------------------

IconContainer::~IconContainer() { stopListening(); }

std::shared_ptr<platform::BitmapData> IconContainer::failurePicture() {
    auto& slot = failureSlot();
    if (slot) return slot;
    if (BaseResManager::isReady()) {
        if (auto picker = BaseResManager::getSwfLib(BaseResType::SWF_SHARE)) slot = picker->getBitmapData("unknow.png");
    }
    // The fallback is a fully transparent square. Whichever picture is found stays in the slot and
    // serves later failures of the run until resetShared.
    if (!slot) slot = platform::BitmapData::create(100, 100, true, 0x00FFFFFF);
    return slot;
}

void IconContainer::resetShared() {
    if (auto* services = platform::Services::currentOrNull()) services->withdraw<RunPictures>();
}

void IconContainer::listen() {
    // The flag keeps a second load from adding a second pair of handlers. They capture this, so
    // the destructor also goes through stopListening.
    if (listening_) return;
    listening_ = true;
    DownloadManager::addEventListener(DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(this, 1),
                                      [this](platform::Event& e) { onComplete(e); });
    DownloadManager::addEventListener(DownloadEvent::LOAD_FAIL, platform::ListenerKey(this, 1),
                                      [this](platform::Event& e) { onFail(e); });
}

void IconContainer::stopListening() {
    if (!listening_) return;
    listening_ = false;
    DownloadManager::removeEventListener(DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(this, 1));
    DownloadManager::removeEventListener(DownloadEvent::LOAD_FAIL, platform::ListenerKey(this, 1));
}

std::uint32_t IconContainer::load(const std::string& url, const std::string& priority, bool gray) {
    gray_ = gray;
    auto& cache = urlCache();
    // The same address as the last finished download is served at once from its pixels, without a
    // request, so the id returned is 0.
    if (cache && cache->url == url && cache->pixels) {
        clear();
        putBmpIntoContainer(smoothBitmap(cache->pixels));
        loading_ = false;
        rid_ = 0;  // a download still pending from an earlier fill no longer counts
        stopListening();
        return 0;
    }
    loading_ = true;
    listen();
    // The expected id is set before the call, so that an event dispatched while load is still
    // running already matches in onComplete or onFail. The flag and the listeners come first for
    // the same reason; afterwards the id that load returned stands.
    rid_ = ResInfo::peekNextId();
    rid_ = DownloadManager::load(url, std::string(CAPTION), {}, {}, priority);
    return rid_;
}

void IconContainer::onComplete(platform::Event& e) {
    auto& d = static_cast<DownloadEvent&>(e);
    // The handlers hear of other downloads too, and only the latest request counts: if load ran
    // with id 7 and then with 8, the picture of 7 is passed over when it comes in.
    if (!d.resInfo() || rid_ == 0 || d.resInfo()->RID() != rid_) return;
    stopListening();
    clear();
    std::shared_ptr<platform::Bitmap> picture;
    // The data is either a bitmap or a symbol library with a picture named "icon". With neither,
    // the holder stays empty and the cache keeps its entry.
    if (auto* bitmap = std::get_if<std::shared_ptr<platform::Bitmap>>(&d.data()); bitmap && *bitmap) {
        picture = *bitmap;
        picture->setSmoothing(client::Const::isIconSmoothing);
    } else if (auto picker = d.swfLib()) {
        picture = picker->getBitmap("icon");
    }
    if (picture) {
        putBmpIntoContainer(picture);
        urlCache() = UrlCache{d.resInfo()->url(), picture->bitmapData()};
    }
    loading_ = false;
}

void IconContainer::onFail(platform::Event& e) {
    auto& d = static_cast<DownloadEvent&>(e);
    if (!d.resInfo() || rid_ == 0 || d.resInfo()->RID() != rid_) return;
    stopListening();
    clear();
    // The failure picture is not put in the address cache, so a later load of the same address
    // asks for the download again.
    putBmpIntoContainer(smoothBitmap(failurePicture()));
    loading_ = false;
}

// What is shown stays in place; only the pending request and its handlers go.
void IconContainer::cancelLoad() {
    stopListening();
    if (rid_) DownloadManager::cancelRidList(std::vector<std::uint32_t>{rid_});
    loading_ = false;
}

void IconContainer::destroy() {
    stopListening();
    if (loading_) cancelLoad();
    IconHolder::destroy();
}

// --- NewIconContainer -----------------------------------------------------------

NewIconContainer::~NewIconContainer() { ++*generation_; }

void NewIconContainer::load(const std::string& entryName, bool gray, int archiveKind) {
    gray_ = gray;
    auto& zips = com::ZipManager::Instance();
    auto bytes = archiveKind == com::ZipType::ZIP_99000 ? zips.get99000Data(entryName) : zips.getIconData(entryName);
    if (!bytes) return;  // archive not in yet, or no such entry: keep what is shown
    // Each load takes the next number, and its task goes on only while that number stands: of two
    // quick loads numbered 5 and 6, the first task finds 6 and returns. The weak pointer lets the
    // task check this without touching this, which may be gone by then.
    std::uint64_t mine = ++*generation_;
    std::weak_ptr<std::uint64_t> generation = generation_;
    platform::EventLoop::current().post([this, generation, mine, bytes = std::move(*bytes)] {
        auto current = generation.lock();
        if (!current || *current != mine) return;  // replaced by a newer decode, or destroyed
        std::shared_ptr<platform::Bitmap> picture;
        try {
            picture = smoothBitmap(platform::BitmapData::fromImage(platform::decodeImage(bytes.span())));
        } catch (const std::exception&) {
            // Bytes that do not decode still clear the holder below, so the earlier picture does
            // not stay up for the wrong entry.
            picture.reset();
        }
        clear();
        if (picture) putBmpIntoContainer(picture);
    });
}

void NewIconContainer::clear() {
    // Archive pictures are this holder's own: their pixels go with them.
    if (picture_ && picture_->bitmapData()) picture_->bitmapData()->dispose();
    picture_.reset();
    IconHolder::clear();
}

void NewIconContainer::destroy() {
    // Moving the number on makes a decode that is already posted return early, so it cannot fill
    // the holder after this.
    ++*generation_;
    IconHolder::destroy();
}

}  // namespace GameLogic
