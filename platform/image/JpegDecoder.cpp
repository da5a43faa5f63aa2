// JPEG through libjpeg-turbo. The library reports errors by calling back into
// the error manager, which jumps back to the decoding function: that function
// holds no object with a destructor, so the jump skips nothing that needs
// cleaning up, and C++ exceptions never pass through the library's frames.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include "platform/core/Error.h"
#include "platform/image/Decoders.h"

namespace platform::image_detail {

namespace {

// A progressive file may hold any number of scans, each one a pass over the
// whole picture; real pictures use about ten.
constexpr int kMaxScans = 500;

struct JpegJob {
    jpeg_decompress_struct cinfo{};
    struct ErrorManager {
        jpeg_error_mgr mgr;  // first, so the library's pointer is ours too
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
    } err{};
    jpeg_progress_mgr progress{};
    bool created = false;
    Image* image = nullptr;
    const ImageLimits* limits = nullptr;
};

JpegJob::ErrorManager& errorManager(j_common_ptr cinfo) {
    return *reinterpret_cast<JpegJob::ErrorManager*>(cinfo->err);
}

[[noreturn]] void onError(j_common_ptr cinfo) {
    auto& err = errorManager(cinfo);
    (*cinfo->err->format_message)(cinfo, err.message);
    std::longjmp(err.jump, 1);
}

// Warnings (level -1) mean corrupt data: the picture would come out damaged,
// so it is refused like any other broken file. Trace messages are dropped.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) onError(cinfo);
}

void onProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->input_scan_number > kMaxScans) {
            auto& err = errorManager(cinfo);
            std::snprintf(err.message, sizeof err.message, "more than %d scans", kMaxScans);
            std::longjmp(err.jump, 1);
        }
    }
}

// Returns false when the library gave up (the reason is in job.err.message).
// Only checkImageSize() and the pixel allocation may throw, both between
// library calls.
bool runDecoder(JpegJob& job, const std::uint8_t* data, unsigned long size) {
    j_decompress_ptr cinfo = &job.cinfo;
    cinfo->err = jpeg_std_error(&job.err.mgr);
    job.err.mgr.error_exit = onError;
    job.err.mgr.emit_message = onMessage;
    if (setjmp(job.err.jump)) return false;

    jpeg_create_decompress(cinfo);
    job.created = true;
    job.progress.progress_monitor = onProgress;
    cinfo->progress = &job.progress;
    jpeg_mem_src(cinfo, data, size);
    jpeg_read_header(cinfo, TRUE);
    checkImageSize(cinfo->image_width, cinfo->image_height, *job.limits);

    cinfo->out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(cinfo);
    Image& img = *job.image;
    img.width = static_cast<int>(cinfo->output_width);
    img.height = static_cast<int>(cinfo->output_height);
    const std::size_t stride = static_cast<std::size_t>(img.width) * 4;
    img.rgba.resize(stride * static_cast<std::size_t>(img.height));
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = img.rgba.data() + stride * cinfo->output_scanline;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

}  // namespace

Image decodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    Image img;
    JpegJob job;
    struct Destroy {
        JpegJob& job;
        ~Destroy() {
            if (job.created) jpeg_destroy_decompress(&job.cinfo);
        }
    } destroy{job};
    job.image = &img;
    job.limits = &limits;
    if (!runDecoder(job, bytes.data(), static_cast<unsigned long>(bytes.size())))
        throw FormatError(std::string("image: cannot decode JPEG: ") + job.err.message);
    return img;
}

}  // namespace platform::image_detail
