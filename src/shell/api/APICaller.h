// The client of the web service's own APIs: it sends a request object in the request wrapper by POST,
// retries 3000 ms after each transport failure, and hands the raw reply text to the caller, who judges it.
//
// One caller carries one request (with its retries) at a time. While a request or a retry is pending the
// caller keeps itself alive, so a user may make one, post, and drop it; the callbacks should hold their own
// objects weakly. Exactly one of `onCompleted` and `onFailed` runs per chain.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/Json.h"
#include "platform/net/HttpClient.h"

namespace tarsel {

class APICaller : public std::enable_shared_from_this<APICaller> {
    struct Token {};

  public:
    using CompletedCallback = std::function<void(const std::string& reply)>;
    using FailedCallback = std::function<void()>;

    static constexpr int32_t DEFAULT_RETRIES = 5;
    static constexpr double RETRY_DELAY_MS = 3000;
    // The reply diagnostic line shows at most this many characters.
    static constexpr size_t MAX_LOGGED_REPLY = 200;
    static constexpr const char* CONTENT_TYPE = "application/json; charset=utf-8";

    // `client` defaults to the loop's shared client and must outlive the caller.
    static std::shared_ptr<APICaller> create(HttpClient* client = nullptr);
    APICaller(Token, HttpClient* client);
    ~APICaller();
    APICaller(const APICaller&) = delete;
    APICaller& operator=(const APICaller&) = delete;

    // `numRetries` is the number of attempts still allowed, this one included; 0 or less fails at once
    // without sending. `data` is any value with a JSON form (a `to_json` overload); null sends "null".
    void Post(const std::string& url, const Json::Value& data, CompletedCallback onCompleted,
              FailedCallback onFailed = {}, int32_t numRetries = DEFAULT_RETRIES);
    // The same by GET; the wrapper travels as the query parameter "data", and only when `data` is set.
    void Get(const std::string& url, const std::optional<Json::Value>& data, CompletedCallback onCompleted,
             FailedCallback onFailed = {}, int32_t numRetries = DEFAULT_RETRIES);

    // Closes the request in flight without calling anything; a pending retry is not touched.
    void cleanUp();

    // Replies that carry secrets (sign-in) are logged by their length only. Addresses ending in
    // "api/login" or "api/register" are always treated so.
    void setRedactReply(bool redact) { _redactReply = redact; }

    // True while a request is in flight.
    bool busy() const { return loader.active(); }

    HttpRequestHandle loader;
    CompletedCallback onCompletedCallback;
    FailedCallback onFailedCallback;

  private:
    void send(HttpMethod method, const std::string& url, const std::optional<Json::Value>& data,
              CompletedCallback onCompleted, FailedCallback onFailed, int32_t numRetries);
    void onComplete(const std::string& url, const std::string& reply);
    void onIoError(HttpMethod method, const std::string& url, const std::optional<Json::Value>& data,
                   int32_t numRetries, const std::string& error);
    HttpClient& client();

    HttpClient* _client;
    bool _redactReply = false;
};

}  // namespace tarsel
