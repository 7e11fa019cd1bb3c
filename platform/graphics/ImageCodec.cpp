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

namespace engine {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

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

bool JpegReadHeader(JpegDecodeState* state, const unsigned char* data, unsigned long size)
{
    InstallErrorHandler(state->info, state->error);
    if (setjmp(state->error.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&state->info);
    state->created = true;
    jpeg_mem_src(&state->info, data, size);
    jpeg_read_header(&state->info, TRUE);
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

} // namespace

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
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data.data(), data.size()) == 0) {
        return false;
    }
    if (png.width > static_cast<png_uint_32>(kMaxSide) || png.height > static_cast<png_uint_32>(kMaxSide)) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // A negative stride fills the buffer bottom row first.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    if (png_image_finish_read(&png, nullptr, pixels.data(), stride, nullptr) == 0) {
        png_image_free(&png);
        return false;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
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
    bool ok = JpegReadHeader(&state, data.data(), static_cast<unsigned long>(data.size()));
    ok = ok && state.info.output_width <= static_cast<JDIMENSION>(kMaxSide) &&
         state.info.output_height <= static_cast<JDIMENSION>(kMaxSide);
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
