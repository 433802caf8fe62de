// A local HTTP server for client tests: 127.0.0.1, an ephemeral port, replies scripted per path.
// It runs on its own thread; the test's loop waits for the real transfer as it would for any server.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace tarsel::test {

struct TestReply {
    TestReply(int code = 200, std::string content = "", std::string type = "text/plain")
        : status(code), body(std::move(content)), contentType(std::move(type)) {}
    TestReply& withHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    TestReply& withDelay(int ms) {
        delayMs = ms;
        return *this;
    }
    TestReply& dropped() {
        drop = true;
        return *this;
    }
    TestReply& chunked(size_t size) {
        chunkSize = size;
        return *this;
    }

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    // Real milliseconds the server waits before it answers.
    int delayMs = 0;
    // Sends the headers with the full length, then closes the connection without the body.
    bool drop = false;
    // Sends the body in chunks of this size without a length (0: one piece with a length).
    size_t chunkSize = 0;
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::multimap<std::string, std::string> headers;
    std::string body;

    std::string header(const std::string& name) const;
};

// SelfSignedHttps serves TLS with a certificate no authority signed: a verifying client must refuse it.
enum class TestScheme { Http, SelfSignedHttps };

class TestHttpServer {
  public:
    explicit TestHttpServer(TestScheme scheme = TestScheme::Http);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Scripts the reply of a path (any method). Unscripted paths answer 404.
    void reply(const std::string& path, TestReply reply);
    // "http://127.0.0.1:<port>" + path ("https://" for TLS).
    std::string url(const std::string& path) const;
    int port() const { return _port; }

    std::vector<RecordedRequest> requests() const;
    size_t requestCount() const;

  private:
    void handle(const std::string& method, const void* request, void* response);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    TestScheme _scheme;
    mutable std::mutex _mutex;
    std::map<std::string, TestReply> _replies;
    std::vector<RecordedRequest> _requests;
};

}  // namespace tarsel::test
