/*
 * Runs queued document downloads one at a time. add appends an entry and startNext posts its start
 * to a later loop turn; the loader's answer arrives in onLoaded or onFailed, which settle the
 * entry and start the next. The entry in progress stays at the front of _queue until it is
 * settled, and _runningId names it, with 0 for idle. Ids count up from 1, so a posted start or an
 * answer whose id no longer matches is ignored.
 */
#include "assets/contentassets/BatchLoader.h"

#include <algorithm>

#include "assets/contentassets/cdn/CDNFileLoader.h"
#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"

namespace tarsel {

void BatchLoader::add(const std::string& url, const std::string& key, int32_t maxTries,
                      CompletedCallback onCompleted, FailedCallback onFailed) {
    Item item;
    item.url = url;
    item.key = key;
    // A count of zero or less still gives one attempt.
    item.triesLeft = std::max<int32_t>(1, maxTries);
    item.onCompleted = std::move(onCompleted);
    item.onFailed = std::move(onFailed);
    _queue.emplace_back(_nextId++, std::move(item));
    if (_runningId == 0) startNext();
}

XmlDocPtr BatchLoader::getXML(const std::string& key) const {
    auto it = _loaded.find(key);
    return it == _loaded.end() ? nullptr : it->second;
}

void BatchLoader::remove(const std::string& key) {
    _loaded.erase(key);
    // Worked out before the erase, because afterwards the front may be a different entry.
    const bool running =
        !_queue.empty() && _queue.front().first == _runningId && _queue.front().second.key == key;
    _queue.erase(
        std::remove_if(_queue.begin(), _queue.end(), [&](const auto& e) { return e.second.key == key; }),
        _queue.end());
    if (running) {
        if (_loader) _loader->cancel();
        _loader.reset();
        // Must be zero before startNext, which returns at once while an id is set.
        _runningId = 0;
        startNext();
    }
}

void BatchLoader::startNext() {
    if (_queue.empty() || _runningId != 0) return;
    const uint64_t id = _queue.front().first;
    _runningId = id;
    // Started in a later turn: callbacks never run inside add, and a run of bad entries never recurses.
    Loop::current().post(weakLambda(shared_from_this(), [id](BatchLoader& self) {
        // remove may have dropped this entry between the post and now.
        if (self._runningId != id || self._queue.empty() || self._queue.front().first != id) return;
        const Item& item = self._queue.front().second;
        trace("BatchLoader - load key: " + item.key + ", url: " + item.url +
              ", tries left: " + std::to_string(item.triesLeft));
        self._loader = std::make_shared<CDNFileLoader>();
        self._loader->load(item.url,
                           weakLambda(self.shared_from_this(),
                                      [id](BatchLoader& s, const XmlDocPtr& doc) { s.onLoaded(id, doc); }),
                           weakLambda(self.shared_from_this(),
                                      [id](BatchLoader& s, const std::optional<std::string>& error) {
                                          s.onFailed(id, error);
                                      }));
    }));
}

void BatchLoader::onLoaded(uint64_t id, const XmlDocPtr& doc) {
    if (_runningId != id || _queue.empty() || _queue.front().first != id) return;
    Item item = std::move(_queue.front().second);
    _queue.pop_front();
    _runningId = 0;
    _loader.reset();
    // Stored before the callback runs, so getXML already finds the document from inside it.
    _loaded[item.key] = doc;
    // The callback may release the last owner of this object, and then there is no queue to go on
    // with.
    std::weak_ptr<BatchLoader> weak = shared_from_this();
    invokeIf(item.onCompleted, item.key, doc);
    if (auto self = weak.lock()) self->startNext();
}

void BatchLoader::onFailed(uint64_t id, const std::optional<std::string>& error) {
    if (_runningId != id || _queue.empty() || _queue.front().first != id) return;
    Item& head = _queue.front().second;
    _loader.reset();
    _runningId = 0;
    // The entry stays at the front, so a retry goes ahead of the waiting ones. With triesLeft 3,
    // failures count it down to 2 and 1, each starting again, then to 0, which falls through to
    // the failure below.
    if (error && --head.triesLeft > 0) {
        trace("BatchLoader - " + *error + ", trying " + head.key + " again");
        startNext();
        return;
    }
    Item item = std::move(head);
    _queue.pop_front();
    std::weak_ptr<BatchLoader> weak = shared_from_this();
    invokeIf(item.onFailed, item.key, error.value_or("not a readable document"));
    if (auto self = weak.lock()) self->startNext();
}

}  // namespace tarsel
