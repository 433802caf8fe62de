/*
 * Serves picture bytes from three places in turn: the kept bytes, a download already under way, or
 * a new one started through AssetFetcher. A new download ends in finish, which stores the bytes
 * through keep and then answers everyone who waited. The map, the use list and the byte total
 * describe the same entries, so keep, forget and clear change them together.
 */
#include "assets/contentassets/PictureFetcher.h"

#include "platform/core/Callback.h"
#include "platform/core/Loop.h"

namespace tarsel {

void PictureFetcher::fetch(const std::string& address, FetchCallbacks callbacks) {
    // Local files are cheap to read again, and a test or an update may change them under the same name.
    if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) {
        AssetFetcher::fetchBytes(address, std::move(callbacks));
        return;
    }
    if (auto it = _kept.find(address); it != _kept.end()) {
        // Splicing moves the node to the back without invalidating the iterator stored in the
        // entry.
        _uses.splice(_uses.end(), _uses, it->second.use);
        // The lambda shares ownership of the bytes, so dropping the entry before that turn does no
        // harm.
        Loop::current().post([cb = std::move(callbacks), bytes = it->second.bytes] {
            invokeIf(cb.onProgress, bytes->size(), bytes->size());
            invokeIf(cb.onCompleted, *bytes);
        });
        return;
    }
    if (auto it = _inFlight.find(address); it != _inFlight.end()) {
        it->second.push_back(std::move(callbacks));
        return;
    }
    _inFlight[address].push_back(std::move(callbacks));
    auto me = shared_from_this();
    FetchCallbacks cb;
    cb.onProgress = weakLambda(me, [address](PictureFetcher& fetcher, uint64_t loaded, uint64_t total) {
        auto it = fetcher._inFlight.find(address);
        if (it == fetcher._inFlight.end()) return;
        // Works on a copy, because a callback may fetch this address again and grow the list.
        auto waiting = it->second;
        for (auto& w : waiting)
            invokeIf(w.onProgress, loaded, total);
    });
    cb.onCompleted = weakLambda(me, [address](PictureFetcher& fetcher, const std::string& bytes) {
        fetcher.finish(address, std::make_shared<const std::string>(bytes), nullptr);
    });
    cb.onFailed = weakLambda(me, [address](PictureFetcher& fetcher, const std::string& message) {
        fetcher.finish(address, nullptr, &message);
    });
    AssetFetcher::fetchBytes(address, std::move(cb));
}

void PictureFetcher::finish(const std::string& address, const std::shared_ptr<const std::string>& bytes,
                            const std::string* failure) {
    auto it = _inFlight.find(address);
    if (it == _inFlight.end()) return;
    auto waiting = std::move(it->second);
    // Removed before any callback runs, so a callback that fetches this address again does not
    // join a finished download.
    _inFlight.erase(it);
    // Empty bodies and error pages are no pictures; nothing else can tell before the decoder has run.
    if (bytes && !bytes->empty()) keep(address, bytes);
    for (auto& w : waiting) {
        if (bytes) {
            invokeIf(w.onCompleted, *bytes);
        } else {
            invokeIf(w.onFailed, *failure);
        }
    }
}

void PictureFetcher::keep(const std::string& address, std::shared_ptr<const std::string> bytes) {
    if (bytes->size() > _budget) return;
    forget(address);
    // With a budget of 32, entries of 10, 12 and 8 and a newcomer of 5, dropping the 10 is enough:
    // 20 + 5 fits.
    while (_keptBytes + bytes->size() > _budget && !_uses.empty())
        forget(_uses.front());
    _keptBytes += bytes->size();
    _uses.push_back(address);
    _kept[address] = Kept{std::move(bytes), std::prev(_uses.end())};
}

void PictureFetcher::forget(const std::string& address) {
    // The address may be a reference into the use list, so it is not read after the erase below.
    auto it = _kept.find(address);
    if (it == _kept.end()) return;
    _keptBytes -= it->second.bytes->size();
    _uses.erase(it->second.use);
    _kept.erase(it);
}

void PictureFetcher::clear() {
    _kept.clear();
    _uses.clear();
    _keptBytes = 0;
}

}  // namespace tarsel
