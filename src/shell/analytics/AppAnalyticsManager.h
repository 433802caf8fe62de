// The analytics events client: usage events collected in a bounded buffer and sent in batches, one at a
// time, by a one-second timer; a failed batch stays and is sent again with what came meanwhile. Start-up
// does not start it.
//
// Sizes are counted in characters (code points) of JSON text; the Content-Length header is in bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Timer.h"
#include "platform/io/Json.h"
#include "platform/net/HttpClient.h"
#include "shell/analytics/AppAnalyticsClient.h"
#include "shell/analytics/AppAnalyticsSetupArgs.h"

namespace tarsel {

class AppAnalyticsManager {
    struct Token;

  public:
    static inline bool AutomaticallySendQueuedEvents = true;
    static inline int32_t SendQueuedEventsInterval = 1000;
    static inline int32_t NewSessionInterval = 30;
    static constexpr int32_t BufferSize = 20000;
    static constexpr const char* EVENTS_PATH = "api/analytics";

    static AppAnalyticsManager& getInstance();
    explicit AppAnalyticsManager(Token);
    AppAnalyticsManager(const AppAnalyticsManager&) = delete;
    AppAnalyticsManager& operator=(const AppAnalyticsManager&) = delete;

    void init(const AppAnalyticsSetupArgs& args);
    void onActivateEvent();
    void loginEvent(const std::string& appGuid, const std::string& appUserGuid, bool isNewUser);
    double getSessionTime() const;
    void generateNewSessionInterval();
    void sessionStart();
    void sessionEnd();
    void delayedSessionEnd(double time);
    // Appends unless the buffer's JSON text would pass BufferSize characters; then the event is dropped.
    void appendEventToBuffer(const Json::Value& event);
    void appendEventToBufferInner(const Json::Value& event);
    void AutomaticSendQueuedEvents();
    void onAutomaticSendQueuedEvents();
    void sendQueuedEvents();
    void postEvents(const Json::Value& batch);

    // The session token: appGuid "=" appUserGuid "=" T "=" MD5(appGuid + T + apiKey).
    static std::string makeSessionToken(const std::string& appGuid, const std::string& appUserGuid,
                                        double time, const std::string& apiKey);

    const std::string& sessionToken() const { return _sessionToken; }
    const std::string& eventsUrl() const { return _eventsUrl; }
    const Json::Value& eventBuffer() const { return _eventBuffer; }
    const std::optional<Json::Value>& eventsPostBuffer() const { return _eventsPostBuffer; }
    bool eventsConnecting() const { return _eventsConnecting; }
    double lastSessionTick() const { return _lastSessionTick; }

    // Seams for tests and the app: the clock (ms since 1970) and the HTTP client.
    void setTimeSource(std::function<double()> now) { _now = std::move(now); }
    void setHttpClient(HttpClient* client) { _http = client; }
    // Back to the state before init: the timer and a batch in flight are dropped.
    void reset();

  private:
    bool _started = false;
    std::unique_ptr<Timer> _automaticQueueTimer;
    double _lastSessionTick = 0;
    double _pauseTime = 0;
    std::unique_ptr<AppAnalyticsClient> _client;
    HttpRequestHandle _request;
    std::string _eventsUrl;
    std::string _sessionToken;
    std::optional<Json::Value> _eventsPostBuffer;
    bool _eventsConnecting = false;
    AppAnalyticsSetupArgs _setupArgs;
    Json::Value _eventBuffer = Json::Value::array();
    std::function<double()> _now;
    HttpClient* _http = nullptr;
};

}  // namespace tarsel
