#include "platform/io/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <new>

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

uint32_t le16(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | (uint32_t(uint8_t(b[at + 1])) << 8);
}

uint32_t le32(const std::string& b, size_t at) {
    return le16(b, at) | (le16(b, at + 2) << 16);
}

bool withinCaps(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= ImageCodec::MAX_SIDE && h <= ImageCodec::MAX_SIDE &&
           w * h <= ImageCodec::MAX_PIXELS;
}

void traceRefusedSize(int64_t w, int64_t h) {
    trace("ImageCodec - refused a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels.");
}

// ---- JPEG

// What the segments before the first scan tell.
struct JpegHeader {
    int width = 0;  // of the first frame header; 0 when there is none
    int height = 0;
    bool progressive = false;
    // An APP14 "Adobe" segment: Adobe's programs store CMYK inverted (0 is full ink) and say so with it.
    bool adobe = false;
    size_t scan = std::string::npos;  // where the first scan's data begins
};

JpegHeader readJpegHeader(const std::string& b) {
    JpegHeader h;
    size_t pos = 2;
    while (pos + 4 <= b.size()) {
        if (uint8_t(b[pos]) != 0xFF) return h;
        while (pos < b.size() && uint8_t(b[pos]) == 0xFF)
            ++pos;
        if (pos >= b.size()) return h;
        const uint8_t marker = uint8_t(b[pos++]);
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || pos + 2 > b.size()) return h;
        const uint32_t length = be16(b, pos);
        if (length < 2) return h;
        if (marker == 0xDA) {
            h.scan = pos + length;
            return h;
        }
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && h.width == 0 && pos + 7 <= b.size()) {
            h.height = int(be16(b, pos + 3));
            h.width = int(be16(b, pos + 5));
            h.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        }
        if (marker == 0xEE && length >= 7 && pos + 7 <= b.size() && b.compare(pos + 2, 5, "Adobe") == 0) {
            h.adobe = true;
        }
        pos += length;
    }
    return h;
}

// Whether the end-of-image marker follows the first scan. Inside a scan a 0xFF byte is always followed by
// 0x00 or a restart marker, so 0xFF 0xD9 there is the real end.
bool hasEndMarker(const JpegHeader& h, const std::string& b) {
    return h.scan != std::string::npos && b.find("\xFF\xD9", h.scan) != std::string::npos;
}

// A progressive picture is held whole, as coefficients of its stored size, until its last scan: past
// this the decoder's memory, not the result's, is what a file could blow up.
constexpr int64_t MAX_PROGRESSIVE_PIXELS = 4 * ImageCodec::MAX_PIXELS;

// The decoder's reduced scales (1/8 to 1), largest first.
const std::vector<tjscalingfactor>& reducedScales() {
    static const std::vector<tjscalingfactor> scales = [] {
        int n = 0;
        const tjscalingfactor* all = tjGetScalingFactors(&n);
        std::vector<tjscalingfactor> out;
        for (int i = 0; all && i < n; ++i) {
            if (all[i].num > 0 && all[i].num <= all[i].denom) out.push_back(all[i]);
        }
        std::sort(out.begin(), out.end(), [](const tjscalingfactor& a, const tjscalingfactor& b) {
            return a.num * b.denom > b.num * a.denom;
        });
        return out;
    }();
    return scales;
}

// The smallest scale whose result still covers the cover, or the largest within the caps when the covering
// ones are all beyond them.
std::optional<std::pair<int, int>> jpegScaledSize(int w, int h, DecodeCover cover) {
    const int needW = cover.width > 0 ? std::min(cover.width, w) : w;
    const int needH = cover.height > 0 ? std::min(cover.height, h) : h;
    std::optional<std::pair<int, int>> best;
    for (const tjscalingfactor& f : reducedScales()) {
        const int sw = TJSCALED(w, f), sh = TJSCALED(h, f);
        if (!withinCaps(sw, sh)) continue;
        if (sw >= needW && sh >= needH) {
            best = std::make_pair(sw, sh);
            continue;
        }
        return best ? best : std::make_pair(sw, sh);
    }
    return best;
}

// A decompressor for one picture: after an error TurboJPEG can leave its handle in a state the next call
// trips over, so none is kept.
struct Decompressor {
    tjhandle tj = tjInitDecompress();
    Decompressor() = default;
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    ~Decompressor() {
        if (tj) tjDestroy(tj);
    }
};

uint8_t mulDiv255(unsigned a, unsigned b) {
    const unsigned v = a * b + 128;
    return uint8_t((v + (v >> 8)) >> 8);
}

// CMYK (or YCCK, which the decoder turns into CMYK) to opaque RGB, in place.
void cmykToRgb(std::vector<uint8_t>& pixels, bool inverted) {
    uint8_t* p = pixels.data();
    const size_t n = pixels.size() / 4;
    for (size_t i = 0; i < n; ++i, p += 4) {
        unsigned c = p[0], m = p[1], y = p[2], k = p[3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        p[0] = mulDiv255(c, k), p[1] = mulDiv255(m, k), p[2] = mulDiv255(y, k), p[3] = 0xFF;
    }
}

std::optional<RgbaImage> decodeJpeg(const std::string& bytes, DecodeCover cover) {
    const JpegHeader header = readJpegHeader(bytes);
    Decompressor decompressor;
    tjhandle tj = decompressor.tj;
    if (!tj || header.width <= 0 || header.height <= 0) return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj, data, bytes.size(), &w, &h, &subsampling, &colorspace) != 0)
        return std::nullopt;
    auto size = jpegScaledSize(w, h, cover);
    if (!size || (header.progressive && int64_t(w) * h > MAX_PROGRESSIVE_PIXELS)) {
        traceRefusedSize(w, h);
        return std::nullopt;
    }
    // A file that lacks only its end marker is whole: with the marker put back it decodes without a word.
    // One cut off inside its data runs into that marker early and the decoder warns (it would pad the rest
    // with grey): that is a broken download, refused.
    std::string repaired;
    int flags = 0;
    if (!hasEndMarker(header, bytes)) {
        repaired = bytes + "\xFF\xD9";
        data = reinterpret_cast<const unsigned char*>(repaired.data());
        flags |= TJFLAG_STOPONWARNING;
    }
    const size_t length = repaired.empty() ? bytes.size() : repaired.size();
    const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
    RgbaImage image;
    image.width = size->first;
    image.height = size->second;
    try {
        image.pixels.resize(size_t(image.width) * image.height * 4);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    const int rc = tjDecompress2(tj, data, length, image.pixels.data(), image.width, 0, image.height,
                                 cmyk ? TJPF_CMYK : TJPF_RGBA, flags);
    // Without the strict flag a warning still gives the whole picture (as every other decoder shows it).
    if (rc != 0 && ((flags & TJFLAG_STOPONWARNING) || tjGetErrorCode(tj) != TJERR_WARNING)) {
        trace(std::string("ImageCodec - refused a JPEG: ") +
              (flags & TJFLAG_STOPONWARNING ? "cut off inside its data." : tjGetErrorStr2(tj)));
        return std::nullopt;
    }
    if (cmyk) cmykToRgb(image.pixels, header.adobe);
    return image;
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
    if (b.size() >= 13 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0)) {
        return ImageKind::Gif;
    }
    if (b.size() >= 30 && b.compare(0, 4, "RIFF") == 0 && b.compare(8, 4, "WEBP") == 0)
        return ImageKind::Webp;
    if (b.size() >= 26 && b.compare(0, 2, "BM") == 0) return ImageKind::Bmp;
    return ImageKind::Unknown;
}

std::optional<std::pair<int, int>> ImageCodec::headerSize(const std::string& b) {
    switch (kindOf(b)) {
        case ImageKind::Png:
            if (b.compare(12, 4, "IHDR") != 0) return std::nullopt;
            if (be32(b, 16) > 0x7fffffff || be32(b, 20) > 0x7fffffff) return std::nullopt;
            return std::make_pair(int(be32(b, 16)), int(be32(b, 20)));
        case ImageKind::Jpeg: {
            const JpegHeader h = readJpegHeader(b);
            if (h.width == 0 && h.height == 0) return std::nullopt;
            return std::make_pair(h.width, h.height);
        }
        case ImageKind::Gif:
            return std::make_pair(int(le16(b, 6)), int(le16(b, 8)));
        case ImageKind::Webp:
            if (b.compare(12, 4, "VP8 ") == 0) {
                return std::make_pair(int(le16(b, 26) & 0x3FFF), int(le16(b, 28) & 0x3FFF));
            }
            if (b.compare(12, 4, "VP8L") == 0) {
                const uint32_t bits = le32(b, 21);
                return std::make_pair(int(bits & 0x3FFF) + 1, int((bits >> 14) & 0x3FFF) + 1);
            }
            if (b.compare(12, 4, "VP8X") == 0) {
                return std::make_pair(int(le32(b, 24) & 0xFFFFFF) + 1,
                                      int((le32(b, 26) >> 8) & 0xFFFFFF) + 1);
            }
            return std::nullopt;
        case ImageKind::Bmp: {
            // The old OS/2 header has 16-bit sizes; every later one 32-bit, a negative height for rows
            // stored top-down.
            if (le32(b, 14) == 12) return std::make_pair(int(le16(b, 18)), int(le16(b, 20)));
            const int32_t w = int32_t(le32(b, 18)), h = int32_t(le32(b, 22));
            if (w == INT32_MIN || h == INT32_MIN) return std::nullopt;
            return std::make_pair(int(w), int(h < 0 ? -h : h));
        }
        case ImageKind::Unknown:
            break;
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> ImageCodec::decodedSize(const std::string& bytes, DecodeCover cover) {
    auto size = headerSize(bytes);
    if (!size) return std::nullopt;
    if (kindOf(bytes) == ImageKind::Jpeg) {
        const JpegHeader h = readJpegHeader(bytes);
        if (h.progressive && int64_t(h.width) * h.height > MAX_PROGRESSIVE_PIXELS) return std::nullopt;
        return jpegScaledSize(size->first, size->second, cover);
    }
    if (!withinCaps(size->first, size->second)) return std::nullopt;
    return size;
}

std::optional<RgbaImage> ImageCodec::decode(const std::string& bytes, DecodeCover cover) {
    const ImageKind kind = kindOf(bytes);
    if (kind == ImageKind::Jpeg) return decodeJpeg(bytes, cover);
    auto size = headerSize(bytes);
    if (kind == ImageKind::Unknown || !size) return std::nullopt;
    if (!withinCaps(size->first, size->second)) {
        traceRefusedSize(size->first, size->second);
        return std::nullopt;
    }
    const char* type = kind == ImageKind::Png    ? "PNG"
                       : kind == ImageKind::Gif  ? "GIF"
                       : kind == ImageKind::Webp ? "WEBP"
                                                 : "BMP";
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(std::min<size_t>(bytes.size(), 0x7fffffff)));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, type);
    if (!loaded) return std::nullopt;
    // A PNG with alpha comes out in the wanted layout already and an opaque picture often as packed RGB:
    // both are copied straight into the result. Other layouts (palettes, a GIF's transparent colour) go
    // through a converted surface first.
    SDL_Surface* rgba = loaded;
    const Uint32 format = loaded->format->format;
    if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return std::nullopt;
    }
    std::optional<RgbaImage> result;
    // The decoder has the last word on the size; the header was only a first check.
    if (withinCaps(rgba->w, rgba->h)) {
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
