// Picture bytes by address for the image queues of one content-assets manager, so that a picture is not
// downloaded twice: a fetch of an http(s) address already under way joins it, and the bytes of a
// downloaded picture are kept (up to a budget, the longest unused dropped first) and handed out again;
// local files are read each time. Bytes that turn out not to
// decode are forgotten by the caller, so a broken download is fetched anew next time. Same ending rules
// as AssetFetcher: exactly one of onCompleted and onFailed, in a later loop turn.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/contentassets/AssetFetcher.h"

namespace tarsel {

class PictureFetcher : public std::enable_shared_from_this<PictureFetcher> {
  public:
    static constexpr size_t DEFAULT_BUDGET_BYTES = size_t(32) << 20;

    explicit PictureFetcher(size_t budgetBytes = DEFAULT_BUDGET_BYTES) : _budget(budgetBytes) {}

    void fetch(const std::string& address, FetchCallbacks callbacks);
    // The bytes of `address` gave no picture: they are not handed out again.
    void forget(const std::string& address);
    void clear();

    bool isKept(const std::string& address) const { return _kept.count(address) != 0; }
    size_t keptBytes() const { return _keptBytes; }

  private:
    struct Kept {
        std::shared_ptr<const std::string> bytes;
        std::list<std::string>::iterator use;
    };
    void keep(const std::string& address, std::shared_ptr<const std::string> bytes);
    void finish(const std::string& address, const std::shared_ptr<const std::string>& bytes,
                const std::string* failure);

    size_t _budget;
    size_t _keptBytes = 0;
    std::map<std::string, Kept> _kept;
    // Addresses by last use, the most recent at the back.
    std::list<std::string> _uses;
    std::map<std::string, std::vector<FetchCallbacks>> _inFlight;
};

}  // namespace tarsel
