// Sends one form by HTTP POST for the creator mode and reports its end. A reply with an error status is
// a failure: the uploads rely on the server having taken the request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace tarsel {

class UploadData : public std::enable_shared_from_this<UploadData> {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    UploadData() = default;
    ~UploadData();
    UploadData(const UploadData&) = delete;
    UploadData& operator=(const UploadData&) = delete;

    // `onProgressCallback` gets the percentage sent; every callback may be empty.
    void post(const std::string& url, Fields params = {}, std::function<void(double)> onProgressCallback = {},
              std::function<void()> onCompletedCallback = {}, std::function<void()> onFailedCallback = {});

    uint64_t bytesLoaded() const { return _bytesLoaded; }
    uint64_t bytesTotal() const { return _bytesTotal; }

    // A text as one component of a URL query: unreserved characters stay, every other byte is %XX.
    static std::string encodeQueryComponent(const std::string& text);

  private:
    HttpRequestHandle _request;
    uint64_t _bytesLoaded = 0;
    uint64_t _bytesTotal = 0;
};

}  // namespace tarsel
