#include "platform/io/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Trace.h"

namespace tarsel {

namespace {

uint32_t be32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

uint32_t be16(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 8) | uint32_t(uint8_t(b[at + 1]));
}

std::optional<std::pair<int, int>> jpegSize(const std::string& b) {
    size_t pos = 2;
    while (pos + 4 <= b.size()) {
        if (uint8_t(b[pos]) != 0xFF) return std::nullopt;
        while (pos < b.size() && uint8_t(b[pos]) == 0xFF)
            ++pos;
        if (pos >= b.size()) return std::nullopt;
        const uint8_t marker = uint8_t(b[pos++]);
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before the scan
        if (pos + 2 > b.size()) return std::nullopt;
        const uint32_t length = be16(b, pos);
        if (length < 2) return std::nullopt;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (pos + 7 > b.size()) return std::nullopt;
            return std::make_pair(int(be16(b, pos + 5)), int(be16(b, pos + 3)));
        }
        pos += length;
    }
    return std::nullopt;
}

// Whether the end-of-image marker follows the first scan. The JPEG decoder pads a cut-off file with grey
// and calls it a picture; a half-downloaded photo must fail like any other broken image. Inside a scan a
// 0xFF byte is always followed by 0x00 or a restart marker, so 0xFF 0xD9 there is the real end.
bool jpegComplete(const std::string& b) {
    size_t pos = 2;
    while (pos + 4 <= b.size()) {
        if (uint8_t(b[pos]) != 0xFF) return false;
        while (pos < b.size() && uint8_t(b[pos]) == 0xFF)
            ++pos;
        if (pos >= b.size()) return false;
        const uint8_t marker = uint8_t(b[pos++]);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9) return false;
        if (pos + 2 > b.size()) return false;
        if (marker == 0xDA) return b.find("\xFF\xD9", pos) != std::string::npos;
        pos += be16(b, pos);
    }
    return false;
}

// A growable memory file for the encoders.
struct MemoryFile {
    std::string data;
    size_t pos = 0;
};

Sint64 memSize(SDL_RWops* rw) {
    return Sint64(static_cast<MemoryFile*>(rw->hidden.unknown.data1)->data.size());
}

Sint64 memSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* f = static_cast<MemoryFile*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(f->pos) : Sint64(f->data.size());
    Sint64 target = base + offset;
    if (target < 0) return -1;
    f->pos = size_t(target);
    return target;
}

size_t memRead(SDL_RWops* rw, void* ptr, size_t size, size_t count) {
    auto* f = static_cast<MemoryFile*>(rw->hidden.unknown.data1);
    if (size == 0 || f->pos >= f->data.size()) return 0;
    const size_t n = std::min(count, (f->data.size() - f->pos) / size);
    std::memcpy(ptr, f->data.data() + f->pos, n * size);
    f->pos += n * size;
    return n;
}

size_t memWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t count) {
    auto* f = static_cast<MemoryFile*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    if (f->pos + n > f->data.size()) f->data.resize(f->pos + n);
    std::memcpy(f->data.data() + f->pos, ptr, n);
    f->pos += n;
    return count;
}

int memClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* memoryWriter(MemoryFile& file) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = memSize;
    rw->seek = memSeek;
    rw->read = memRead;
    rw->write = memWrite;
    rw->close = memClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &file;
    return rw;
}

template <class Save>
std::optional<std::string> encode(const RgbaImage& image, Save save) {
    if (!image.valid() || image.width > ImageCodec::MAX_SIDE || image.height > ImageCodec::MAX_SIDE) {
        return std::nullopt;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::nullopt;
    MemoryFile file;
    SDL_RWops* rw = memoryWriter(file);
    const int rc = rw ? save(surface, rw) : -1;
    SDL_FreeSurface(surface);
    if (rc != 0 || file.data.empty()) return std::nullopt;
    return std::move(file.data);
}

}  // namespace

ImageKind ImageCodec::kindOf(const std::string& b) {
    static const char png[] = "\x89PNG\r\n\x1a\n";
    if (b.size() >= 24 && b.compare(0, 8, png, 8) == 0) return ImageKind::Png;
    if (b.size() >= 4 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8 && uint8_t(b[2]) == 0xFF) {
        return ImageKind::Jpeg;
    }
    return ImageKind::Unknown;
}

std::optional<std::pair<int, int>> ImageCodec::headerSize(const std::string& b) {
    switch (kindOf(b)) {
        case ImageKind::Png:
            if (b.compare(12, 4, "IHDR") != 0) return std::nullopt;
            if (be32(b, 16) > 0x7fffffff || be32(b, 20) > 0x7fffffff) return std::nullopt;
            return std::make_pair(int(be32(b, 16)), int(be32(b, 20)));
        case ImageKind::Jpeg:
            return jpegSize(b);
        case ImageKind::Unknown:
            break;
    }
    return std::nullopt;
}

std::optional<RgbaImage> ImageCodec::decode(const std::string& bytes) {
    const ImageKind kind = kindOf(bytes);
    auto size = headerSize(bytes);
    if (kind == ImageKind::Unknown || !size) return std::nullopt;
    auto within = [](int w, int h) {
        return w > 0 && h > 0 && w <= MAX_SIDE && h <= MAX_SIDE && int64_t(w) * h <= MAX_PIXELS;
    };
    if (!within(size->first, size->second)) {
        trace("ImageCodec - refused a picture of " + std::to_string(size->first) + " x " +
              std::to_string(size->second) + " pixels.");
        return std::nullopt;
    }
    if (kind == ImageKind::Jpeg && !jpegComplete(bytes)) {
        trace("ImageCodec - refused a JPEG that ends before its end-of-image marker.");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(std::min<size_t>(bytes.size(), 0x7fffffff)));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, kind == ImageKind::Png ? "PNG" : "JPG");
    if (!loaded) return std::nullopt;
    // A PNG with alpha comes out in the wanted layout already and a JPEG as packed RGB: both are copied
    // straight into the result. Only other layouts go through a converted surface first.
    SDL_Surface* rgba = loaded;
    const Uint32 format = loaded->format->format;
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return std::nullopt;
    }
    std::optional<RgbaImage> result;
    // The decoder has the last word on the size; the header was only a first check.
    if (within(rgba->w, rgba->h)) {
        RgbaImage image;
        image.width = rgba->w;
        image.height = rgba->h;
        const size_t row = size_t(rgba->w) * 4;
        SDL_LockSurface(rgba);
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        if (rgba->format->format == SDL_PIXELFORMAT_RGB24) {
            image.pixels.resize(row * rgba->h);
            uint8_t* out = image.pixels.data();
            for (int y = 0; y < rgba->h; ++y) {
                const uint8_t* in = src + size_t(y) * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x, in += 3, out += 4) {
                    out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 0xFF;
                }
            }
        } else if (size_t(rgba->pitch) == row) {
            image.pixels.assign(src, src + row * rgba->h);
        } else {
            image.pixels.resize(row * rgba->h);
            for (int y = 0; y < rgba->h; ++y)
                std::memcpy(image.pixels.data() + size_t(y) * row, src + size_t(y) * rgba->pitch, row);
        }
        SDL_UnlockSurface(rgba);
        result = std::move(image);
    }
    SDL_FreeSurface(rgba);
    return result;
}

std::optional<std::string> ImageCodec::encodePng(const RgbaImage& image) {
    return encode(image, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::optional<std::string> ImageCodec::encodeJpeg(const RgbaImage& image, int quality) {
    quality = std::clamp(quality, 1, 100);
    return encode(image,
                  [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

}  // namespace tarsel
