// The stand-in's HTTP server: cpp-httplib's request reading and routing under a connection loop of our own,
// which bounds what one client can hold. Each request must arrive whole (headers and body) within the
// request deadline, counted from the moment the server starts waiting for it, so clients that trickle a
// byte at a time or sit idle are cut off; a request reads at most MAX_HEAD_BYTES + MAX_BODY_BYTES; and a
// body is taken only with a Content-Length of at most MAX_BODY_BYTES (413 above it, 411 without one),
// answered without reading it, on a connection that then closes.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

namespace tarsel::service {

class StandInServer : public httplib::Server {
  public:
    static constexpr size_t MAX_BODY_BYTES = 1024 * 1024;
    static constexpr size_t MAX_HEAD_BYTES = 64 * 1024;
    // Workers for connections; more than a handful of slow clients can hold while the deadline runs.
    static constexpr size_t WORKERS = 64;

    explicit StandInServer(std::chrono::milliseconds requestDeadline);

    // After binding: a queue of pending connections longer than cpp-httplib's five, so that a burst of
    // clients is not held back by the kernel's connect retries (a second or more each).
    void widenBacklog();

    // One raw request answered in process, as a connection would answer it: the reply's bytes.
    std::string answer(const std::string& request);

  private:
    bool process_and_close_socket(socket_t sock) override;
    HandlerResponse checkBody(const httplib::Request& req, httplib::Response& res);

    std::chrono::milliseconds _requestDeadline;
};

}  // namespace tarsel::service
