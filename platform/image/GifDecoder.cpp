// GIF through giflib, one record at a time up to the first picture (the first
// frame of an animation), drawn on the file's logical screen.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/image/Decoders.h"

namespace platform::image_detail {

namespace {

// Read cursor that giflib reaches through UserData, so it has to outlive the GifFile opened on it.
// pos never passes bytes.size().
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Hands giflib the next bytes and returns how many it got. A negative request counts as 0, and
// near the end the count is cut to what is left: with 3 bytes left and 10 wanted it returns 3,
// which giflib treats as a failed read.
int readFromMemory(GifFileType* gif, GifByteType* dst, int wanted) {
    auto* r = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(wanted, 0)), r->bytes.size() - r->pos);
    if (n > 0) std::memcpy(dst, r->bytes.data() + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

class GifFile {
public:
    // When opening fails this throws, so the destructor does not run and never sees a null gif_.
    explicit GifFile(MemoryReader& reader) {
        int error = 0;
        gif_ = DGifOpen(&reader, readFromMemory, &error);
        if (gif_ == nullptr) fail(error);
    }
    ~GifFile() {
        int error = 0;
        // A closing error is dropped, because a destructor must not throw.
        DGifCloseFile(gif_, &error);
    }
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    GifFileType* operator->() const { return gif_; }
    GifFileType* get() const { return gif_; }
    // Throws unless a library call succeeded.
    void check(int result) const {
        if (result != GIF_OK) fail(gif_->Error);
    }
    [[noreturn]] static void fail(int error) {
        const char* why = GifErrorString(error);
        throw FormatError(std::string("image: cannot decode GIF: ") + (why ? why : "unknown reason"));
    }

private:
    GifFileType* gif_ = nullptr;
};

}  // namespace

Image decodeGif(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    MemoryReader reader{bytes};
    GifFile gif(reader);
    // The logical screen sets the size of the result, so it is checked before any pixels are
    // allocated.
    checkImageSize(gif->SWidth, gif->SHeight, limits);

    // Kept across records, since a graphic control extension comes before the picture it applies
    // to. -1 equals no colour index, so nothing is transparent.
    int transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        gif.check(DGifGetRecordType(gif.get(), &type));
        if (type == TERMINATE_RECORD_TYPE) throw FormatError("image: GIF holds no picture");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            // block[0] is the length of the sub-block, so its data starts at block[1]: the bytes
            // 4, 1, 10, 0, 5 make index 5 transparent. The remaining sub-blocks must be drained
            // until null, or the next record type would be read from the middle of the extension.
            gif.check(DGifGetExtension(gif.get(), &code, &block));
            // Graphic control: flags, delay (2 bytes), transparent index.
            if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4)
                transparent = (block[1] & 0x01) != 0 ? block[4] : -1;
            while (block != nullptr) gif.check(DGifGetExtensionNext(gif.get(), &block));
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) throw FormatError("image: malformed GIF");

        gif.check(DGifGetImageDesc(gif.get()));
        const GifImageDesc& desc = gif->Image;
        // The frame has its own size, which may differ from the screen's, and the line buffer and
        // row list are allocated from it.
        checkImageSize(desc.Width, desc.Height, limits);
        // A frame's own palette takes precedence over the file's global one.
        const ColorMapObject* palette = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        if (palette == nullptr) throw FormatError("image: GIF picture without a palette");

        Image img;
        img.width = gif->SWidth;
        img.height = gif->SHeight;
        // All zero is fully transparent, which is what pixels outside the frame or skipped below
        // remain.
        img.rgba.assign(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4, 0);
        std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
        // Rows in file order: top to bottom, or the four interlace passes.
        std::vector<int> rows;
        rows.reserve(static_cast<std::size_t>(desc.Height));
        if (desc.Interlace) {
            // For a height of 10 the passes give rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
            for (const auto& [start, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
                for (int y = start; y < desc.Height; y += step) rows.push_back(y);
        } else {
            for (int y = 0; y < desc.Height; ++y) rows.push_back(y);
        }
        for (const int row : rows) {
            // Lines come out of the compressed stream in sequence, so one that falls off the
            // screen must still be read before it is skipped.
            gif.check(DGifGetLine(gif.get(), line.data(), desc.Width));
            const int y = desc.Top + row;
            if (y < 0 || y >= img.height) continue;
            for (int x = 0; x < desc.Width; ++x) {
                const int cx = desc.Left + x;
                const int index = line[static_cast<std::size_t>(x)];
                // Clips to the screen and keeps an index beyond the palette from reading past
                // Colors.
                if (cx < 0 || cx >= img.width || index == transparent || index >= palette->ColorCount) continue;
                const GifColorType& c = palette->Colors[index];
                std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                                             static_cast<std::size_t>(cx)) *
                                            4];
                p[0] = c.Red;
                p[1] = c.Green;
                p[2] = c.Blue;
                p[3] = 255;
            }
        }
        return img;
    }
}

}  // namespace platform::image_detail
