#include "assets/contentassets/TextureQueueLoader.h"

#include <algorithm>

#include "assets/contentassets/AssetFetcher.h"
#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/debug/DebugInfoManager.h"
#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageCodec.h"

namespace tarsel {

void TextureQueueLoader::clear() {
    _queue.clear();
    if (auto run = _run) {
        _run.reset();
        if (_timer) Loop::current().clearTimeout(_timer);
        _timer = 0;
        trace("TextureQueueLoader - queue cleared during a run");
        invokeIf(run->onFailed, std::any{});
    }
}

void TextureQueueLoader::registerTexture(const std::string& name, const std::string& screenId,
                                         int32_t priority) {
    if (name.empty()) return;
    auto obj = TextureManager::getTextureObject(name);
    if (!obj || obj->isInMemory()) return;
    obj->dispose();
    obj->screenId = screenId;
    obj->priority = priority;
    _queue.push_back(obj);
}

void TextureQueueLoader::loadTextures(ProgressCallback onProgress, DataCallback onFailed) {
    if (_run) {
        // Two runs would take entries from the same queue.
        trace("TextureQueueLoader - a run is already under way; refused");
        invokeIf(onFailed, std::any{});
        return;
    }
    auto run = std::make_shared<Run>();
    run->n = _queue.size();
    run->onProgress = std::move(onProgress);
    run->onFailed = std::move(onFailed);
    _run = run;
    resume(run);
}

void TextureQueueLoader::resume(const std::shared_ptr<Run>& run) {
    if (_run != run) return;
    if (!_queue.empty()) {
        run->ratio = 1 - double(_queue.size()) / double(run->n);
        _timer =
            Loop::current().setTimeout(1, weakLambda(shared_from_this(), [run](TextureQueueLoader& self) {
                                           self._timer = 0;
                                           self.step(run);
                                       }));
    } else {
        run->ratio = 1;
        endRun(run);
    }
    invokeIf(run->onProgress, run->ratio);
}

void TextureQueueLoader::step(const std::shared_ptr<Run>& run) {
    if (_run != run) return;
    if (_queue.empty()) {
        endRun(run);
        return;
    }
    auto obj = _queue.back();
    _queue.pop_back();
    const bool inMemory = obj->isInMemory();
    if (obj->isAtlas) {
        trace("TextureQueueLoader - processNext, qLen: " + std::to_string(_queue.size()) +
              ", texName: " + obj->name + ", screenId: " + obj->screenId +
              ", isAtlas: " + booleanToString(obj->isAtlas) + (inMemory ? ", isInMemory: true" : ""));
    }
    if (inMemory) {
        resume(run);
        return;
    }
    const double base = run->ratio, share = 1.0 / double(run->n);
    std::weak_ptr<TextureQueueLoader> weak = shared_from_this();
    loadQueuedTextureObject(
        obj, {}, nullptr,
        [run, base, share](double f) { invokeIf(run->onProgress, base + share * std::min(1.0, f) * 0.99); },
        [weak, run](const std::any&) {
            if (auto self = weak.lock()) self->resume(run);
        },
        [weak, run](const std::any& data) {
            auto self = weak.lock();
            if (!self || self->_run != run) return;
            self->endRun(run);
            invokeIf(run->onFailed, data);
        });
}

void TextureQueueLoader::loadQueuedTextureObject(const std::shared_ptr<TextureObject>& texObj, std::any data,
                                                 std::shared_ptr<Rectangle> scaleRect,
                                                 ProgressCallback onProgress, DataCallback onComplete,
                                                 DataCallback onFailed) {
    if (!texObj) {
        invokeIf(onFailed, data);
        return;
    }
    texObj->isQueued = true;
    DebugInfoManager::getInstance().addText("url: " + texObj->fullPath);
    trace("TextureQueueLoader - TexName: " + texObj->name + ", fullPath: " + texObj->fullPath);

    auto shared = std::make_shared<std::any>(std::move(data));
    std::weak_ptr<TextureQueueLoader> weak = shared_from_this();
    FetchCallbacks cb;
    cb.onProgress = [onProgress](uint64_t loaded, uint64_t total) {
        // An unannounced total says nothing about how far the download is.
        invokeIf(onProgress, total > 0 ? double(loaded) / double(total) : 0.0);
    };
    cb.onFailed = [texObj, shared, onFailed](const std::string& message) {
        const std::string line =
            "IO error: " + message + ", Name: " + texObj->name + ", fullPath: " + texObj->fullPath;
        trace("TextureQueueLoader - " + line);
        DebugInfoManager::getInstance().addText(line);
        invokeIf(onFailed, *shared);
    };
    cb.onCompleted = [weak, texObj, shared, scaleRect, onComplete, onFailed](const std::string& bytes) {
        auto image = ImageCodec::decode(bytes, TextureObject::decodeCover(scaleRect.get()));
        auto data = image ? BitmapData::fromRgba(*image) : nullptr;
        if (!data) {
            DebugInfoManager::getInstance().addText("onIoErrorImage: not a readable image, Name: " +
                                                    texObj->name + ", fullPath: " + texObj->fullPath);
            invokeIf(onFailed, *shared);
            return;
        }
        auto bitmap = std::make_shared<Bitmap>(std::move(data));
        // The decoded bytes are already in texture order: the texture takes them over.
        texObj->addBitmap(bitmap, scaleRect.get(), true, &*image);
        invokeIf(onComplete, *shared);
        if (auto self = weak.lock()) invokeIf(self->onContentLoadCompleted, bitmap, texObj);
    };
    AssetFetcher::fetchBytes(texObj->fullPath, std::move(cb));
}

}  // namespace tarsel
