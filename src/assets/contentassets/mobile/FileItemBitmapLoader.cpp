/*
 * Turns the bytes behind an address into a Bitmap. The bytes pass three tests in turn: not empty,
 * of a known image kind, and readable by the decoder; the first one that fails ends the load
 * through onFailed. The first two failures carry no error text and leave a trace line instead,
 * while the last carries a message.
 */
#include "assets/contentassets/mobile/FileItemBitmapLoader.h"

#include "assets/contentassets/AssetFetcher.h"
#include "assets/contentassets/TextureObject.h"
#include "base/render/Bitmap.h"
#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageCodec.h"

namespace tarsel {

namespace {

// A name for what came instead of an image, for the diagnostic line.
std::string contentTypeName(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (i < bytes.size() && bytes[i] == '<') return "markup";
    if (i < bytes.size() && (bytes[i] == '{' || bytes[i] == '[')) return "json";
    // Looks at no more than 512 bytes after the leading blanks; one control character outside 0x09
    // to 0x0D (tab to carriage return) makes the content binary.
    for (size_t k = i; k < bytes.size() && k < i + 512; ++k) {
        // Unsigned, since a UTF-8 byte such as 0xC3 would be negative in a signed char and pass
        // for a control character.
        const unsigned char c = static_cast<unsigned char>(bytes[k]);
        if (c < 0x09 || (c > 0x0D && c < 0x20)) return "binary";
    }
    return "text";
}

}  // namespace

void FileItemBitmapLoader::load(const std::string& url, ProgressCallback onProgress,
                                CompletedCallback onCompleted, FailedCallback onFailed) {
    if (url.empty()) {
        // Later, like every other ending: the queue then never recurses through a run of bad entries.
        Loop::current().post([onFailed] { invokeIf(onFailed, std::nullopt); });
        return;
    }
    FetchCallbacks cb;
    cb.onProgress = [onProgress](uint64_t loaded, uint64_t total) {
        // A total of 0 gives the ratio 0 instead of a division by zero; 512 of 2048 gives 0.25.
        invokeIf(onProgress, total > 0 ? double(loaded) / double(total) : 0.0);
    };
    cb.onFailed = [onFailed](const std::string& message) { invokeIf(onFailed, message); };
    // The lambdas hold copies and no pointer to this object, which may be gone by the time they
    // run.
    cb.onCompleted = [url, onCompleted, onFailed](const std::string& bytes) {
        if (bytes.empty()) {
            trace("FileItemBitmapLoader - FileItemBitmap Error loading Url: " + url);
            invokeIf(onFailed, std::nullopt);
            return;
        }
        if (ImageCodec::kindOf(bytes) == ImageKind::Unknown) {
            trace("FileItemBitmapLoader - Unsupported asset type: " + contentTypeName(bytes));
            invokeIf(onFailed, std::nullopt);
            return;
        }
        auto image = ImageCodec::decode(bytes, TextureObject::decodeCover());
        auto data = image ? BitmapData::fromRgba(*image) : nullptr;
        if (!data) {
            invokeIf(onFailed, std::string("not a readable image within the size limits"));
            return;
        }
        invokeIf(onCompleted, std::make_shared<Bitmap>(std::move(data)));
    };
    AssetFetcher::fetchBytes(url, std::move(cb));
}

}  // namespace tarsel
