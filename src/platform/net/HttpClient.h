// HTTP requests over the libcurl multi interface, driven by the loop: the client is the loop's I/O source,
// so finished transfers reach their callbacks in the loop's network phase and an idle loop sleeps on the
// sockets instead of spinning.
//
// One request ends in exactly one callback: `onCompleted` for a reply with a status below 400, `onFailed`
// for everything else (HTTP status 400 or more, refused address, network error, oversized body). A cancelled
// request calls nothing. Only http and https addresses are accepted; TLS verification is always on.
//
// Redirects: a GET follows at most MAX_REDIRECTS of them, and never from https to http. A request with a
// body follows none: a 3xx reply to it fails like a failed status.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Loop.h"

namespace tarsel {

enum class HttpMethod { Get, Post };

// How the reply body is handed over: as text (`HttpResponse::text`) or as raw bytes (`HttpResponse::bytes`).
enum class HttpDataFormat { Text, Binary };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // A POST sends `body` when it is set, else `form` encoded as application/x-www-form-urlencoded.
    std::string body;
    std::vector<std::pair<std::string, std::string>> form;
    HttpDataFormat format = HttpDataFormat::Text;

    static HttpRequest get(std::string url, HttpDataFormat format = HttpDataFormat::Text);
    static HttpRequest post(std::string url, std::string body,
                            std::vector<std::pair<std::string, std::string>> headers = {});
    static HttpRequest postForm(std::string url, std::vector<std::pair<std::string, std::string>> form);
};

struct HttpResponse {
    int status = 0;
    // The body, in `text` or in `bytes` as the request's format asked.
    std::string text;
    std::vector<uint8_t> bytes;
    // The address the reply came from, after redirects.
    std::string url;
};

struct HttpCallbacks {
    std::function<void(const HttpResponse&)> onCompleted;
    std::function<void(const std::string& message)> onFailed;
    // Download progress; `total` is 0 while unknown. The last call before `onCompleted` has loaded == total.
    std::function<void(uint64_t loaded, uint64_t total)> onProgress;
    std::function<void(uint64_t sent, uint64_t total)> onUploadProgress;
};

class HttpClient;
struct HttpTransfer;

// Refers to a request in flight; copies refer to the same request. Dropping it does not cancel.
class HttpRequestHandle {
  public:
    HttpRequestHandle() = default;
    // Ends the request without calling any of its callbacks; harmless once it has ended.
    void cancel();
    // True until the request has ended or was cancelled.
    bool active() const;

  private:
    friend class HttpClient;
    explicit HttpRequestHandle(std::weak_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {}
    std::weak_ptr<HttpTransfer> _transfer;
};

class HttpClient : public LoopIoSource {
  public:
    static constexpr uint64_t MAX_BODY_BYTES = 64ull * 1024 * 1024;
    static constexpr long CONNECT_TIMEOUT_MS = 10000;
    static constexpr long TOTAL_TIMEOUT_MS = 120000;
    // A transfer slower than 1 byte/s for this long fails.
    static constexpr long STALL_SECONDS = 30;
    static constexpr long MAX_REDIRECTS = 5;
    // Finished transfers' handles kept for reuse.
    static constexpr size_t MAX_IDLE_HANDLES = 8;

    // Registers itself as the loop's I/O source. A loop drives one client: make it before anything asks
    // for `shared()` on that loop, or use `shared()`.
    explicit HttpClient(Loop& loop = Loop::current());
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the current loop: the one registered on it, else one made on first use and dropped
    // once that loop has gone.
    static HttpClient& shared();
    // Drops the clients `shared()` made (their requests end silently).
    static void resetShared();

    HttpRequestHandle request(HttpRequest request, HttpCallbacks callbacks);
    HttpRequestHandle get(const std::string& url, std::function<void(const HttpResponse&)> onCompleted,
                          std::function<void(const std::string&)> onFailed = {},
                          HttpDataFormat format = HttpDataFormat::Text);

    // Cancels every request in flight.
    void cancelAll();
    size_t activeCount() const { return _transfers.size(); }

    // Lowers the body cap (tests); never above MAX_BODY_BYTES.
    void setMaxBodyBytes(uint64_t bytes);
    uint64_t maxBodyBytes() const { return _maxBody; }

    // LoopIoSource
    bool busy() const override;
    void process() override;
    void wait(double ms) override;

  private:
    friend class HttpRequestHandle;
    void cancel(const std::shared_ptr<HttpTransfer>& transfer);
    void finish(const std::shared_ptr<HttpTransfer>& transfer, int curlCode);
    void fail(const std::shared_ptr<HttpTransfer>& transfer, std::string message);
    void detach(HttpTransfer& transfer);
    void drive();

    Loop* _loop;
    std::weak_ptr<void> _loopLife;
    void* _multi = nullptr;
    uint64_t _maxBody = MAX_BODY_BYTES;
    std::map<void*, std::shared_ptr<HttpTransfer>> _transfers;
    // Requests refused before any connection; they fail in the next network phase, never inside `request`.
    std::vector<std::shared_ptr<HttpTransfer>> _refused;
    std::vector<void*> _idle;
    std::vector<std::shared_ptr<HttpTransfer>> _live;
    std::vector<std::pair<std::shared_ptr<HttpTransfer>, int>> _done;
    std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace tarsel
