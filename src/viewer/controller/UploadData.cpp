/*
 * Posts a form through the shared HTTP client and turns the client's reports into the caller's
 * callbacks. One object follows one request at a time, through the handle it keeps.
 */
#include "viewer/controller/UploadData.h"

#include "platform/core/Callback.h"
#include "platform/core/Trace.h"

namespace tarsel {

UploadData::~UploadData() {
    // The request ends with this object, so the caller must hold the object until the upload has
    // finished.
    _request.cancel();
}

void UploadData::post(const std::string& url, Fields params, std::function<void(double)> onProgressCallback,
                      std::function<void()> onCompletedCallback, std::function<void()> onFailedCallback) {
    // A second post replaces the first instead of running beside it.
    _request.cancel();
    HttpCallbacks callbacks;
    callbacks.onUploadProgress =
        weakLambda(weak_from_this(), [onProgressCallback](UploadData& upload, uint64_t sent, uint64_t total) {
            // Without a known total there is no percentage, and the division below would be by
            // zero.
            if (total == 0) return;
            upload._bytesLoaded = sent;
            upload._bytesTotal = total;
            trace("Upload in progress, status: " + std::to_string(sent) + " / " + std::to_string(total));
            // 512 of 2048 bytes gives 25.
            invokeIf(onProgressCallback, double(sent) / double(total) * 100);
        });
    callbacks.onCompleted = [onCompletedCallback](const HttpResponse&) { invokeIf(onCompletedCallback); };
    callbacks.onFailed = [onFailedCallback](const std::string&) { invokeIf(onFailedCallback); };
    _request =
        HttpClient::shared().request(HttpRequest::postForm(url, std::move(params)), std::move(callbacks));
}

std::string UploadData::encodeQueryComponent(const std::string& text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a space becomes %20 and a two-byte UTF-8 é becomes %C3%A9. The unsigned
    // type keeps c >> 4 within 0 to 15 for bytes above 127.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '!' || c == '~' || c == '*' ||
                                c == '\'' || c == '(' || c == ')';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    return out;
}

}  // namespace tarsel
