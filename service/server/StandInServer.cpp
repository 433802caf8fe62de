/*
 * Runs each connection through a loop that gives every request a fresh deadline and byte budget
 * before cpp-httplib parses and routes it. The loop in process_and_close_socket reads through a
 * ConnectionStream; answer sends a request held in memory down the same path through a
 * MemoryStream. checkBody runs inside process_request, before the body is read, and refuses bodies
 * without an acceptable length. It tells the loop to close through the thread-local
 * closeAfterReply, which works because the handler runs on the thread that runs the loop.
 */
#include "server/StandInServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace tarsel::service {

namespace {

using Clock = std::chrono::steady_clock;

const char* const JSON_TYPE = "application/json; charset=utf-8";
// 1048576 + 65536 = 1114112 bytes for head and body together.
constexpr size_t REQUEST_BUDGET = StandInServer::MAX_BODY_BYTES + StandInServer::MAX_HEAD_BYTES;
// How often a waiting worker looks whether the server stops.
constexpr int POLL_STEP_MS = 50;
// Counted anew for each write, so a long reply may take longer in all, as long as the client keeps
// reading.
constexpr auto WRITE_TIMEOUT = std::chrono::seconds(5);

// Set by the body check when the connection must not be read any further.
thread_local bool closeAfterReply = false;

// Reads a budget of bytes per request, buffered (the request reader takes one byte at a time).
class BudgetedReader {
  public:
    // Resets the count but keeps the buffer: bytes of a following request may have arrived with
    // the last one and must not be lost.
    void beginRequest() { _consumed = 0; }
    bool buffered() const { return _pos < _buffer.size(); }

    // -1 once the request has used its budget.
    template <class Fill>
    ssize_t read(char* ptr, size_t size, Fill fill) {
        if (_consumed >= REQUEST_BUDGET) return -1;
        if (!buffered()) {
            _buffer.clear();
            _pos = 0;
            // fill puts new bytes in the buffer and returns their number, 0 at the end of the
            // input or -1 on failure. The last two are passed on unchanged.
            ssize_t n = fill(_buffer);
            if (n <= 0) return n;
        }
        // May give fewer bytes than asked: with 10 wanted and 4 left in the buffer it copies 4,
        // and the caller reads again.
        size_t n = std::min({size, _buffer.size() - _pos, REQUEST_BUDGET - _consumed});
        std::memcpy(ptr, _buffer.data() + _pos, n);
        _pos += n;
        _consumed += n;
        return static_cast<ssize_t>(n);
    }

  private:
    std::string _buffer;
    size_t _pos = 0;
    size_t _consumed = 0;
};

// The socket as cpp-httplib reads and writes it. It does not own the socket, which
// process_and_close_socket closes. _listener refers to the server's own listening socket, and its
// turning invalid is the sign that the server stops.
class ConnectionStream : public httplib::Stream {
  public:
    ConnectionStream(int sock, const std::atomic<socket_t>& listener) : _sock(sock), _listener(listener) {}

    void beginRequest(Clock::time_point deadline) {
        _deadline = deadline;
        _reader.beginRequest();
    }

    // Waits for the next request's first byte; false at the deadline, at the end of the connection or
    // when the server stops.
    bool waitForRequest() const { return _reader.buffered() || waitFor(POLLIN, _deadline); }

    bool is_readable() const override { return _reader.buffered() || waitFor(POLLIN, _deadline); }
    bool is_writable() const override { return waitFor(POLLOUT, Clock::now() + WRITE_TIMEOUT); }

    ssize_t read(char* ptr, size_t size) override {
        return _reader.read(ptr, size, [this](std::string& buffer) -> ssize_t {
            // The deadline is tested when the buffer has run dry, so bytes already received are
            // still handed out.
            if (!waitFor(POLLIN, _deadline)) return -1;
            buffer.resize(4096);
            ssize_t n;
            do {
                n = ::recv(_sock, buffer.data(), buffer.size(), 0);
            } while (n < 0 && errno == EINTR);
            // Cut to what arrived; otherwise buffered() would count the unused rest as input.
            buffer.resize(n > 0 ? static_cast<size_t>(n) : 0);
            return n;
        });
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do {
            // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
            // SIGPIPE, which by default ends the process.
            n = ::send(_sock, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        address(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        address(::getsockname, ip, port);
    }
    socket_t socket() const override { return _sock; }

  private:
    // Polls in steps of at most POLL_STEP_MS so that a stopping server is noticed in between: with
    // 120 ms left it waits 50, 50 and about 20. An interrupted poll goes round again with the time
    // recomputed.
    bool waitFor(short events, Clock::time_point until) const {
        for (;;) {
            if (_listener == INVALID_SOCKET) return false;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{_sock, events, 0};
            int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, POLL_STEP_MS)));
            // A hang-up or error counts as ready, so that the recv or send that follows reports
            // it.
            if (r > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
            if (r < 0 && errno != EINTR) return false;
        }
    }

    // Query is getpeername or getsockname, which take the same arguments. On failure the address
    // stays empty and the port 0.
    template <class Query>
    void address(Query query, std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t len = sizeof(addr);
        ip.clear();
        port = 0;
        if (query(_sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (addr.ss_family == AF_INET) {
            auto* in = reinterpret_cast<sockaddr_in*>(&addr);
            inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
            port = ntohs(in->sin_port);
        } else if (addr.ss_family == AF_INET6) {
            auto* in6 = reinterpret_cast<sockaddr_in6*>(&addr);
            inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text));
            port = ntohs(in6->sin6_port);
        }
        ip = text;
    }

    int _sock;
    const std::atomic<socket_t>& _listener;
    Clock::time_point _deadline;
    BudgetedReader _reader;
};

// One request held in memory, its reply written back to memory.
class MemoryStream : public httplib::Stream {
  public:
    // Keeps a reference, so the request text must outlive the stream.
    explicit MemoryStream(const std::string& input) : _input(input) {}

    bool is_readable() const override { return _offset < _input.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        return _reader.read(ptr, size, [this](std::string& buffer) -> ssize_t {
            // At the end of the input _offset equals the size, substr gives an empty string, and
            // the resulting 0 reads as the end of the connection.
            buffer = _input.substr(_offset, 4096);
            _offset += buffer.size();
            return static_cast<ssize_t>(buffer.size());
        });
    }
    ssize_t write(const char* ptr, size_t size) override {
        output.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string output;

  private:
    const std::string& _input;
    size_t _offset = 0;
    BudgetedReader _reader;
};

bool hasBody(const std::string& method) {
    // The methods whose body cpp-httplib reads.
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" || method == "PRI";
}

}  // namespace

StandInServer::StandInServer(std::chrono::milliseconds requestDeadline) : _requestDeadline(requestDeadline) {
    // A worker stays with one connection until it ends, so WORKERS also limits how many
    // connections are served at once. The server takes ownership of the pool.
    new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) { return checkBody(req, res); });
}

// Unhandled lets cpp-httplib go on to read the body and find the route; Handled sends the refusal
// set here and skips both.
httplib::Server::HandlerResponse StandInServer::checkBody(const httplib::Request& req,
                                                          httplib::Response& res) {
    if (!hasBody(req.method)) return HandlerResponse::Unhandled;
    // Without a length the body would be read to the end of the connection; chunks have no bound up front.
    int status = 0;
    if (req.has_header("Transfer-Encoding") || !req.has_header("Content-Length")) {
        status = 411;
    } else {
        const std::string length = req.get_header_value("Content-Length");
        // Nineteen digits at most keep the value below 2^64, so stoull cannot throw. It also takes
        // no sign or blank, which stoull alone would accept.
        const bool digits =
            !length.empty() && length.size() <= 19 &&
            std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) {
            status = 400;
        } else if (std::stoull(length) > MAX_BODY_BYTES) {
            status = 413;
        }
    }
    if (status == 0) return HandlerResponse::Unhandled;
    res.status = status;
    res.set_header("Connection", "close");
    res.set_content(status == 413 ? "{\"error\":\"request too large\"}" : "{\"error\":\"bad request\"}",
                    JSON_TYPE);
    // The refused body may still be on its way. If the connection stayed open, its bytes would be
    // parsed as the next request.
    closeAfterReply = true;
    return HandlerResponse::Handled;
}

// Calling listen again on a listening socket changes its queue length. Before binding there is no
// socket and nothing happens.
void StandInServer::widenBacklog() {
    const socket_t sock = svr_sock_;
    if (sock != INVALID_SOCKET) ::listen(sock, SOMAXCONN);
}

// Works without a bound port and on the caller's thread. The byte budget applies, but no deadline,
// since memory never makes it wait.
std::string StandInServer::answer(const std::string& request) {
    MemoryStream stream(request);
    bool connectionClosed = false;
    closeAfterReply = false;
    process_request(stream, /*close_connection=*/true, connectionClosed, nullptr);
    return std::move(stream.output);
}

bool StandInServer::process_and_close_socket(socket_t sock) {
    ConnectionStream stream(sock, svr_sock_);
    for (size_t count = keep_alive_max_count_; count > 0; --count) {
        // The deadline covers the idle wait as well as the reading, so a silent connection ends
        // after one _requestDeadline.
        stream.beginRequest(Clock::now() + _requestDeadline);
        if (!stream.waitForRequest()) break;
        bool connectionClosed = false;
        // Workers are reused, so a value left by an earlier request on this thread would close the
        // wrong connection.
        closeAfterReply = false;
        // On the last permitted request count is 1, which tells cpp-httplib to announce the close
        // in its reply.
        if (!process_request(stream, count == 1, connectionClosed, nullptr)) break;
        if (connectionClosed || closeAfterReply) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
}

}  // namespace tarsel::service
