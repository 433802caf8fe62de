// The client of the layout service: posts the counts of content still to be placed (`PageFacts`) and
// answers with the page template the service laid out for them.
//
// Every request has its own web API client, so several may be outstanding; each reply reaches only the
// callbacks of its request, also after this client has been replaced or dropped.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "layout/model/PageTemplate.h"
#include "layout/service/PageFacts.h"

namespace tarsel {

class HttpClient;

class LayoutService {
  public:
    // The template, or none when the reply carried none.
    using CompletedCallback = std::function<void(std::shared_ptr<PageTemplate>)>;
    using FailedCallback = std::function<void()>;

    // `client` defaults to the loop's shared client and must outlive the requests.
    explicit LayoutService(std::string url, HttpClient* client = nullptr);

    const std::string& url() const { return _url; }

    // Either callback may be empty. `onFailed` runs when the web API client gives up, and for a reply
    // that cannot be read (see readReply).
    void load(const PageFacts& args, CompletedCallback onCompleted = {}, FailedCallback onFailed = {});
    // Sends the request with no callbacks (its reply is dropped) and gives none at once.
    std::shared_ptr<PageTemplate> getPageTemplate(const PageFacts& facts);

    // A reply read: a template with the reply's style id; a null template when "data" is missing, not a
    // text or empty; none (the failure path) when the reply is not JSON, "data" is not Base64 of a JSON
    // object with a "DataXML" text, that text is not one well-formed "PT" element, or "StyleID" is odd.
    static std::optional<std::shared_ptr<PageTemplate>> readReply(const std::string& reply);

  private:
    std::string _url;
    HttpClient* _client;
};

}  // namespace tarsel
