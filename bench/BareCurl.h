// The bare libcurl side of the network benchmarks: one easy handle with keep-alive, fetching files of a
// local server one after another, which is what our own client and the screens above it are measured
// against.
#pragma once

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchTarget.h"
#include "support/TestHttpServer.h"

namespace bench {

class BareCurl {
  public:
    BareCurl() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _easy = curl_easy_init();
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    }
    ~BareCurl() { curl_easy_cleanup(_easy); }
    BareCurl(const BareCurl&) = delete;
    BareCurl& operator=(const BareCurl&) = delete;

    // Replies are only counted into `bytes`, not kept.
    void countInto(size_t& bytes) {
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, count);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &bytes);
    }
    // Replies are appended to `body`.
    void keepInto(std::string& body) {
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, keep);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &body);
    }
    void setUrl(const std::string& url) { curl_easy_setopt(_easy, CURLOPT_URL, url.c_str()); }
    bool perform() { return curl_easy_perform(_easy) == CURLE_OK; }

  private:
    static size_t count(char*, size_t size, size_t n, void* user) {
        *static_cast<size_t*>(user) += size * n;
        return size * n;
    }
    static size_t keep(char* data, size_t size, size_t n, void* user) {
        static_cast<std::string*>(user)->append(data, size * n);
        return size * n;
    }

    CURL* _easy = nullptr;
};

// Each iteration fetches `paths` of `server` in turn and only counts the bytes, which must add up to
// `expectedBytes`.
inline void fetchInTurn(benchmark::State& state, const tarsel::test::TestHttpServer& server,
                        const std::vector<std::string>& paths, size_t expectedBytes, double& best) {
    BareCurl curl;
    size_t bytes = 0;
    curl.countInto(bytes);
    for (auto _ : state) {
        bytes = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const auto& path : paths) {
            curl.setUrl(server.url(path));
            if (!curl.perform()) skipWithError(state, "a request failed");
        }
        endIteration(state, best, start);
        if (bytes != expectedBytes) skipWithError(state, "short replies");
    }
}

// Each iteration fetches `paths` of `server` in turn and hands every reply, timed, to
// `onReply(index, performed, body)`, which reports its own failures.
template <class OnReply>
void fetchInTurnKeeping(benchmark::State& state, const tarsel::test::TestHttpServer& server,
                        const std::vector<std::string>& paths, double& best, OnReply onReply) {
    BareCurl curl;
    std::string body;
    curl.keepInto(body);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < paths.size(); ++i) {
            body.clear();
            curl.setUrl(server.url(paths[i]));
            onReply(i, curl.perform(), body);
        }
        endIteration(state, best, start);
    }
}

}  // namespace bench
