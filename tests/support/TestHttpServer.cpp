/*
 * Serves scripted replies from a background thread and records what clients sent. The constructor
 * binds, starts the thread and returns once the server runs; requests then arrive in handle on
 * httplib's own threads, which notes the request, looks up the reply by path and plays it out. The
 * scripts and the recorded requests are shared between those threads and the test, so both are
 * reached only under _mutex.
 */
#include "support/TestHttpServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <stdexcept>

namespace tarsel::test {

// Names are compared with case, as std::string orders them. An absent header and one with an empty
// value both give an empty string.
std::string RecordedRequest::header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

namespace {

// Makes a fresh P-256 key and a certificate in memory, so no key files are needed.
std::unique_ptr<httplib::Server> selfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("TestHttpServer: cannot make a key");
    // X.509 versions count from zero: 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour before now to an hour after, in seconds, so a small clock difference does
    // not matter.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equal to subject, signed with its own key: this makes it self-signed.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    // The server's SSL context holds its own references to both, so ours are released here.
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}

}  // namespace

TestHttpServer::TestHttpServer(TestScheme scheme)
    : _server(scheme == TestScheme::Http ? std::make_unique<httplib::Server>() : selfSignedServer()),
      _scheme(scheme) {
    // Without it every kept-alive request waits about 40 ms for a delayed ACK.
    _server->set_tcp_nodelay(true);
    // In seconds: an idle kept-alive connection is given up after one. The large count below keeps
    // the server from closing a busy connection because of its number of requests.
    _server->set_keep_alive_timeout(1);
    _server->set_keep_alive_max_count(1000000);
    auto handler = [this](const char* method) {
        return [this, method](const httplib::Request& req, httplib::Response& res) {
            handle(method, &req, &res);
        };
    };
    _server->Get(".*", handler("GET"));
    _server->Post(".*", handler("POST"));
    // Binding comes before the thread starts, so the port is known and a failure can be thrown to
    // the caller.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("TestHttpServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Waits until the server is listening, so that a stop from the destructor cannot come too
    // early and leave join waiting.
    while (!_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
    // stop makes listen_after_bind return, which lets the join finish; the handlers use this
    // object, so the thread must end before the members go.
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

void TestHttpServer::reply(const std::string& path, TestReply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    // A second script for the same path replaces the first, also while the server runs.
    _replies[path] = std::move(reply);
}

std::string TestHttpServer::url(const std::string& path) const {
    return std::string(_scheme == TestScheme::Http ? "http" : "https") +
           "://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<RecordedRequest> TestHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // Returns a copy, so the test can walk it while further requests are being added.
    return _requests;
}

size_t TestHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests.size();
}

// The pointers are untyped because the header only forward-declares httplib's Server.
void TestHttpServer::handle(const std::string& method, const void* request, void* response) {
    const auto& req = *static_cast<const httplib::Request*>(request);
    auto& res = *static_cast<httplib::Response*>(response);

    TestReply reply;
    bool scripted = false;
    {
        // The lock covers recording and lookup only. The reply is copied out, so a long delay
        // holds up neither other requests nor the test's calls. Recording comes before answering:
        // a client that has its answer finds the request in requests().
        std::lock_guard<std::mutex> lock(_mutex);
        RecordedRequest rec;
        rec.method = method;
        rec.path = req.path;
        // Rebuilt from the parsed parameters, which are sorted by name: b=2&a=1 is recorded as
        // a=1&b=2.
        for (const auto& [k, v] : req.params)
            rec.query += (rec.query.empty() ? "" : "&") + k + "=" + v;
        for (const auto& [k, v] : req.headers)
            rec.headers.emplace(k, v);
        rec.body = req.body;
        _requests.push_back(std::move(rec));
        auto it = _replies.find(req.path);
        if (it != _replies.end()) {
            reply = it->second;
            scripted = true;
        }
    }
    if (!scripted) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers)
        res.set_header(k, v);
    if (reply.drop) {
        // An empty body still announces 1024 bytes, so that something is missing when the provider
        // returns false and the transfer breaks off.
        const size_t length = reply.body.empty() ? 1024 : reply.body.size();
        res.set_content_provider(length, reply.contentType,
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (reply.chunkSize > 0) {
        // The provider runs after this method has returned, so it shares ownership of the body
        // instead of referring to the local reply.
        auto body = std::make_shared<std::string>(reply.body);
        const size_t chunk = reply.chunkSize;
        res.set_chunked_content_provider(reply.contentType,
                                         [body, chunk](size_t offset, httplib::DataSink& sink) {
                                             if (offset >= body->size()) {
                                                 sink.done();
                                                 return true;
                                             }
                                             // A body of 10 bytes with chunk 4 goes out as 4, 4
                                             // and 2; the call at offset 10 then ends the stream.
                                             const size_t n = std::min(chunk, body->size() - offset);
                                             return sink.write(body->data() + offset, n);
                                         });
    } else {
        res.set_content(reply.body, reply.contentType);
    }
}

}  // namespace tarsel::test
