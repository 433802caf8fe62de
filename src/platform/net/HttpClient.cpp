/*
 * Runs HTTP requests through one curl multi handle that serves as a loop's I/O source. request()
 * checks and sets up a transfer; wait() sleeps until curl has work and process() moves the data.
 * Curl's callbacks just record bytes and counters in HttpTransfer, and drive() reports progress
 * and completion afterwards. Refused requests sit in a list of their own and fail from process(),
 * not from inside request(). User callbacks may cancel, start requests or destroy the client, so
 * lists are moved or copied to locals and _life is checked between calls.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Trace.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { HttpClient::resetShared(); });

}  // namespace

// One request from start to end. The client's lists own it while it is pending and
// HttpRequestHandle refers to it weakly. Curl holds raw pointers to it and to its error buffer, so
// it must stay alive and in place until detach().
struct HttpTransfer {
    HttpClient* client = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpCallbacks callbacks;
    HttpDataFormat format = HttpDataFormat::Text;
    std::string body;
    // The client's limit at the time of the request; a later setMaxBodyBytes() doesn't change it.
    uint64_t maxBody = 0;
    bool overflow = false;
    // Set before the final callback runs, and on cancelling; it keeps a transfer from being
    // reported twice.
    bool ended = false;
    // A 3xx reply is then a failure like any other failed status.
    bool followsNoRedirect = false;
    std::string refusal;
    char error[CURL_ERROR_SIZE] = {};
    // Progress as curl last saw it, and as the callbacks last heard it.
    uint64_t dlNow = 0, dlTotal = 0, ulNow = 0, ulTotal = 0;
    uint64_t dlSeen = 0, dlTotalSeen = 0, ulSeen = 0, ulTotalSeen = 0;
};

namespace {

CURLM* multiOf(void* m) {
    return static_cast<CURLM*>(m);
}

void initCurlOnce() {
    // A function-local static is initialised once, even when several threads arrive together.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

// The prefix must be in lower case, since only the text is lowered for the comparison.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool startsWithHttps(const std::string& url) {
    return startsWithNoCase(url, "https://");
}

bool hasHttpScheme(const std::string& url) {
    // The scheme alone is 7 characters, so something has to follow it.
    if (startsWithNoCase(url, "http://")) return url.size() > 7;
    if (startsWithHttps(url)) return url.size() > 8;
    return false;
}

bool validHeaderName(const std::string& name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

// A value with a line break would smuggle extra headers into the request.
bool validHeaderValue(const std::string& value) {
    return std::none_of(value.begin(), value.end(),
                        [](unsigned char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Returning fewer bytes than offered makes curl abort. With a limit of 10 and 8 bytes held, a
// chunk of 3 makes 11, so it is dropped whole and overflow tells finish() the reason.
size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->maxBody) {
        t->overflow = true;
        return 0;  // aborts the transfer
    }
    if (t->body.empty()) {
        // One allocation for an announced length instead of a chain of doublings; the cap bounds a lie.
        curl_off_t length = -1;
        if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            t->body.reserve(
                static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(length), t->maxBody)));
    }
    t->body.append(data, n);
    return n;
}

int onXferInfo(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* t = static_cast<HttpTransfer*>(user);
    // Only recorded here: user callbacks must not run inside curl, they may cancel or start requests.
    t->dlTotal = static_cast<uint64_t>(std::max<curl_off_t>(0, dlTotal));
    // Clamped first, because a negative count would become a huge number in the unsigned cast.
    t->dlNow = static_cast<uint64_t>(std::max<curl_off_t>(0, dlNow));
    t->ulTotal = static_cast<uint64_t>(std::max<curl_off_t>(0, ulTotal));
    t->ulNow = static_cast<uint64_t>(std::max<curl_off_t>(0, ulNow));
    // Any other value would make curl abort the transfer.
    return 0;
}

// Escapes names and values, so separators inside them can't split a field: "a b" = "x&y" becomes
// a%20b=x%26y. For an empty string the length 0 makes curl measure it itself, which again gives
// empty.
std::string encodeForm(CURL* easy, const std::vector<std::pair<std::string, std::string>>& form) {
    std::string out;
    auto escape = [easy](const std::string& s) {
        char* e = curl_easy_escape(easy, s.data(), static_cast<int>(s.size()));
        std::string r = e ? e : "";
        curl_free(e);
        return r;
    };
    for (const auto& [name, value] : form) {
        if (!out.empty()) out += '&';
        out += escape(name) + '=' + escape(value);
    }
    return out;
}

// Why a request never reaches the network, or empty when it may go.
std::string refusalOf(const HttpRequest& req) {
    if (!hasHttpScheme(req.url)) {
        trace("HttpClient - refused an address that is not http or https.");
        return "refused address: only http and https are accepted";
    }
    for (const auto& [name, value] : req.headers) {
        if (!validHeaderName(name) || !validHeaderValue(value)) {
            trace("HttpClient - refused a request with a malformed header.");
            return "refused request: malformed header";
        }
    }
    return {};
}

// Sets every option anew, since the handle may come from the idle list, where it was reset. The
// transfer's callbacks and maxBody must be filled in beforehand, as both are read here.
void configure(HttpTransfer& t, const HttpRequest& req) {
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (req.method == HttpMethod::Get) {
        // Never from https down to http: the reply would travel in the clear.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         startsWithHttps(req.url) ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, HttpClient::MAX_REDIRECTS);
    }
    // A request with a body follows no redirect: it carries credentials, and a Location may name any host.
    t.followsNoRedirect = req.method != HttpMethod::Get;
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, HttpClient::CONNECT_TIMEOUT_MS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, HttpClient::TOTAL_TIMEOUT_MS);
    // Together with the next option: a transfer slower than one byte per second for STALL_SECONDS
    // is given up, well apart from the limit on its total time.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, HttpClient::STALL_SECONDS);
    // Turns down an announced length over the limit early; onWrite() counts the bytes that really
    // arrive, whatever was announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBody));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    // Only for a caller who listens: curl calls it on every pass over the transfer.
    if (t.callbacks.onProgress || t.callbacks.onUploadProgress) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onXferInfo);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    }
}

void attachHeadersAndBody(HttpTransfer& t, const HttpRequest& req) {
    bool hasContentType = false;
    for (const auto& [name, value] : req.headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower == "content-type") hasContentType = true;
        // Curl copies the line, so the temporary string may go.
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    if (req.method == HttpMethod::Post) {
        std::string body = req.body;
        // A raw body takes precedence; the form is encoded only when the body is empty. A content
        // type given by the caller replaces the form's default.
        if (body.empty() && !req.form.empty()) {
            body = encodeForm(t.easy, req.form);
            if (!hasContentType) {
                t.headers = curl_slist_append(t.headers, "Content-Type: application/x-www-form-urlencoded");
            }
        }
        // A server that never answers "100 Continue" would hold every larger post for a second.
        t.headers = curl_slist_append(t.headers, "Expect:");
        curl_easy_setopt(t.easy, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once. Zero
        // bytes in the body are therefore kept, and the local string may end with this function.
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(t.easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    // Curl doesn't copy the list, so it stays in the transfer until detach() frees it.
    if (t.headers) curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
}

}  // namespace

// ---------------------------------------------------------------------------------------------- requests

HttpRequest HttpRequest::get(std::string url, HttpDataFormat format) {
    HttpRequest r;
    r.url = std::move(url);
    r.format = format;
    return r;
}

HttpRequest HttpRequest::post(std::string url, std::string body,
                              std::vector<std::pair<std::string, std::string>> headers) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

HttpRequest HttpRequest::postForm(std::string url, std::vector<std::pair<std::string, std::string>> form) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.form = std::move(form);
    return r;
}

void HttpRequestHandle::cancel() {
    if (auto t = _transfer.lock()) {
        // A transfer that has ended or been released is left alone, so cancelling twice does
        // nothing.
        if (!t->ended && t->client) t->client->cancel(t);
    }
}

bool HttpRequestHandle::active() const {
    auto t = _transfer.lock();
    return t && !t->ended;
}

// ------------------------------------------------------------------------------------------------ client

HttpClient::HttpClient(Loop& loop) : _loop(&loop), _loopLife(loop.lifeToken()) {
    initCurlOnce();
    _multi = curl_multi_init();
    // Further requests to the same host wait inside curl until one of its six connections is free.
    curl_multi_setopt(multiOf(_multi), CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
    _loop->setIoSource(this);
}

HttpClient::~HttpClient() {
    // First off the loop: a decode worker may wake the loop's source at any time, until it has none.
    if (!_loopLife.expired() && _loop->ioSource() == this) _loop->setIoSource(nullptr);
    // Ended without callbacks. Handles still held by callers then report inactive, and their
    // cancel() no longer reaches this client.
    for (auto& [easy, t] : _transfers) {
        t->ended = true;
        detach(*t);
    }
    _transfers.clear();
    for (auto& t : _refused)
        t->ended = true;
    _refused.clear();
    for (void* easy : _idle)
        curl_easy_cleanup(static_cast<CURL*>(easy));
    _idle.clear();
    // Last, after the easy handles have been removed from it.
    curl_multi_cleanup(multiOf(_multi));
}

namespace {
struct SharedClient {
    std::unique_ptr<HttpClient> client;
    std::weak_ptr<void> loopLife;
};
std::vector<SharedClient>& sharedClients() {
    static std::vector<SharedClient> s;
    return s;
}
}  // namespace

// Gives each loop its own client, made on first use. An I/O source of another type doesn't count:
// the new client's constructor takes its place on the loop.
HttpClient& HttpClient::shared() {
    auto& all = sharedClients();
    // Clients of loops that have gone end here, silently.
    all.erase(
        std::remove_if(all.begin(), all.end(), [](const SharedClient& c) { return c.loopLife.expired(); }),
        all.end());
    Loop& loop = Loop::current();
    // A client someone made for this loop (a test's, say) is the loop's client.
    if (auto* existing = dynamic_cast<HttpClient*>(loop.ioSource())) return *existing;
    all.push_back({std::make_unique<HttpClient>(loop), loop.lifeToken()});
    return *all.back().client;
}

void HttpClient::resetShared() {
    // Destroying the clients ends their transfers without callbacks and takes them off loops that
    // still exist.
    sharedClients().clear();
}

void HttpClient::setMaxBodyBytes(uint64_t bytes) {
    // The setting can lower the built-in limit but not raise it.
    _maxBody = std::min(bytes, MAX_BODY_BYTES);
}

HttpRequestHandle HttpClient::get(const std::string& url,
                                  std::function<void(const HttpResponse&)> onCompleted,
                                  std::function<void(const std::string&)> onFailed, HttpDataFormat format) {
    HttpCallbacks callbacks;
    callbacks.onCompleted = std::move(onCompleted);
    callbacks.onFailed = std::move(onFailed);
    return request(HttpRequest::get(url, format), std::move(callbacks));
}

HttpRequestHandle HttpClient::request(HttpRequest req, HttpCallbacks callbacks) {
    auto t = std::make_shared<HttpTransfer>();
    t->client = this;
    t->callbacks = std::move(callbacks);
    t->format = req.format;
    t->maxBody = _maxBody;

    t->refusal = refusalOf(req);
    if (!t->refusal.empty()) {
        // Queued rather than failed here, so the caller has its handle before onFailed runs, and
        // may still cancel.
        _refused.push_back(t);
        return HttpRequestHandle(t);
    }

    CURL* easy = nullptr;
    // Takes the most recently returned handle, whose cached connections are the likeliest to be
    // still open.
    if (!_idle.empty()) {
        easy = static_cast<CURL*>(_idle.back());
        _idle.pop_back();
    } else {
        easy = curl_easy_init();
    }
    t->easy = easy;
    configure(*t, req);
    attachHeadersAndBody(*t, req);

    // The map's reference keeps the transfer alive while curl points to it, even if the caller
    // drops the handle.
    _transfers[easy] = t;
    curl_multi_add_handle(multiOf(_multi), easy);
    return HttpRequestHandle(t);
}

// Frees the curl side of a transfer and leaves _transfers to the caller. The handle leaves the
// multi before it is reset or freed, and the header list goes last, once no handle uses it. A
// second call finds both pointers null and does nothing.
void HttpClient::detach(HttpTransfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(multiOf(_multi), t.easy);
        // Kept for the next request: making and freeing a handle is a good part of what a small request
        // costs. Reset, it keeps nothing of this request but its connection and TLS session caches.
        if (_idle.size() < MAX_IDLE_HANDLES) {
            curl_easy_reset(t.easy);
            _idle.push_back(t.easy);
        } else {
            curl_easy_cleanup(t.easy);
        }
        t.easy = nullptr;
    }
    if (t.headers) {
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }
}

// Runs no callback: whoever cancels hears nothing more of the request.
void HttpClient::cancel(const std::shared_ptr<HttpTransfer>& t) {
    if (t->ended) return;
    t->ended = true;
    // A transfer without an easy handle was refused and is still waiting in the other list.
    if (t->easy) {
        _transfers.erase(t->easy);
        detach(*t);
    } else {
        _refused.erase(std::remove(_refused.begin(), _refused.end(), t), _refused.end());
    }
}

void HttpClient::cancelAll() {
    // Moved out first, so the client already counts as having no transfers while they are being
    // detached.
    auto transfers = std::move(_transfers);
    _transfers.clear();
    for (auto& [easy, t] : transfers) {
        t->ended = true;
        detach(*t);
    }
    for (auto& t : _refused)
        t->ended = true;
    _refused.clear();
}

void HttpClient::fail(const std::shared_ptr<HttpTransfer>& t, std::string message) {
    // Moved out and cleared before the call, which releases what the other callbacks captured. The
    // callback may destroy the client, so nothing after it touches a member.
    auto onFailed = std::move(t->callbacks.onFailed);
    t->callbacks = {};
    invokeIf(onFailed, message);
}

void HttpClient::finish(const std::shared_ptr<HttpTransfer>& t, int code) {
    if (t->ended) return;
    t->ended = true;
    long status = 0;
    char* effective = nullptr;
    // Status and address are read before detach(), which resets the handle. The address is curl's
    // own memory, hence the copy into a string.
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
    std::string url = effective ? effective : "";
    _transfers.erase(t->easy);
    detach(*t);

    // Checked before the general error, because an abort by onWrite() reaches this point as a
    // plain write error.
    if (t->overflow || code == CURLE_FILESIZE_EXCEEDED) {
        fail(t, "reply body over " + std::to_string(t->maxBody) + " bytes");
    } else if (code != CURLE_OK) {
        std::string detail = t->error[0] ? t->error : curl_easy_strerror(static_cast<CURLcode>(code));
        fail(t, "network error: " + detail);
    } else if (status >= 400 || (t->followsNoRedirect && status >= 300)) {
        // A 302 reply to a Post fails here, since it isn't followed; a 304 reply to a Get falls
        // below 400 and completes.
        fail(t, "HTTP status " + std::to_string(status));
    } else {
        HttpResponse response;
        response.status = static_cast<int>(status);
        response.url = std::move(url);
        const uint64_t size = t->body.size();
        if (t->format == HttpDataFormat::Binary) {
            response.bytes.assign(t->body.begin(), t->body.end());
        } else {
            response.text = std::move(t->body);
        }
        t->body.clear();
        auto callbacks = std::move(t->callbacks);
        t->callbacks = {};
        std::weak_ptr<char> life = _life;
        // A last report with both numbers equal, so a listener reaches the end even when no length
        // was announced: 1500 bytes give (1500, 1500).
        invokeIf(callbacks.onProgress, size, size);
        if (life.expired()) return;
        invokeIf(callbacks.onCompleted, response);
    }
}

// ------------------------------------------------------------------------------------------- loop source

bool HttpClient::busy() const {
    return !_transfers.empty() || !_refused.empty();
}

void HttpClient::wait(double ms) {
    // Refused requests need no network, so process() should run without delay.
    if (!_refused.empty()) return;
    long curlMs = -1;
    curl_multi_timeout(multiOf(_multi), &curlMs);
    // Zero means curl has work due now; -1 means it has no timer, and the loop's own limit stands.
    // With 50 from the loop and 20 from curl the wait is 20.
    if (curlMs == 0) return;
    if (curlMs > 0) ms = std::min(ms, static_cast<double>(curlMs));
    // Written this way round so that a NaN returns too.
    if (!(ms > 0)) return;
    // Rounded up, since 0.3 cut down to 0 would make the loop spin; the upper limit keeps the cast
    // within an int.
    const int timeout = static_cast<int>(std::min(std::ceil(ms), 3600000.0));
    // Returns early on socket activity or when wakeUp() is called.
    curl_multi_poll(multiOf(_multi), nullptr, 0, timeout, nullptr);
}

void HttpClient::wakeUp() {
    // Curl allows this call from another thread. If nobody is polling, the next poll returns at
    // once.
    curl_multi_wakeup(multiOf(_multi));
}

void HttpClient::process() {
    std::weak_ptr<char> life = _life;

    // Requests refused during these callbacks go into the emptied member list and wait for the
    // next pass.
    auto refused = std::move(_refused);
    _refused.clear();
    for (auto& t : refused) {
        // An earlier callback in this loop may have cancelled this one; it is no longer in
        // _refused, so the flag is what stops it.
        if (t->ended) continue;
        t->ended = true;
        fail(t, t->refusal);
        if (life.expired()) return;
    }

    if (_transfers.empty()) return;
    drive();
}

// Works in three steps: let curl move data, report progress, then finish what is done. Upload
// progress thus comes before the completion of the same transfer.
void HttpClient::drive() {
    std::weak_ptr<char> life = _life;
    int running = 0;
    curl_multi_perform(multiOf(_multi), &running);

    // Scratch lists kept between calls (moved out, so a nested call would only get fresh ones).
    auto done = std::move(_done);
    done.clear();
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(_multi), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = _transfers.find(msg->easy_handle);
        // Results are copied out first, because curl's message is no longer valid once its handle
        // is removed, as finish() does.
        if (it != _transfers.end()) done.emplace_back(it->second, static_cast<int>(msg->data.result));
    }

    auto live = std::move(_live);
    live.clear();
    // A copy of the references, since callbacks may add to or erase from _transfers during the
    // loop below.
    for (auto& [easy, t] : _transfers)
        live.push_back(t);
    for (auto& t : live) {
        if (t->ended) continue;
        if (t->ulNow != t->ulSeen || t->ulTotal != t->ulTotalSeen) {
            // Noted before the call, so the same numbers aren't reported again on the next pass.
            t->ulSeen = t->ulNow;
            t->ulTotalSeen = t->ulTotal;
            invokeIf(t->callbacks.onUploadProgress, t->ulNow, t->ulTotal);
            // The callback may have destroyed the client; from here on only locals could be used.
            if (life.expired()) return;
        }
        const bool finished = std::any_of(done.begin(), done.end(), [&](auto& d) { return d.first == t; });
        // A finished transfer reports its last progress together with its completion.
        if (!finished && !t->ended && (t->dlNow != t->dlSeen || t->dlTotal != t->dlTotalSeen)) {
            t->dlSeen = t->dlNow;
            t->dlTotalSeen = t->dlTotal;
            invokeIf(t->callbacks.onProgress, t->dlNow, t->dlTotal);
            if (life.expired()) return;
        }
    }

    live.clear();
    for (auto& [t, code] : done) {
        // finish() skips a transfer that a callback above has cancelled. The reference in done
        // keeps it alive after it leaves the map.
        finish(t, code);
        if (life.expired()) return;
    }
    done.clear();
    // Handed back empty but with their capacity, which spares the next pass an allocation.
    _live = std::move(live);
    _done = std::move(done);
}

}  // namespace tarsel
