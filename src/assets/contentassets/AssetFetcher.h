// Raw bytes by address, for the texture load queue and the start-up queue: http and https addresses are
// fetched, "app:/assets/data/..." is read from the read-only data folder, and a path inside the app storage
// directory is read from there. Anything else fails. Every fetch ends in a later loop turn with exactly one
// of onCompleted and onFailed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tarsel {

struct FetchCallbacks {
    // `total` is 0 while unknown.
    std::function<void(uint64_t loaded, uint64_t total)> onProgress;
    std::function<void(const std::string& bytes)> onCompleted;
    std::function<void(const std::string& message)> onFailed;
};

class AssetFetcher {
  public:
    AssetFetcher() = delete;

    static constexpr const char* DATA_PREFIX = "app:/assets/data/";

    static void fetchBytes(const std::string& address, FetchCallbacks callbacks);
    // The address under which a file of the app storage directory is queued.
    static std::string storageAddress(const std::string& name);
};

}  // namespace tarsel
