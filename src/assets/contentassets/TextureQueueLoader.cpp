/*
 * Loads registry entries into textures, one timer step per entry. loadTextures() opens a run,
 * resume() reports the ratio and sets the timer, step() takes the last entry of the queue and
 * hands it to download(), whose completion leads back to resume(). fetchAhead() starts the
 * downloads of coming entries early and parks them in a map that step() takes them from. The
 * current run's pointer serves as its identity: a callback that belongs to a run since ended or
 * replaced compares it and leaves the queue alone.
 */
#include "assets/contentassets/TextureQueueLoader.h"

#include <algorithm>

#include "assets/contentassets/AssetFetcher.h"
#include "assets/contentassets/PictureFetcher.h"
#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/debug/DebugInfoManager.h"
#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"
#include "platform/io/ImageCodec.h"
#include "platform/io/ImageDecodePool.h"

namespace tarsel {

size_t TextureQueueLoader::lookAhead() const {
    if (_lookAhead) return *_lookAhead;
    return ImageDecodePool::usesWorkers() ? LOOK_AHEAD : 0;
}

void TextureQueueLoader::clear() {
    _queue.clear();
    _ahead.clear();
    // The run is dropped before its onFailed is called, so the callback may start a new one. A
    // download in flight is not stopped: its entry still gets the texture, but resume() no longer
    // recognises the run.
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
    // An entry that is not in memory may still hold levels of detail; they are released here.
    obj->dispose();
    obj->screenId = screenId;
    obj->priority = priority;
    // Duplicates are not filtered: two region names of one atlas queue its entry twice. The first
    // step loads it, and the second finds it in memory and moves on.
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
    fetchAhead();
    resume(run);
}

void TextureQueueLoader::fetchAhead() {
    const size_t depth = lookAhead();
    size_t started = 0;
    // Walks from the back, the end that step() takes from. Entries already being fetched count
    // towards the depth too, so with a depth of 4 a step normally starts one new download, not
    // four.
    for (auto it = _queue.rbegin(); it != _queue.rend() && started < depth; ++it) {
        const auto& obj = *it;
        if (obj->isInMemory()) continue;
        ++started;
        auto found = _ahead.find(obj);
        // A picture fetched for an address the entry no longer has is replaced.
        if (found != _ahead.end() && found->second->fullPath == obj->fullPath) continue;
        _ahead[obj] = fetch(obj->fullPath, TextureObject::decodeCover());
    }
}

void TextureQueueLoader::resume(const std::shared_ptr<Run>& run) {
    if (_run != run) return;
    if (!_queue.empty()) {
        // With four entries the ratio goes 0, 0.25, 0.5, 0.75; the final 1 is set below without a
        // division, so it is exact.
        run->ratio = 1 - double(_queue.size()) / double(run->n);
        _timer =
            Loop::current().setTimeout(1, weakLambda(shared_from_this(), [run](TextureQueueLoader& self) {
                                           // 0 stands for no timer waiting; clear() cancels by
                                           // this value.
                                           self._timer = 0;
                                           self.step(run);
                                       }));
    } else {
        run->ratio = 1;
        endRun(run);
    }
    // Called last, when the timer is set or the run has ended, so a callback that receives 1 can
    // start the next run at once.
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
    std::shared_ptr<Pending> ahead;
    if (auto found = _ahead.find(obj); found != _ahead.end()) {
        if (found->second->fullPath == obj->fullPath) ahead = found->second;
        _ahead.erase(found);
    }
    // Runs after the entry has left the queue, so the window moves on to the entries behind it
    // while this one is added.
    fetchAhead();
    const bool inMemory = obj->isInMemory();
    if (obj->isAtlas) {
        trace("TextureQueueLoader - processNext, qLen: " + std::to_string(_queue.size()) +
              ", texName: " + obj->name + ", screenId: " + obj->screenId +
              ", isAtlas: " + booleanToString(obj->isAtlas) + (inMemory ? ", isInMemory: true" : ""));
    }
    // Skipped without a download, but still counted in the ratio.
    if (inMemory) {
        resume(run);
        return;
    }
    const double base = run->ratio, share = 1.0 / double(run->n);
    auto me = shared_from_this();
    // Progress inside an entry stops just short of its share: the second of four goes from 0.25 to
    // at most 0.4975, and resume() then reports 0.5.
    download(
        obj, {}, nullptr,
        [run, base, share](double f) { invokeIf(run->onProgress, base + share * std::min(1.0, f) * 0.99); },
        weakLambda(me, [run](TextureQueueLoader& loader, const std::any&) { loader.resume(run); }),
        weakLambda(me,
                   [run](TextureQueueLoader& loader, const std::any& data) {
                       if (loader._run != run) return;
                       // Ended before the callback, so that onFailed may call loadTextures()
                       // again. Pictures already fetched ahead stay in the map for that next run.
                       loader.endRun(run);
                       invokeIf(run->onFailed, data);
                   }),
        std::move(ahead));
}

void TextureQueueLoader::Pending::end() {
    // Result or error must be stored before this call. The flag tells a later download() to finish
    // by itself, and the callback is moved out first so that it runs once and what it holds is
    // released afterwards.
    ended = true;
    auto fn = std::move(onEnded);
    onEnded = nullptr;
    if (fn) fn(*this);
}

std::shared_ptr<TextureQueueLoader::Pending> TextureQueueLoader::fetch(const std::string& address,
                                                                       DecodeCover cover) {
    auto pending = std::make_shared<Pending>();
    pending->fullPath = address;
    // Held weakly, so a decode still under way does not keep the fetcher alive.
    std::weak_ptr<PictureFetcher> fetcher = _fetcher;
    FetchCallbacks cb;
    // download() attaches the listener, so progress made while fetching ahead goes unreported.
    cb.onProgress = [pending](uint64_t loaded, uint64_t total) {
        // An unannounced total says nothing about how far the download is.
        invokeIf(pending->onProgress, total > 0 ? double(loaded) / double(total) : 0.0);
    };
    cb.onFailed = [pending](const std::string& message) {
        pending->ioError = message;
        pending->end();
    };
    cb.onCompleted = [pending, fetcher, address, cover](const std::string& bytes) {
        ImageDecodePool::decode(bytes, cover, [pending, fetcher, address](std::optional<RgbaImage> image) {
            if (!image) {
                // Bytes that did not decode would fail again on the next load, so the address is
                // given up.
                if (auto f = fetcher.lock()) f->forget(address);
            }
            pending->image = std::move(image);
            pending->end();
        });
    };
    if (_fetcher) {
        _fetcher->fetch(address, std::move(cb));
    } else {
        AssetFetcher::fetchBytes(address, std::move(cb));
    }
    return pending;
}

void TextureQueueLoader::loadQueuedTextureObject(const std::shared_ptr<TextureObject>& texObj, std::any data,
                                                 std::shared_ptr<Rectangle> scaleRect,
                                                 ProgressCallback onProgress, DataCallback onComplete,
                                                 DataCallback onFailed) {
    // Independent of the queue: it starts its own fetch and may go on beside a run.
    download(texObj, std::move(data), std::move(scaleRect), std::move(onProgress), std::move(onComplete),
             std::move(onFailed), nullptr);
}

void TextureQueueLoader::download(const std::shared_ptr<TextureObject>& texObj, std::any data,
                                  std::shared_ptr<Rectangle> scaleRect, ProgressCallback onProgress,
                                  DataCallback onComplete, DataCallback onFailed,
                                  std::shared_ptr<Pending> pending) {
    if (!texObj) {
        invokeIf(onFailed, data);
        return;
    }
    texObj->isQueued = true;
    DebugInfoManager::getInstance().addText("url: " + texObj->fullPath);
    trace("TextureQueueLoader - TexName: " + texObj->name + ", fullPath: " + texObj->fullPath);

    // The rectangle widens the cover, so a level larger than the container is not made from a
    // picture decoded too small.
    if (!pending) pending = fetch(texObj->fullPath, TextureObject::decodeCover(scaleRect.get()));
    pending->onProgress = std::move(onProgress);
    auto notify =
        weakLambda(shared_from_this(), [](TextureQueueLoader& loader, const std::shared_ptr<Bitmap>& bitmap,
                                          const std::shared_ptr<TextureObject>& obj) {
            invokeIf(loader.onContentLoadCompleted, bitmap, obj);
        });
    // Holds the entry strongly but the loader only weakly, through notify: if the loader is gone,
    // the texture is still made and onComplete or onFailed still called, and just
    // onContentLoadCompleted is left out.
    auto finish = [notify, texObj, data = std::move(data), scaleRect, onComplete, onFailed](Pending& p) {
        if (p.ioError) {
            const std::string line =
                "IO error: " + *p.ioError + ", Name: " + texObj->name + ", fullPath: " + texObj->fullPath;
            trace("TextureQueueLoader - " + line);
            DebugInfoManager::getInstance().addText(line);
            invokeIf(onFailed, data);
            return;
        }
        // The size limit applies even when no bitmap pixels are needed; a picture beyond it ends
        // in onFailed like an unreadable one.
        RgbaImage* image =
            p.image && p.image->valid() && BitmapData::isAllowedSize(p.image->width, p.image->height)
                ? &*p.image
                : nullptr;
        // Bitmap order only for a picture the entry scales, cuts or keeps: the others go to the texture as
        // decoded, and a conversion of every pixel would be thrown away at once.
        const bool needsPixels =
            image && texObj->needsBitmapPixels(image->width, image->height, scaleRect.get());
        auto bitmapData = needsPixels ? BitmapData::fromRgba(*image) : nullptr;
        if (!image || (needsPixels && !bitmapData)) {
            DebugInfoManager::getInstance().addText("onIoErrorImage: not a readable image, Name: " +
                                                    texObj->name + ", fullPath: " + texObj->fullPath);
            invokeIf(onFailed, data);
            return;
        }
        auto bitmap = std::make_shared<Bitmap>(std::move(bitmapData));
        // The decoded bytes are already in texture order: the texture takes them over.
        texObj->addBitmap(bitmap, scaleRect.get(), true, image);
        invokeIf(onComplete, data);
        // A bitmap uploaded as it is has no pixels left by now; a listener that needs them finds a
        // copy in the entry's getBitmap() if keepBitmap is set.
        notify(bitmap, texObj);
    };
    if (pending->ended) {
        // Fetched ahead: its step adds it now, in its own turn like any other.
        finish(*pending);
    } else {
        pending->onEnded = std::move(finish);
    }
}

}  // namespace tarsel
