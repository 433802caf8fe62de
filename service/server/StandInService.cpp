/*
 * Answers the app's API, file and page requests with sample data, and lets tests steer and inspect
 * it through control routes. Ordinary routes are wrapped by handle, which draws the path's
 * scripted outcome, answers the general ones itself, leaves the others to the route, and logs the
 * request. Control routes go through controlAllowed instead, so they neither use up scripts nor
 * appear in the log. Impl's mutex guards the log and the counters, while FaultScript and
 * AccountStore lock themselves. start binds, writes the token file and starts the listening
 * thread; stop undoes this.
 */
#include "server/StandInService.h"

#include <fcntl.h>
#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/io/Json.h"
#include "server/StandInServer.h"
#include "shell/api/RequestWrapper.h"

namespace tarsel::service {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const char* const JSON_TYPE = "application/json; charset=utf-8";
const char* const HTML_TYPE = "text/html; charset=utf-8";

// Goes by the extension in lower case, so "A.JPG" is sent as image/jpeg. An extension not listed
// gives the general binary type.
std::string contentTypeOf(const fs::path& file) {
    auto ext = file.extension().string();
    for (auto& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".json") return JSON_TYPE;
    if (ext == ".xml") return "application/xml; charset=utf-8";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".png") return "image/png";
    if (ext == ".html") return HTML_TYPE;
    return "application/octet-stream";
}

std::string sha256Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr);
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0xF];
    }
    return out;
}

std::string page(const std::string& title) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head><body><h1>" + title +
           "</h1><p>A page of the Tarsel stand-in service.</p></body></html>\n";
}

// A request path below Files/ as a file inside `filesRoot`, or none when it would leave that folder.
std::optional<fs::path> resolveFile(const fs::path& filesRoot, const std::string& relative) {
    // A NUL is refused because file calls end the name there, so the name checked would differ
    // from the name opened.
    if (relative.empty() || relative.find('\0') != std::string::npos ||
        relative.find('\\') != std::string::npos)
        return std::nullopt;
    fs::path rel(relative);
    if (rel.is_absolute()) return std::nullopt;
    // Refused part by part, so a name that merely contains two dots, such as "a..b", still passes.
    for (const auto& part : rel) {
        if (part == "..") return std::nullopt;
    }
    std::error_code ec;
    auto base = fs::weakly_canonical(filesRoot, ec);
    if (ec) return std::nullopt;
    // Resolves symbolic links, so the comparison below sees where a link inside the folder really
    // leads.
    auto full = fs::weakly_canonical(base / rel, ec);
    if (ec) return std::nullopt;
    // Compares whole path parts, not characters: with the base /r/Files, the path /r/FilesOld/a
    // differs at the second part, though its text begins the same. The file is inside when the
    // base is used up completely.
    auto [end, ignored] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    (void)ignored;
    if (end != base.end()) return std::nullopt;
    // A folder or a missing file gives none, which the file route answers with 404.
    if (!fs::is_regular_file(full, ec)) return std::nullopt;
    return full;
}

// Two hex digits per byte, so 32 bytes give 64 characters. None when the random source fails,
// never a weaker value.
std::optional<std::string> randomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1)
        return std::nullopt;
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : raw) {
        out += digits[c >> 4];
        out += digits[c & 0xF];
    }
    return out;
}

// Written only for its owner: whoever reads it can change what the service answers.
bool writePrivateFile(const fs::path& file, const std::string& text) {
    std::error_code ec;
    // An existing file would keep its old permissions when opened. It is removed first, and O_EXCL
    // then makes sure that open creates a new one with mode 0600, or fails.
    fs::remove(file, ec);
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A partial write counts as a failure.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close comes first in the condition so that the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && ok;
}

// The request object as logged: one member after the other, the password blanked, nothing copied.
std::string shownRequest(const json& object) {
    std::string out = "{";
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Past the opening brace the text is longer than one character once a member has been
        // written, so the comma goes in front of each member but the first.
        if (out.size() > 1) out += ",";
        // {"email":"a","password":"b"} is shown as {"email":"a","password":"***"}. Just the top
        // level is looked at; a nested "password" would be shown as it is.
        out += tarsel::Json::stringify(json(it.key())) + ":" +
               (it.key() == "password" ? std::string("\"***\"") : tarsel::Json::stringify(it.value()));
    }
    return out + "}";
}

// Reads bytes unchanged. An empty file gives an empty string, and none means that the file could
// not be opened.
std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

struct StandInService::Impl {
    explicit Impl(ServiceOptions opts)
        : options(std::move(opts)),
          accounts(options.accountsPath.empty() ? (fs::path(options.root) / "accounts.json").string()
                                                : options.accountsPath,
                   options.passwordIterations),
          server(std::chrono::milliseconds(options.requestDeadlineMs)),
          controlToken(randomHex(32).value_or("")),
          pendingPolls(options.pendingPolls),
          started(std::chrono::steady_clock::now()) {}

    // Must stay the first member: members are initialised in the order they are declared, and the
    // ones below read options after the constructor's argument has been moved into it.
    ServiceOptions options;
    AccountStore accounts;
    StandInServer server;
    // Empty if the random source failed; start then returns false, and controlAllowed refuses
    // every control request.
    std::string controlToken;
    std::thread thread;
    // The port actually bound, which differs from options.port when that is 0.
    int port = 0;
    FaultScript faults;
    // Set by start, since the default name contains the bound port.
    fs::path controlTokenFile;

    // Guards log, bodyCounts, polls and pendingPolls. Take it for short stretches, as every logged
    // request needs it.
    mutable std::mutex mutex;
    std::vector<LoggedRequest> log;
    // How often each body has come to each path, keyed by the path and the body's SHA-256, so
    // whole bodies are not kept.
    std::map<std::string, int> bodyCounts;
    // How often each item ID has been asked about; process compares it with pendingPolls.
    std::map<std::string, int> polls;
    int pendingPolls;
    std::chrono::steady_clock::time_point started;

    using Route = std::function<void(const httplib::Request&, httplib::Response&, const std::string& outcome,
                                     LoggedRequest& entry)>;

    // Milliseconds since the service object was built, not since start. The steady clock keeps log
    // times in order when the system time is changed.
    double elapsedMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    }

    // Prints before taking the lock, so slow console output does not block other requests.
    void record(LoggedRequest entry) {
        if (options.verbose) {
            std::cout << "tarsel-service - " << entry.method << " " << entry.path << " " << entry.status
                      << (entry.outcome == "ok" ? "" : " (" + entry.outcome + ")")
                      << (entry.sameBodyCount > 1
                              ? " same body " + std::to_string(entry.sameBodyCount) + " times"
                              : "")
                      << std::endl;
        }
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back(std::move(entry));
    }

    // Runs the scripted outcome of the path first; the route answers only "ok" and its own variants.
    httplib::Server::Handler handle(Route route) {
        return [this, route](const httplib::Request& req, httplib::Response& res) {
            LoggedRequest entry;
            entry.timeMs = elapsedMs();
            entry.method = req.method;
            entry.path = req.path;
            // Drawn once per request, by exact path: a script for "/appapi/api/login" does not
            // touch "/api/login".
            entry.outcome = faults.next(req.path);
            // After the sleep a delay outcome runs on into route, which matches none of its
            // variants and so sends the normal reply. The sleep holds this worker alone, and no
            // lock.
            if (auto ms = FaultScript::delayOf(entry.outcome)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(*ms));
            }
            // A reference into entry, so it must not be used after entry has been moved into
            // record.
            const auto& o = entry.outcome;
            if (o == "404" || o == "500" || o == "503") {
                res.status = std::stoi(o);
            } else if (o == "reset") {
                // Promises a body and sends none: the client sees the connection end mid-reply.
                res.set_content_provider(
                    1024, "application/octet-stream",
                    [](size_t, size_t, httplib::DataSink&) { return false; }, nullptr);
                res.status = 200;
                // Logged as 0, although the reply's head says 200, because no complete reply
                // reaches the client.
                entry.status = 0;
                record(std::move(entry));
                return;
            } else if (o == "empty") {
                res.status = 200;
                res.set_content("", "application/octet-stream");
            } else if (o == "html") {
                res.status = 200;
                res.set_content(page("Error"), HTML_TYPE);
            } else {
                route(req, res, o, entry);
            }
            // -1 is cpp-httplib's mark for a status not set. It is filled in here so that the log
            // shows what the client gets.
            if (res.status == -1) res.status = 200;
            entry.status = res.status;
            record(std::move(entry));
        };
    }

    // The decoded request object of an API body, or none (the route then answers 400).
    std::optional<json> readWrapped(const httplib::Request& req, LoggedRequest& entry) {
        {
            // Counted before decoding, so repeats of an undecodable body show up too. The same
            // body sent twice to one path gives 1 and then 2; sent to another path it starts at 1
            // again. The block ends the lock before the decoding work.
            std::lock_guard<std::mutex> lock(mutex);
            entry.sameBodyCount = ++bodyCounts[req.path + "\n" + sha256Hex(req.body)];
        }
        auto text = RequestWrapper::unwrap(req.body);
        if (!text) return std::nullopt;
        auto object = tarsel::Json::parse(*text);
        if (!object || !object->is_object()) return std::nullopt;
        // Filled in after the body has proved to be an object, so a refused request is logged
        // without its content.
        entry.request = shownRequest(*object);
        return object;
    }

    // A missing member and one that is not a string both give "". The account store never holds an
    // empty e-mail and refuses to add one, so such requests end as ordinary refusals.
    static std::string textMember(const json& object, const char* name) {
        auto it = object.find(name);
        return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    static void badRequest(httplib::Response& res) {
        res.status = 400;
        res.set_content("{\"error\":\"bad request\"}", JSON_TYPE);
    }

    // Reply variants shared by the API routes; true when one was sent.
    static bool replyVariant(const std::string& outcome, httplib::Response& res) {
        // These replies carry status 200 on purpose: the client has to notice the fault in the
        // body, not in the status.
        if (outcome == "data-empty") {
            res.set_content(RequestWrapper::replyShapeA(""), JSON_TYPE);
        } else if (outcome == "data-empty-object") {
            res.set_content(RequestWrapper::replyShapeA("{}"), JSON_TYPE);
        } else if (outcome == "non-json") {
            res.set_content("Service temporarily unavailable", "text/plain");
        } else {
            return false;
        }
        res.status = 200;
        return true;
    }

    // The body is decoded before the variants are considered, so a malformed request gets 400 even
    // when a variant is scripted. A wrong password, an unknown address and a pending account all
    // get the same "null" reply with status 200.
    void login(const httplib::Request& req, httplib::Response& res, const std::string& outcome,
               LoggedRequest& entry) {
        auto object = readWrapped(req, entry);
        if (!object) return badRequest(res);
        if (replyVariant(outcome, res)) return;
        bool ok = accounts.verify(textMember(*object, "email"), textMember(*object, "password"));
        auto reply = ok ? json{{"CompanyProfileGuid", options.companyProfileGuid}}.dump() : "null";
        res.set_content(RequestWrapper::replyShapeA(reply), JSON_TYPE);
    }

    void registerAccount(const httplib::Request& req, httplib::Response& res, const std::string& outcome,
                         LoggedRequest& entry) {
        auto object = readWrapped(req, entry);
        if (!object) return badRequest(res);
        if (replyVariant(outcome, res)) return;
        // add's default state is Pending, so a log-in with the new account is refused until the
        // account is confirmed.
        auto result = accounts.add(textMember(*object, "email"), textMember(*object, "password"));
        // An address that has an account is answered as accepted too (and nothing is added), or the reply
        // would tell whoever asks which addresses have accounts.
        const bool accepted =
            result == AccountStore::AddResult::Added || result == AccountStore::AddResult::Exists;
        res.set_content(RequestWrapper::replyShapeA(accepted ? "{}" : "null"), JSON_TYPE);
    }

    // Reports for each requested item whether its processing is done, judged by how often it has
    // been asked about. The scripted replies come first and return early, so they do not advance
    // any item's count.
    void process(const httplib::Request& req, httplib::Response& res, const std::string& outcome,
                 LoggedRequest& entry) {
        auto object = readWrapped(req, entry);
        if (!object) return badRequest(res);
        if (outcome == "data-bad-base64") {
            return res.set_content(RequestWrapper::replyShapeA("%%% not base64 %%%"), JSON_TYPE);
        }
        if (outcome == "inner-null") return res.set_content(RequestWrapper::replyShapeB("null"), JSON_TYPE);
        if (outcome == "inner-no-items") return res.set_content(RequestWrapper::replyShapeB("{}"), JSON_TYPE);
        if (outcome == "items-empty") {
            return res.set_content(RequestWrapper::replyShapeB("{\"Items\":[]}"), JSON_TYPE);
        }
        if (replyVariant(outcome, res)) return;
        // Without an "itemIDs" array the reply holds an empty "Items" list, not an error.
        json items = json::array();
        auto ids = object->find("itemIDs");
        if (ids != object->end() && ids->is_array()) {
            std::lock_guard<std::mutex> lock(mutex);
            for (const auto& id : *ids) {
                if (!id.is_string()) continue;
                // With pendingPolls 2 the first and second request for an item give false and the
                // third gives true; with 0 the first is already done. An ID that appears twice in
                // one request counts twice.
                bool done = ++polls[id.get<std::string>()] > pendingPolls;
                json row = {{"ItemID", id}};
                // The variant leaves the member out altogether, which a client has to tell apart
                // from false.
                if (outcome != "rows-without-pages-completed") row["PagesCompleted"] = done;
                row["AllCompleted"] = done;
                items.push_back(row);
            }
        }
        res.set_content(RequestWrapper::replyShapeB(json{{"Items", items}}.dump()), JSON_TYPE);
    }

    // Takes plain JSON, not the wrapped form of the other API routes, so readWrapped is not used
    // and the log entry gets neither a body count nor the request's content.
    void analytics(const httplib::Request& req, httplib::Response& res, const std::string&, LoggedRequest&) {
        auto batch = tarsel::Json::parse(req.body);
        if (!batch || !batch->is_object()) return badRequest(res);
        res.set_content("{}", JSON_TYPE);
    }

    void file(const httplib::Request& req, httplib::Response& res, const std::string& outcome,
              LoggedRequest&) {
        std::string relative = req.matches[1].str();
        if (auto variant = FaultScript::variantOf(outcome)) {
            // "a/b/c.xml" with "variant:d.xml" becomes "a/b/d.xml", and a file directly below
            // Files/ is replaced by name alone. The swap comes before resolveFile so that the new
            // path passes the same checks.
            auto slash = relative.rfind('/');
            relative = (slash == std::string::npos ? "" : relative.substr(0, slash + 1)) + *variant;
        }
        auto path = resolveFile(fs::path(options.root) / "Files", relative);
        auto body = path ? readFile(*path) : std::nullopt;
        if (!body) {
            res.status = 404;
            return;
        }
        // Rounds down: 1001 bytes become 500. The length header matches the shorter body, so the
        // client gets a complete reply holding a broken file.
        if (outcome == "truncated-image") body->resize(body->size() / 2);
        // Variants of a wrapped document: absent ("data" empty or missing), not JSON, broken XML inside.
        if (outcome == "data-empty") *body = RequestWrapper::replyShapeA("");
        if (outcome == "data-empty-object") *body = "{}";
        if (outcome == "non-json") *body = "not json";
        if (outcome == "bad-xml") *body = RequestWrapper::replyShapeB("<ITEMROOT itemID=\"x\"");
        res.status = 200;
        // The type still comes from the file's extension, even when the body was replaced above.
        res.set_content(*body, contentTypeOf(*path).c_str());
    }

    // The token in constant time, and for a POST a JSON body: a form posted by a web page can carry
    // neither. False when the request was answered with the refusal.
    bool controlAllowed(const httplib::Request& req, httplib::Response& res) const {
        const std::string given = req.get_header_value("Authorization");
        const std::string expected = "Bearer " + controlToken;
        // CRYPTO_memcmp needs two buffers of the same length, so the sizes are compared first. The
        // time taken can thus tell the length, but not how many characters were right.
        const bool tokenOk = !controlToken.empty() && given.size() == expected.size() &&
                             CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
        if (!tokenOk) {
            res.status = 403;
            res.set_content("{\"error\":\"control token required\"}", JSON_TYPE);
            return false;
        }
        if (req.method == "POST") {
            std::string type = req.get_header_value("Content-Type");
            // "Application/JSON ; charset=utf-8" is cut at the semicolon, loses the blank at its
            // end and is put in lower case, which leaves "application/json". For a blank value
            // find_last_not_of gives npos, and adding 1 makes it 0, so all of it is erased.
            type = type.substr(0, type.find(';'));
            type.erase(type.find_last_not_of(" \t") + 1);
            for (auto& c : type)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (type != "application/json") {
                res.status = 415;
                res.set_content("{\"error\":\"application/json only\"}", JSON_TYPE);
                return false;
            }
        }
        return true;
    }

    // Puts the token check in front of a route, so new control routes should be registered through
    // here. Any method other than "GET" is registered as POST.
    void controlRoute(const char* method, const std::string& path, httplib::Server::Handler route) {
        auto guarded = [this, route](const httplib::Request& req, httplib::Response& res) {
            if (controlAllowed(req, res)) route(req, res);
        };
        if (std::string(method) == "GET") {
            server.Get(path, guarded);
        } else {
            server.Post(path, guarded);
        }
    }

    void control() {
        controlRoute("POST", "/__control/script",
                     [this](const httplib::Request& req, httplib::Response& res) {
                         auto body = tarsel::Json::parse(req.body);
                         const auto* path = body ? tarsel::Json::get(*body, "path") : nullptr;
                         const auto* list = body ? tarsel::Json::get(*body, "outcomes") : nullptr;
                         if (!path || !path->is_string() || !list || !list->is_array())
                             return badRequest(res);
                         // Collected and checked in full before set, so one unknown word leaves
                         // the path's present script as it was. An empty list takes the script
                         // away.
                         std::vector<std::string> outcomes;
                         for (const auto& o : *list) {
                             if (!o.is_string() || !FaultScript::isKnown(o.get<std::string>()))
                                 return badRequest(res);
                             outcomes.push_back(o.get<std::string>());
                         }
                         faults.set(path->get<std::string>(), std::move(outcomes));
                         res.set_content("{}", JSON_TYPE);
                     });
        controlRoute("POST", "/__control/processing",
                     [this](const httplib::Request& req, httplib::Response& res) {
                         auto body = tarsel::Json::parse(req.body);
                         const auto* wanted = body ? tarsel::Json::get(*body, "pendingPolls") : nullptr;
                         if (!wanted || !wanted->is_number_integer()) return badRequest(res);
                         std::lock_guard<std::mutex> lock(mutex);
                         pendingPolls = wanted->get<int>();
                         // Counts start again with the new limit; otherwise items asked about
                         // earlier could be done at once.
                         this->polls.clear();
                         res.set_content("{}", JSON_TYPE);
                     });
        controlRoute("POST", "/__control/reset", [this](const httplib::Request&, httplib::Response& res) {
            // Called before the lock below, since faults has a mutex of its own and the two need
            // not be held together. pendingPolls and the accounts are left as they are.
            faults.clear();
            std::lock_guard<std::mutex> lock(mutex);
            log.clear();
            bodyCounts.clear();
            polls.clear();
            res.set_content("{}", JSON_TYPE);
        });
        controlRoute("GET", "/__control/log", [this](const httplib::Request&, httplib::Response& res) {
            json list = json::array();
            // Held until the list is complete, because worker threads may append to log meanwhile.
            std::lock_guard<std::mutex> lock(mutex);
            for (const auto& e : log) {
                list.push_back({{"timeMs", e.timeMs},
                                {"method", e.method},
                                {"path", e.path},
                                {"status", e.status},
                                {"outcome", e.outcome},
                                {"request", e.request},
                                {"sameBodyCount", e.sameBodyCount}});
            }
            // Paths are what clients sent, not always UTF-8.
            res.set_content(tarsel::Json::stringify(list, 2), JSON_TYPE);
        });
    }

    void routes() {
        using namespace std::placeholders;
        // The group captures the path below /Files/, which file reads as req.matches[1].
        server.Get(R"(/Files/(.+))", handle(std::bind(&Impl::file, this, _1, _2, _3, _4)));
        // Each API also answers without its prefix: the API paths differ, so bases that all point at the
        // port's root work too.
        for (std::string prefix : {"/appapi", "/preview", "/analytics", ""}) {
            // Each prefix skips the routes of the others: "/appapi" gets login and register,
            // "/preview" gets process, "/analytics" gets analytics, and the empty prefix gets them
            // all.
            if (prefix != "/preview" && prefix != "/analytics") {
                server.Post(prefix + "/api/login", handle(std::bind(&Impl::login, this, _1, _2, _3, _4)));
                server.Post(prefix + "/api/register",
                            handle(std::bind(&Impl::registerAccount, this, _1, _2, _3, _4)));
            }
            if (prefix != "/appapi" && prefix != "/analytics") {
                server.Post(prefix + "/api/process", handle(std::bind(&Impl::process, this, _1, _2, _3, _4)));
            }
            if (prefix != "/appapi" && prefix != "/preview") {
                server.Post(prefix + "/api/analytics",
                            handle(std::bind(&Impl::analytics, this, _1, _2, _3, _4)));
            }
        }
        for (const char* p : {"/site", "/site.html", "/link.html", "/x"}) {
            // The title is the path without its slash, so "/site.html" shows "site.html".
            server.Get(p,
                       handle([](const httplib::Request& req, httplib::Response& res, const std::string&,
                                 LoggedRequest&) { res.set_content(page(req.path.substr(1)), HTML_TYPE); }));
        }
        control();
    }
};

// Routes are registered here and not in start, so answer() works on a service that never listens.
// They hold a pointer to Impl, which stays valid because Impl lives on the heap for as long as the
// service does.
StandInService::StandInService(ServiceOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {
    _impl->server.set_tcp_nodelay(true);
    _impl->routes();
}

// Destroying a std::thread that has not been joined ends the program, so the listener must be
// stopped first.
StandInService::~StandInService() {
    stop();
}

// Does nothing and returns true when already running. The order matters: the port must be bound
// before the token file can be named, and the file is written before the listener accepts anyone,
// so a client that gets an answer can already find the token.
bool StandInService::start() {
    if (running()) return true;
    auto& s = _impl->server;
    // Port 0 lets the system pick a free one, so several services can run side by side.
    if (_impl->options.port == 0) {
        _impl->port = s.bind_to_any_port("127.0.0.1");
        if (_impl->port <= 0) return false;
    } else {
        if (!s.bind_to_port("127.0.0.1", _impl->options.port)) return false;
        _impl->port = _impl->options.port;
    }
    s.widenBacklog();
    if (_impl->controlToken.empty()) return false;
    _impl->controlTokenFile = _impl->options.controlTokenFile;
    if (_impl->controlTokenFile.empty()) {
        auto root = fs::absolute(_impl->options.root).lexically_normal();
        // A root given as "service-root/" has an empty last part, so one step up gives
        // "service-root". With port 8765 the file becomes "service-root.8765.token" beside the
        // root, outside the folder that is served. The port in the name keeps services that share
        // a root from overwriting each other's file.
        if (root.filename().empty()) root = root.parent_path();
        _impl->controlTokenFile =
            root.parent_path() / (root.filename().string() + "." + std::to_string(_impl->port) + ".token");
    }
    // A failure here is reported but does not stop the start: the token still works and can be had
    // from controlToken().
    if (!writePrivateFile(_impl->controlTokenFile, _impl->controlToken + "\n")) {
        std::cerr << "tarsel-service - cannot write the control token to " << _impl->controlTokenFile.string()
                  << "\n";
    }
    _impl->thread = std::thread([this] { _impl->server.listen_after_bind(); });
    // A stop before the listener runs would be lost, so wait for it.
    while (!s.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// May be called repeatedly; after the join the thread is no longer joinable and later calls return
// at once. Stopping the server makes listen_after_bind return, which lets the join finish, and the
// token file goes last, when no one can use it any more.
void StandInService::stop() {
    if (!_impl->thread.joinable()) return;
    _impl->server.stop();
    _impl->thread.join();
    std::error_code ec;
    fs::remove(_impl->controlTokenFile, ec);
}

// Tells whether start has been carried through and stop not yet called; it does not ask the
// listener itself.
bool StandInService::running() const {
    return _impl->thread.joinable();
}
// After a start with port 0, this is how the caller learns which port was chosen.
int StandInService::port() const {
    return _impl->port;
}
std::string StandInService::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_impl->port) + "/";
}
// May be used while the service runs, as FaultScript locks itself.
FaultScript& StandInService::faults() {
    return _impl->faults;
}
AccountStore& StandInService::accounts() {
    return _impl->accounts;
}

// Keeps the counts made so far, unlike the /__control/processing route; call resetProcessing as
// well to make items start over.
void StandInService::setPendingPolls(int polls) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->pendingPolls = polls;
}

void StandInService::resetProcessing() {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->polls.clear();
}

// Returns a copy made under the lock, so the caller can go through it while requests keep
// arriving.
std::vector<LoggedRequest> StandInService::requestLog() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->log;
}

// Empty until start has chosen the file.
std::string StandInService::controlTokenFile() const {
    return _impl->controlTokenFile.string();
}

std::string StandInService::controlToken() const {
    return _impl->controlToken;
}

// The request passes through the same routes as one from the network, so it uses up scripted
// outcomes and is logged too.
std::string StandInService::answer(const std::string& rawRequest) {
    return _impl->server.answer(rawRequest);
}

// Clears the entries alone; the counts of repeated bodies go on, so sameBodyCount does not start
// at 1 again.
void StandInService::clearRequestLog() {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->log.clear();
}

}  // namespace tarsel::service
