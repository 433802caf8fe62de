// The queued multi-file loader of the content-assets manager: documents fetched one after another in the
// order they were added, each with a number of attempts, and held under their key until removed. Only the
// atlas download from the content root uses it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/storage/IStorageManager.h"

namespace tarsel {

class CDNFileLoader;

class BatchLoader : public std::enable_shared_from_this<BatchLoader> {
  public:
    using CompletedCallback = std::function<void(const std::string& key, const XmlDocPtr& doc)>;
    using FailedCallback = std::function<void(const std::string& key, const std::string& error)>;

    // Queues `url` under `key`. An I/O error tries again at once until `maxTries` attempts are used; a body
    // that cannot be decoded fails without another attempt. Exactly one of the callbacks runs, later.
    void add(const std::string& url, const std::string& key, int32_t maxTries, CompletedCallback onCompleted,
             FailedCallback onFailed);
    // The document held under `key`; null when none.
    XmlDocPtr getXML(const std::string& key) const;
    // Drops what is held under `key`, and its download if it waits or runs (its callbacks then never run).
    void remove(const std::string& key);
    // Downloads waiting or running.
    size_t pendingCount() const { return _queue.size(); }

  private:
    struct Item {
        std::string url;
        std::string key;
        int32_t triesLeft = 1;
        CompletedCallback onCompleted;
        FailedCallback onFailed;
    };

    void startNext();
    void onLoaded(uint64_t id, const XmlDocPtr& doc);
    void onFailed(uint64_t id, const std::optional<std::string>& error);

    std::deque<std::pair<uint64_t, Item>> _queue;
    std::shared_ptr<CDNFileLoader> _loader;
    uint64_t _nextId = 1;
    uint64_t _runningId = 0;
    std::map<std::string, XmlDocPtr> _loaded;
};

}  // namespace tarsel
