#pragma once
// Fills display containers with icons: item icons and creature heads from the
// icon archives, and any picture by URL through the download queues. Each
// container gets one holder at its first fill, kept until clearIcon.
//
// The trailing arguments of the fills (priority, autoFit, isGray, offsetX,
// offsetY, width, height) take effect for the layout only when the fill makes
// the container's holder. A fill given no container does nothing and returns 0.
// A container whose holder is of the other kind than a fill needs gets a new
// holder of the right kind (the old one is destroyed first).
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Services;
class Bitmap;
class DisplayObjectContainer;
}  // namespace platform

namespace GameLogic {

class IconHolder;

class IconResManager {
public:
    using Container = std::shared_ptr<platform::DisplayObjectContainer>;

    static std::uint32_t loadIcon(int iconId, const Container& container, const std::string& priority = {},
                                  bool autoFit = true, bool isGray = false, int offsetX = 0, int offsetY = 0,
                                  std::uint32_t width = 0, std::uint32_t height = 0);
    static std::uint32_t loadCreatureIcon(int appearanceId, std::uint32_t kindId, const Container& container,
                                          const std::string& priority = {}, bool autoFit = true, bool isGray = false,
                                          int offsetX = 0, int offsetY = 0, std::uint32_t width = 0,
                                          std::uint32_t height = 0);
    static std::uint32_t loadCreatureNameIcon(int appearanceId, std::uint32_t kindId, const Container& container,
                                              const std::string& priority = {}, bool autoFit = false,
                                              bool isGray = false, int offsetX = 0, int offsetY = 0,
                                              std::uint32_t width = 0, std::uint32_t height = 0, bool isExp = false);
    static std::uint32_t loadJjcChenghaoIcon(std::uint32_t number, const Container& container,
                                             const std::string& priority = {}, bool autoFit = false,
                                             bool isGray = false, int offsetX = 0, int offsetY = 0,
                                             std::uint32_t width = 0, std::uint32_t height = 0, bool unused = false);
    static std::uint32_t loadMonshIcon(std::uint32_t number, const Container& container,
                                       const std::string& priority = {}, bool autoFit = true, bool isGray = false,
                                       int offsetX = 0, int offsetY = 0, std::uint32_t width = 0,
                                       std::uint32_t height = 0, bool unused = false);
    static std::uint32_t loadIconByUrl(const std::string& url, const Container& container,
                                       const std::string& priority = {}, bool autoFit = true, bool isGray = false,
                                       int offsetX = 0, int offsetY = 0, std::uint32_t width = 0,
                                       std::uint32_t height = 0);
    static void putBitmapIntoIcon(std::shared_ptr<platform::Bitmap> bitmap, const Container& container,
                                  bool autoFit = true, bool isGray = false, int offsetX = 0, int offsetY = 0,
                                  std::uint32_t width = 0, std::uint32_t height = 0);
    static void putByteArrayIntoIcon(int archiveKind, const std::string& entryName, const Container& container,
                                     bool autoFit = true, bool isGray = false, int offsetX = 0, int offsetY = 0,
                                     std::uint32_t width = 0, std::uint32_t height = 0);

    // Resource base: none on Windows for the Android build kind, else "resource/".
    static std::string resBase();
    static std::string getIconPath(int iconId);
    // The storage copy's file path when storage holds an updated copy.
    static std::string getCreatureIconPath(int appearanceId, std::uint32_t kindId);
    static std::string getCreatureNameIconPath(int appearanceId, std::uint32_t kindId, bool isExp);
    static std::string getJjcChenghaoPath(std::uint32_t number);
    static std::string getMonshPath(std::uint32_t number);

    // Cancels the download of every loading URL holder.
    static void breakLoadIcons();
    static void clearIcon(const Container& container);
    static bool isEmpty(const Container& container);

    // For tests and diagnostics.
    static std::shared_ptr<IconHolder> holderOf(const Container& container);
    static std::size_t holderCount();
    static void reset();

    // The run's holders by container: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

}  // namespace GameLogic
