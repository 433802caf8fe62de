// Documents that a caller loading one file after another (the article list) will ask for next, fetched
// and decoded (unwrapped and parsed on the decode workers) before their turn. CDNFileLoader::load takes a
// prepared address over instead of fetching it, and reports what became of it as if it had fetched it
// then: the same callbacks, in a later loop turn, in the order the caller asks. Only while pictures decode
// on workers; with a look-ahead of 0 (the virtual clock) nothing is prepared. Prepared documents nobody
// asks for are dropped, oldest first, beyond twice the look-ahead.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/HttpClient.h"
#include "shell/storage/IStorageManager.h"

namespace tarsel {

class CDNFilePrefetch {
  public:
    static constexpr size_t LOOK_AHEAD = 4;

    // What became of a prepared document.
    struct Outcome {
        // The reply came; else `error` holds the I/O error.
        bool arrived = false;
        std::string error;
        // As CDNFileLoader::decodeBody gives it: nothing when the body could not be decoded.
        std::optional<XmlDocPtr> doc;
    };
    using Taker = std::function<void(const Outcome&)>;

    // LOOK_AHEAD while pictures decode on workers, else 0. A value set here wins.
    size_t lookAhead() const;
    void setLookAhead(std::optional<size_t> value) { _lookAhead = value; }

    // Starts fetching `address` unless it is prepared already or there is no look-ahead.
    void prepare(const std::string& address);
    // When `address` is prepared: forgets it and hands its outcome to `taker` once it has ended, never
    // inside this call. False when it is not prepared.
    bool take(const std::string& address, Taker taker);
    size_t preparedCount() const { return _entries.size(); }
    // Drops every prepared document; those still under way end unheard.
    void clear();

  private:
    struct Entry {
        std::string address;
        bool ended = false;
        Outcome outcome;
        Taker taker;
        HttpRequestHandle request;
    };
    static void end(const std::shared_ptr<Entry>& entry);

    std::deque<std::shared_ptr<Entry>> _entries;
    std::optional<size_t> _lookAhead;
};

}  // namespace tarsel
