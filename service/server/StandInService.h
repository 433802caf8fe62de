// tarsel-service: stands in for the web service's four servers on one loopback port, kept apart by path:
//   /Files/...              the CDN web server (files under <root>/Files; 404 for anything missing)
//   /appapi/api/login       application API, request wrapper in, reply shape A
//   /appapi/api/register
//   /preview/api/process    preview server, request wrapper in, reply shape B
//   /analytics/api/analytics  analytics events, plain JSON in, {} out
//   /api/...                the same APIs without a prefix
//   /site, /site.html, /link.html  small static pages for the links of the sample content
//   /__control/...          scripts of outcomes, the request log, the processing counter (see FaultScript);
//                           only with the control token ("Authorization: Bearer <token>") and, for a
//                           POST, an application/json body
// The server runs on its own threads; everything it shares is guarded. The control token is made at start
// and written to controlTokenFile() (readable by its owner only), so only who can read that file, not any
// local process or a web page posting a form, can change what the service answers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/AccountStore.h"
#include "server/FaultScript.h"

namespace tarsel::service {

struct ServiceOptions {
    // Holds "Files/" (the CDN tree).
    std::string root;
    // The accounts file; empty means <root>/accounts.json.
    std::string accountsPath;
    // 0 picks a free port.
    int port = 8765;
    // Polls of an item that still answer "not processed".
    int pendingPolls = 1;
    std::string companyProfileGuid = "0F5E7A32-1B2C-4D5E-8F90-ABCDEF012345";
    // Echo each request (method, path, status) on standard output.
    bool verbose = false;
    // Time for each request to arrive whole, from the moment the server waits for it.
    int requestDeadlineMs = 5000;
    // Where the control token is written; empty means beside the root: "<root>.<port>.token".
    std::string controlTokenFile;
    // Cost of the hashes of new accounts (and of the stand-in hash for unknown addresses).
    int passwordIterations = PasswordHash::DEFAULT_ITERATIONS;
};

struct LoggedRequest {
    double timeMs = 0;  // monotonic, since the service started
    std::string method;
    std::string path;
    int status = 0;  // 0 when the connection was dropped
    std::string outcome;
    // The decoded request object of the API routes, with the password blanked.
    std::string request;
    // How many times this exact body has arrived at this path (the app's retries resend it).
    int sameBodyCount = 0;
};

class StandInService {
  public:
    explicit StandInService(ServiceOptions options);
    ~StandInService();
    StandInService(const StandInService&) = delete;
    StandInService& operator=(const StandInService&) = delete;

    // Binds 127.0.0.1 and serves on a background thread; false when the port cannot be bound.
    bool start();
    void stop();
    bool running() const;
    int port() const;
    std::string baseUrl() const;

    FaultScript& faults();
    AccountStore& accounts();
    void setPendingPolls(int polls);
    // Forgets how often each item was polled, so the next poll is the first again.
    void resetProcessing();

    std::vector<LoggedRequest> requestLog() const;
    void clearRequestLog();

    // The file that holds the control token while the service runs (empty before start).
    std::string controlTokenFile() const;
    // Made with the service, so in-process callers of answer() can use the control routes.
    std::string controlToken() const;

    // One raw HTTP request answered in process, without a connection: the reply's bytes.
    std::string answer(const std::string& rawRequest);

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace tarsel::service
