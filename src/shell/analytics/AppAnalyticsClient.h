// Posts analytics batches as plain JSON with the session token; no retry of its own.
#pragma once

#include <functional>
#include <string>

#include "platform/io/Json.h"
#include "platform/net/HttpClient.h"

namespace tarsel {

class AppAnalyticsClient {
  public:
    using ResultCallback = std::function<void(const std::string& reply)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    // `client` defaults to the loop's shared client and must outlive the requests.
    explicit AppAnalyticsClient(std::string sessionTokenIn, HttpClient* client = nullptr);

    // Writes "Analytics Error> " and the error.
    static void staticErrorHandler(const std::string& error);

    HttpRequestHandle Get(const std::string& url, ResultCallback onResult = {}, ErrorCallback onError = {});
    // Adds "session_token" to `data` itself, then posts its JSON text.
    HttpRequestHandle Post(const std::string& url, Json::Value& data, ResultCallback onResult = {},
                           ErrorCallback onError = {});

  private:
    HttpRequestHandle send(HttpRequest request, ResultCallback onResult, ErrorCallback onError);

    std::string _sessionToken;
    HttpClient* _client;
};

}  // namespace tarsel
