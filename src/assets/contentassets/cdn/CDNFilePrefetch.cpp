/*
 * Keeps a list of entries, each fetched and decoded ahead, until take() hands one over or it is
 * dropped. An entry needs two things, its outcome and its taker, and they may come in either
 * order. end() runs when the outcome is in, and once more by way of the loop if the taker came
 * later.
 */
#include "assets/contentassets/cdn/CDNFilePrefetch.h"

#include <algorithm>

#include "assets/contentassets/cdn/CDNFileLoader.h"
#include "platform/core/Loop.h"
#include "platform/io/ImageDecodePool.h"

namespace tarsel {

size_t CDNFilePrefetch::lookAhead() const {
    if (_lookAhead) return *_lookAhead;
    return ImageDecodePool::usesWorkers() ? LOOK_AHEAD : 0;
}

void CDNFilePrefetch::prepare(const std::string& address) {
    const size_t ahead = lookAhead();
    if (ahead == 0 || address.empty()) return;
    for (const auto& e : _entries) {
        if (e->address == address) return;
    }
    // With a look-ahead of 4 the list holds 8 entries; preparing a ninth address cancels and drops
    // the oldest.
    while (_entries.size() >= 2 * ahead) {
        _entries.front()->request.cancel();
        _entries.pop_front();
    }
    auto entry = std::make_shared<Entry>();
    entry->address = address;
    const bool isJson = CDNFileLoader::isJsonAddress(address);
    HttpCallbacks http;
    // The entry is held by its own request and decode: one dropped from the list ends unheard.
    http.onCompleted = [entry, isJson](const HttpResponse& r) {
        entry->outcome.arrived = true;
        // The work function writes to a slot of its own; the entry is touched only by the second
        // function, after the decoding.
        auto decoded = std::make_shared<std::optional<XmlDocPtr>>();
        ImageDecodePool::run(
            [decoded, body = r.text, isJson] { *decoded = CDNFileLoader::decodeBody(body, isJson); },
            [entry, decoded] {
                entry->outcome.doc = std::move(*decoded);
                end(entry);
            });
    };
    http.onFailed = [entry](const std::string& message) {
        entry->outcome.error = message;
        end(entry);
    };
    entry->request =
        HttpClient::shared().request(HttpRequest::get(address, HttpDataFormat::Text), std::move(http));
    _entries.push_back(std::move(entry));
}

bool CDNFilePrefetch::take(const std::string& address, Taker taker) {
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e->address == address; });
    if (it == _entries.end()) return false;
    auto entry = std::move(*it);
    _entries.erase(it);
    entry->taker = std::move(taker);
    if (entry->ended) {
        // The outcome is already in, but the taker must not run before take() has returned true.
        Loop::current().post([entry] { end(entry); });
    }
    return true;
}

void CDNFilePrefetch::clear() {
    for (auto& e : _entries)
        e->request.cancel();
    _entries.clear();
}

void CDNFilePrefetch::end(const std::shared_ptr<Entry>& entry) {
    entry->ended = true;
    if (!entry->taker) return;
    // Taken out of the entry before the call, so it cannot run twice and what it captured is
    // released once it returns.
    auto taker = std::move(entry->taker);
    entry->taker = nullptr;
    taker(entry->outcome);
}

}  // namespace tarsel
