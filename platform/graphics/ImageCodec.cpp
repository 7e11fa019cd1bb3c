#include "platform/graphics/ImageCodec.h"

#include "platform/base/Exceptions.h"

// clang-format off
#include <png.h>
// jpeglib.h uses size_t and FILE without declaring them.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

ImageCodec::Limits& CurrentLimits()
{
    static ImageCodec::Limits limits;
    return limits;
}

bool WithinLimits(uint64_t width, uint64_t height, const ImageCodec::Limits& limits)
{
    const auto side = static_cast<uint64_t>(std::max(limits.maxSide, 0));
    return width > 0 && height > 0 && width <= side && height <= side &&
           width * height <= static_cast<uint64_t>(std::max<int64_t>(limits.maxPixels, 0));
}

// libjpeg reports a fatal error by calling error_exit, which must not return. It jumps back to the
// setjmp of the phase that is running. The phases below hold no C++ object with a destructor, and their
// state lives in a JpegState owned by the caller, so the jump skips nothing that needs cleaning up.
struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

void JpegSilentMessage(j_common_ptr) {}

struct JpegDecodeState
{
    jpeg_decompress_struct info;
    JpegError error;
    jpeg_progress_mgr progress;
    int maxScans = 0;
    bool created = false;
};

struct JpegEncodeState
{
    jpeg_compress_struct info;
    JpegError error;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;
};

template <class Info> void InstallErrorHandler(Info& info, JpegError& error)
{
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = &JpegErrorExit;
    error.manager.output_message = &JpegSilentMessage;
}

// Ends the decode of a progressive JPEG past its scan bound: each scan walks the whole image again, so a
// few bytes of scan headers can cost minutes.
void JpegCountScans(j_common_ptr common)
{
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* state = static_cast<JpegDecodeState*>(info->client_data);
    if (info->progressive_mode && info->input_scan_number > state->maxScans) {
        std::longjmp(state->error.jump, 1);
    }
}

// Reads the header and starts the decode when the declared size is within the limits; the memory limit
// covers what the library itself allocates (a progressive image's coefficients), the caller's buffer apart.
bool JpegReadHeader(JpegDecodeState* state, const unsigned char* data, unsigned long size,
                    const ImageCodec::Limits& limits)
{
    InstallErrorHandler(state->info, state->error);
    if (setjmp(state->error.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&state->info);
    state->created = true;
    jpeg_mem_src(&state->info, data, size);
    jpeg_read_header(&state->info, TRUE);
    if (!WithinLimits(state->info.image_width, state->info.image_height, limits)) {
        return false;
    }
    // Coefficients of every component at two bytes a sample, four components at most, and room for the
    // library's own tables.
    state->info.mem->max_memory_to_use = static_cast<long>(std::min<uint64_t>(
        static_cast<uint64_t>(state->info.image_width) * state->info.image_height * 4 * 2 + (uint64_t{16} << 20),
        std::numeric_limits<long>::max()));
    state->maxScans = limits.maxScans;
    state->info.client_data = state;
    state->progress.progress_monitor = &JpegCountScans;
    state->info.progress = &state->progress;
    state->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&state->info);
    return state->info.output_components == 3;
}

// Writes the rows top first into a bottom-first buffer of the output size.
bool JpegReadRows(JpegDecodeState* state, unsigned char* pixels)
{
    if (setjmp(state->error.jump) != 0) {
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(state->info.output_width) * 3;
    const JDIMENSION height = state->info.output_height;
    while (state->info.output_scanline < height) {
        JSAMPROW row = pixels + static_cast<std::size_t>(height - 1 - state->info.output_scanline) * stride;
        jpeg_read_scanlines(&state->info, &row, 1);
    }
    jpeg_finish_decompress(&state->info);
    return true;
}

bool JpegWrite(JpegEncodeState* state, const unsigned char* pixels, int width, int height, int quality)
{
    InstallErrorHandler(state->info, state->error);
    if (setjmp(state->error.jump) != 0) {
        return false;
    }
    jpeg_create_compress(&state->info);
    state->created = true;
    jpeg_mem_dest(&state->info, &state->buffer, &state->size);
    state->info.image_width = static_cast<JDIMENSION>(width);
    state->info.image_height = static_cast<JDIMENSION>(height);
    state->info.input_components = 3;
    state->info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&state->info);
    jpeg_set_quality(&state->info, quality, TRUE);
    jpeg_start_compress(&state->info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    while (state->info.next_scanline < state->info.image_height) {
        const std::size_t fromBottom = static_cast<std::size_t>(height) - 1 - state->info.next_scanline;
        JSAMPROW row = const_cast<unsigned char*>(pixels + fromBottom * stride);
        jpeg_write_scanlines(&state->info, &row, 1);
    }
    jpeg_finish_compress(&state->info);
    return true;
}

// libpng, like libjpeg, reports a fatal error by jumping back to the phase that is running; the same rule
// holds: the phases hold no C++ object with a destructor.
struct PngDecodeState
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    const uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
};

void PngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngRead(png_structp png, png_bytep out, png_size_t length)
{
    auto* state = static_cast<PngDecodeState*>(png_get_io_ptr(png));
    if (length > state->size - state->offset) {
        png_error(png, "cut short");
    }
    std::memcpy(out, state->data + state->offset, length);
    state->offset += length;
}

// Reads the header, refuses a size past the limits and sets the conversion to 8-bit RGBA.
bool PngReadHeader(PngDecodeState* state, const ImageCodec::Limits& limits)
{
    state->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &PngError, &PngWarning);
    if (state->png == nullptr) {
        return false;
    }
    if (setjmp(png_jmpbuf(state->png)) != 0) {
        return false;
    }
    state->info = png_create_info_struct(state->png);
    if (state->info == nullptr) {
        return false;
    }
    const auto side = static_cast<png_uint_32>(std::max(limits.maxSide, 1));
    png_set_user_limits(state->png, side, side);
    // Ancillary chunks (texts, palettes, profiles) are small in a real image.
    png_set_chunk_cache_max(state->png, 128);
    png_set_chunk_malloc_max(state->png, png_alloc_size_t{8} << 20);
    png_set_read_fn(state->png, state, &PngRead);
    png_read_info(state->png, state->info);
    if (!WithinLimits(png_get_image_width(state->png, state->info), png_get_image_height(state->png, state->info),
                      limits)) {
        return false;
    }
    png_set_expand(state->png);
    png_set_scale_16(state->png);
    png_set_gray_to_rgb(state->png);
    png_set_add_alpha(state->png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(state->png);
    png_read_update_info(state->png, state->info);
    return png_get_rowbytes(state->png, state->info) ==
           static_cast<std::size_t>(png_get_image_width(state->png, state->info)) * 4;
}

// Writes the rows top first into a bottom-first buffer of the image's size.
bool PngReadRows(PngDecodeState* state, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(state->png)) != 0) {
        return false;
    }
    png_read_image(state->png, rows);
    png_read_end(state->png, nullptr);
    return true;
}

} // namespace

const ImageCodec::Limits& ImageCodec::limits() noexcept
{
    return CurrentLimits();
}

void ImageCodec::SetLimits(const Limits& limits) noexcept
{
    CurrentLimits() = limits;
}

ImageCodec::Kind ImageCodec::Detect(std::span<const uint8_t> data) noexcept
{
    if (data.size() >= sizeof(kPngSignature) && std::memcmp(data.data(), kPngSignature, sizeof(kPngSignature)) == 0) {
        return Kind::Png;
    }
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return Kind::Jpeg;
    }
    return Kind::Unknown;
}

bool ImageCodec::DecodePng(std::span<const uint8_t> data, Image& image)
{
    if (Detect(data) != Kind::Png) {
        return false;
    }
    PngDecodeState state;
    state.data = data.data();
    state.size = data.size();
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    bool ok = PngReadHeader(&state, limits());
    const png_uint_32 width = ok ? png_get_image_width(state.png, state.info) : 0;
    const png_uint_32 height = ok ? png_get_image_height(state.png, state.info) : 0;
    if (ok) {
        const std::size_t stride = static_cast<std::size_t>(width) * 4;
        pixels.resize(stride * height);
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) {
            rows[y] = pixels.data() + static_cast<std::size_t>(height - 1 - y) * stride;
        }
        ok = PngReadRows(&state, rows.data());
    }
    png_destroy_read_struct(&state.png, state.info != nullptr ? &state.info : nullptr, nullptr);
    if (!ok) {
        return false;
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.channels = 4;
    image.pixels = std::move(pixels);
    return true;
}

bool ImageCodec::DecodeJpeg(std::span<const uint8_t> data, Image& image)
{
    if (Detect(data) != Kind::Jpeg) {
        return false;
    }
    JpegDecodeState state{};
    std::vector<uint8_t> pixels;
    bool ok = JpegReadHeader(&state, data.data(), static_cast<unsigned long>(data.size()), limits());
    if (ok) {
        pixels.resize(static_cast<std::size_t>(state.info.output_width) * state.info.output_height * 3);
        ok = JpegReadRows(&state, pixels.data());
    }
    int width = ok ? static_cast<int>(state.info.output_width) : 0;
    int height = ok ? static_cast<int>(state.info.output_height) : 0;
    if (state.created) {
        jpeg_destroy_decompress(&state.info);
    }
    if (!ok) {
        return false;
    }
    image.width = width;
    image.height = height;
    image.channels = 3;
    image.pixels = std::move(pixels);
    return true;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Image& image)
{
    if (image.width <= 0 || image.height <= 0) {
        return {};
    }
    if (image.channels != 3 && image.channels != 4) {
        throw base::ArgumentException("A PNG is written from 3 or 4 channels.");
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), stride, nullptr) == 0) {
        return {};
    }
    std::vector<uint8_t> bytes(size);
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), stride, nullptr) == 0) {
        return {};
    }
    bytes.resize(size);
    return bytes;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality)
{
    if (image.width <= 0 || image.height <= 0) {
        return {};
    }
    if (image.channels != 3) {
        throw base::ArgumentException("A JPEG is written from 3 channels.");
    }
    JpegEncodeState state{};
    const bool ok = JpegWrite(&state, image.pixels.data(), image.width, image.height, std::clamp(quality, 1, 100));
    std::vector<uint8_t> bytes;
    if (ok && state.buffer != nullptr) {
        bytes.assign(state.buffer, state.buffer + state.size);
    }
    if (state.created) {
        jpeg_destroy_compress(&state.info);
    }
    // The memory destination mallocs its buffer; it is ours to free, whether or not the write succeeded.
    std::free(state.buffer);
    return bytes;
}

} // namespace engine
