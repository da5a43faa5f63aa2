#pragma once
// Icon holders: one per display container that shows an icon. A URL holder
// (IconContainer) downloads its picture through the download queues; an
// archive holder (NewIconContainer) decodes it from the icon archives. Both
// place the picture on the container's placeholder child "fit" when it has
// one, and can show a gray copy instead of the colour picture.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Services;
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace GameLogic {

class IconHolder {
public:
    IconHolder(std::shared_ptr<platform::DisplayObjectContainer> container, bool autoFit, int offsetX, int offsetY,
               std::uint32_t width, std::uint32_t height);
    virtual ~IconHolder() = default;
    IconHolder(const IconHolder&) = delete;
    IconHolder& operator=(const IconHolder&) = delete;

    // Shows a picture (its gray copy when the gray flag is set) on top, on the
    // fit rectangle or at the offsets, directly above the hidden "fit".
    void putBmpIntoContainer(std::shared_ptr<platform::Bitmap> bitmap);
    // Takes the shown bitmap off, releases the gray copy, shows "fit" again.
    virtual void clear();
    virtual void destroy();
    bool isEmpty() const { return empty_; }
    void setGray(bool gray) { gray_ = gray; }

    // For tests and diagnostics.
    const std::shared_ptr<platform::Bitmap>& shownBitmap() const { return shown_; }
    const std::shared_ptr<platform::BitmapData>& grayCopy() const { return grayCopy_; }

    // Whether the container it fills is gone (its holder then goes too).
    bool orphaned() const { return container_.expired(); }

protected:
    // Held weakly: the screen that made the container owns it, and a closed
    // screen's icons go with it whether or not it cleared them.
    std::weak_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::shared_ptr<platform::Bitmap> shown_;
    std::shared_ptr<platform::DisplayObject> fit_;
    std::optional<platform::Rectangle> fitRect_;
    bool autoFit_ = false;
    bool gray_ = false;
    std::shared_ptr<platform::BitmapData> grayCopy_;
    int offsetX_ = 0, offsetY_ = 0;
    std::uint32_t width_ = 0, height_ = 0;
    bool empty_ = true;
};

// A holder whose picture comes by URL.
class IconContainer : public IconHolder {
public:
    static constexpr std::string_view CAPTION = "IconContainer_res";
    static constexpr std::size_t CACHE_MAX_NUM = 1;

    using IconHolder::IconHolder;
    ~IconContainer() override;

    // 0 when served from the one-entry cache, else the request id.
    std::uint32_t load(const std::string& url, const std::string& priority, bool gray);
    void cancelLoad();
    bool isLoading() const { return loading_; }
    void destroy() override;

    // The picture shown for a failed download: "unknow.png" of the shared art
    // movie when the base resources are in, else 100 x 100 transparent white.
    static std::shared_ptr<platform::BitmapData> failurePicture();
    // For tests: forgets the cache and the failure picture.
    static void resetShared();

    // The run's last downloaded picture and failure picture: a member of
    // the run (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);

private:
    void listen();
    void stopListening();
    void onComplete(platform::Event& e);
    void onFail(platform::Event& e);

    std::uint32_t rid_ = 0;
    bool loading_ = false;
    bool listening_ = false;
};

// A holder whose picture comes from the icon archive or the creature head archive.
class NewIconContainer : public IconHolder {
public:
    using IconHolder::IconHolder;
    ~NewIconContainer() override;

    // Decodes the entry when the archive has it (on a later turn); otherwise
    // the holder keeps what it shows.
    void load(const std::string& entryName, bool gray, int archiveKind);
    void clear() override;
    void destroy() override;

private:
    std::shared_ptr<std::uint64_t> generation_ = std::make_shared<std::uint64_t>(0);
};

}  // namespace GameLogic
