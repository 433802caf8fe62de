/*
 * Encodes a bitmap as PNG and writes it to app storage, running one of the two callbacks before it
 * returns.
 */
#include "shell/storage/ImageFileWriter.h"

#include "base/render/Bitmap.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/io/Files.h"
#include "platform/io/ImageCodec.h"

namespace tarsel {

void ImageFileWriter::writeFile(const std::string& fileName, const Bitmap& bitmap,
                                StorageCallback callbackSuccess, StorageCallback callbackError) {
    // Returns void, so "return fail(...)" reports and leaves in one step, and the success callback
    // cannot follow an error.
    auto fail = [&](const std::string& why) {
        trace("ImageFileWriter - " + why + ": " + fileName);
        invokeIf(callbackError);
    };
    const auto& data = bitmap.bitmapData();
    // Must come first, as the next line reads the size and pixels through this pointer.
    if (!data) return fail("bitmap without pixels");
    RgbaImage image{data->width(), data->height(), data->toRgba()};
    auto png = ImageCodec::encodePng(image);
    if (!png) return fail("PNG encoding failed");
    if (!Files::writeStorage(fileName, *png)) return fail("write failed");
    invokeIf(callbackSuccess);
}

}  // namespace tarsel
