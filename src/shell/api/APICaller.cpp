#include "shell/api/APICaller.h"

#include <utility>

#include "base/utils/crypto/Base64.h"
#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/core/Trace.h"
#include "shell/api/RequestWrapper.h"

namespace tarsel {

namespace {

bool endsWithPath(const std::string& url, const std::string& path) {
    std::string bare = url.substr(0, url.find_first_of("?#"));
    while (!bare.empty() && bare.back() == '/')
        bare.pop_back();
    return bare.size() >= path.size() && bare.compare(bare.size() - path.size(), path.size(), path) == 0;
}

// Replies to these carry the signed-in company's id and are never logged.
bool isCredentialAddress(const std::string& url) {
    return endsWithPath(url, "api/login") || endsWithPath(url, "api/register");
}

std::string percentEncode(const std::string& text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0xF];
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<APICaller> APICaller::create(HttpClient* client) {
    return std::make_shared<APICaller>(Token{}, client);
}

APICaller::APICaller(Token, HttpClient* client) : _client(client) {}

APICaller::~APICaller() {
    cleanUp();
}

HttpClient& APICaller::client() {
    return _client ? *_client : HttpClient::shared();
}

void APICaller::Post(const std::string& url, const Json::Value& data, CompletedCallback onCompleted,
                     FailedCallback onFailed, int32_t numRetries) {
    send(HttpMethod::Post, url, data, std::move(onCompleted), std::move(onFailed), numRetries);
}

void APICaller::Get(const std::string& url, const std::optional<Json::Value>& data,
                    CompletedCallback onCompleted, FailedCallback onFailed, int32_t numRetries) {
    send(HttpMethod::Get, url, data, std::move(onCompleted), std::move(onFailed), numRetries);
}

void APICaller::send(HttpMethod method, const std::string& url, const std::optional<Json::Value>& data,
                     CompletedCallback onCompleted, FailedCallback onFailed, int32_t numRetries) {
    // Kept before anything can fail, so the failure step always finds them.
    onCompletedCallback = std::move(onCompleted);
    onFailedCallback = std::move(onFailed);
    if (numRetries <= 0) {
        onIoError(method, url, data, 0, "null");
        return;
    }

    HttpRequest request;
    request.method = method;
    request.url = url;
    request.headers = {{"Content-Type", CONTENT_TYPE}};
    if (data) {
        std::string jsonText = Json::stringify(*data);
        bool fits = false;
        if (method == HttpMethod::Post) {
            auto body = RequestWrapper::wrap(jsonText);
            if ((fits = body.has_value())) request.body = std::move(*body);
        } else if (auto amf = RequestWrapper::encodeAmfString(jsonText)) {
            fits = true;
            request.url += (url.find('?') == std::string::npos ? "?" : "&");
            request.url += "data=" + percentEncode(Base64::encode(*amf));
        }
        if (!fits) {
            // Too long for the length field: no attempt can succeed, so none is made.
            trace("APICaller - request too long for the wrapper; not sent");
            onIoError(method, url, data, 0, "null");
            return;
        }
    }

    cleanUp();
    // The callbacks keep the caller alive while the request is in flight; the transfer drops them when it
    // ends or is cancelled.
    auto self = shared_from_this();
    HttpCallbacks callbacks;
    callbacks.onCompleted = [self, url](const HttpResponse& response) {
        self->onComplete(url, response.text);
    };
    callbacks.onFailed = [self, method, url, data, numRetries](const std::string& error) {
        self->onIoError(method, url, data, numRetries, error);
    };
    loader = client().request(std::move(request), std::move(callbacks));
}

void APICaller::onComplete(const std::string& url, const std::string& reply) {
    if (_redactReply || isCredentialAddress(url)) {
        trace("data: (" + std::to_string(reply.size()) + " bytes)");
    } else if (reply.size() > MAX_LOGGED_REPLY) {
        trace("data: " + reply.substr(0, MAX_LOGGED_REPLY) + "...");
    } else {
        trace("data: " + reply);
    }
    // The request has ended; cleaned up first, so a callback may start a new one on this caller.
    cleanUp();
    CompletedCallback callback = onCompletedCallback;
    invokeIf(callback, reply);
}

void APICaller::onIoError(HttpMethod method, const std::string& url, const std::optional<Json::Value>& data,
                          int32_t numRetries, const std::string& error) {
    trace("API Error: " + error + ", numRetries: " + std::to_string(numRetries));
    cleanUp();
    if (numRetries > 0) {
        auto self = shared_from_this();
        Loop::current().setTimeout(RETRY_DELAY_MS, [self, method, url, data, numRetries]() {
            self->send(method, url, data, self->onCompletedCallback, self->onFailedCallback, numRetries - 1);
        });
        return;
    }
    FailedCallback callback = onFailedCallback;
    invokeIf(callback);
}

void APICaller::cleanUp() {
    loader.cancel();
    loader = HttpRequestHandle();
}

}  // namespace tarsel
