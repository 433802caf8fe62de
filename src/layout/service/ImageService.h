// The client of the image service, told of every image the flowing layout places. Its reply is ignored.
#pragma once

#include <functional>
#include <string>

#include "layout/service/ImageFacts.h"

namespace tarsel {

class HttpClient;

class ImageService {
  public:
    using CompletedCallback = std::function<void()>;
    using FailedCallback = std::function<void()>;

    // `client` defaults to the loop's shared client and must outlive the requests.
    explicit ImageService(std::string url, HttpClient* client = nullptr);

    const std::string& url() const { return _url; }

    // The callbacks are accepted and never called: nothing waits on the image service.
    void send(const ImageFacts& args, CompletedCallback onCompleted = {}, FailedCallback onFailed = {});

  private:
    std::string _url;
    HttpClient* _client;
};

}  // namespace tarsel
