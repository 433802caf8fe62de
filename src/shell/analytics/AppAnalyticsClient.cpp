/*
 * Turns analytics calls into HTTP requests and routes their outcome to the caller's callbacks. Get
 * and Post build the request, and both pass through send, which wraps the callbacks and picks the
 * HTTP client. A failure without an error callback is traced instead of being lost.
 */
#include "shell/analytics/AppAnalyticsClient.h"

#include <utility>

#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

AppAnalyticsClient::AppAnalyticsClient(std::string sessionTokenIn, HttpClient* client)
    : _sessionToken(std::move(sessionTokenIn)), _client(client) {}

void AppAnalyticsClient::staticErrorHandler(const std::string& error) {
    trace("Analytics Error> " + error);
}

// Unlike Post, this does not add the session token; the URL goes out as given.
HttpRequestHandle AppAnalyticsClient::Get(const std::string& url, ResultCallback onResult,
                                          ErrorCallback onError) {
    return send(HttpRequest::get(url), std::move(onResult), std::move(onError));
}

HttpRequestHandle AppAnalyticsClient::Post(const std::string& url, Json::Value& data, ResultCallback onResult,
                                           ErrorCallback onError) {
    // Written into the caller's object, replacing any "session_token" already there, so pass a
    // copy if the original must stay unchanged.
    data["session_token"] = _sessionToken;
    std::string body = Json::stringify(data);
    // Counts bytes, not characters, as Content-Length requires. It has to be taken before the body
    // is moved into the request.
    std::string length = std::to_string(body.size());
    return send(
        HttpRequest::post(url, std::move(body),
                          {{"Content-Type", "application/json; charset=utf-8"}, {"Content-Length", length}}),
        std::move(onResult), std::move(onError));
}

// The wrappers own the callbacks and do not capture this object, so a request may finish after the
// AppAnalyticsClient is gone.
HttpRequestHandle AppAnalyticsClient::send(HttpRequest request, ResultCallback onResult,
                                           ErrorCallback onError) {
    HttpCallbacks callbacks;
    callbacks.onCompleted = [onResult = std::move(onResult)](const HttpResponse& r) {
        invokeIf(onResult, r.text);
    };
    callbacks.onFailed = [onError = std::move(onError)](const std::string& error) {
        if (onError) {
            onError(error);
        } else {
            staticErrorHandler(error);
        }
    };
    // Looked up at each send, so the shared client is not touched until a request needs it.
    HttpClient& client = _client ? *_client : HttpClient::shared();
    return client.request(std::move(request), std::move(callbacks));
}

}  // namespace tarsel
