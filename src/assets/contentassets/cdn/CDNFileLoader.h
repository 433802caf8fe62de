// One document request: an HTTP GET read as text, then XML, unwrapped first when the address ends in
// ".json" (a JSON object whose "data" is the Base64 of the document's UTF-8 text). Make it with
// std::make_shared; it keeps itself alive until its one callback has run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/contentassets/cdn/CDNFilePrefetch.h"
#include "platform/net/HttpClient.h"
#include "shell/storage/IStorageManager.h"

namespace tarsel {

class CDNFileLoader : public std::enable_shared_from_this<CDNFileLoader> {
  public:
    using CompletedCallback = std::function<void(const XmlDocPtr& doc)>;
    // The I/O error text; none when the request could not start or the body could not be decoded.
    using FailedCallback = std::function<void(const std::optional<std::string>& error)>;

    // Nothing when the body cannot be decoded (not JSON, bad Base64, malformed markup); an absent
    // document for a wrapper without a non-empty "data" text; text without any element gives a document
    // without a root.
    static std::optional<XmlDocPtr> decodeBody(const std::string& body, bool isJson);
    // Whether the body of `url` comes in the JSON wrapper: its extension is exactly "json".
    static bool isJsonAddress(const std::string& url);

    // An empty address fails inside the call; everything else ends in a later loop turn. Exactly one
    // callback runs. An address that `prefetch` has prepared is taken from there instead of fetched.
    void load(const std::string& url, CompletedCallback onLoadCompletedCallback,
              FailedCallback onLoadFailedCallback, CDNFilePrefetch* prefetch = nullptr);
    // Ends the request without a callback.
    void cancel();

    bool isJson() const { return _isJson; }

  private:
    void onLoadCompletedInternal(const HttpResponse& response);
    void onPrepared(const CDNFilePrefetch::Outcome& outcome);
    void onDecoded(const std::optional<XmlDocPtr>& doc);
    void onLoadFailedInternal(const std::optional<std::string>& error);

    CompletedCallback _onCompleted;
    FailedCallback _onFailed;
    bool _isJson = false;
    HttpRequestHandle _loader;
};

}  // namespace tarsel
