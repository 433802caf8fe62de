/*
 * Collects analytics events in a JSON array and posts them in batches on a timer. Events wait in
 * _eventBuffer; a send moves them to _eventsPostBuffer, which holds the batch until a post
 * succeeds, so a failed batch goes out again with a later send. _eventsConnecting keeps a second
 * post from starting while one is under way. init builds the token, client and empty queue before
 * it records the first login, and reset returns to the stopped state.
 */
#include "shell/analytics/AppAnalyticsManager.h"

#include <cmath>
#include <ctime>

#include "base/utils/platform/StageReference.h"
#include "platform/core/Trace.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Stage.h"
#include "platform/io/Digest.h"
#include "shell/analytics/AppAnalyticsHelper.h"
#include "shell/analytics/AppStatsLoginVO.h"

namespace tarsel {

// Defined only in this source, so code elsewhere sees an incomplete type and cannot make one to
// pass to the constructor.
struct AppAnalyticsManager::Token {};

namespace {

// Whole milliseconds without an exponent. The floor keeps "%.0f" from rounding up: 1999.7 gives
// "1999", not "2000".
std::string decimal(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::floor(ms));
    return text;
}

// Formats in the device's time zone, dropping the fraction of a second. strftime returns 0 if the
// text does not fit, which gives an empty string.
std::string longLocalDate(double ms) {
    auto seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[96];
    size_t n = std::strftime(text, sizeof text, "%A, %B %e, %Y %H:%M:%S", &local);
    return std::string(text, n);
}

}  // namespace

AppAnalyticsManager& AppAnalyticsManager::getInstance() {
    static AppAnalyticsManager instance{Token{}};
    return instance;
}

AppAnalyticsManager::AppAnalyticsManager(Token) {}

// For the ids "a" and "b" and time 1999.7 the token is "a=b=1999=" followed by the MD5 hex of
// "a1999" joined with the key. The hash and the visible part share one time text, so they cannot
// disagree.
std::string AppAnalyticsManager::makeSessionToken(const std::string& appGuid, const std::string& appUserGuid,
                                                  double time, const std::string& apiKey) {
    std::string t = decimal(time);
    return appGuid + "=" + appUserGuid + "=" + t + "=" + Digest::md5Hex(appGuid + t + apiKey);
}

void AppAnalyticsManager::init(const AppAnalyticsSetupArgs& args) {
    _setupArgs = args;
    _lastSessionTick = getSessionTime();
    _sessionToken =
        makeSessionToken(args.appGuid.value_or(""), args.appUserGuid.value_or(""), _lastSessionTick,
                         args.apiKey.value_or(AppAnalyticsSetupArgs::defaultApiKey()));
    _eventsUrl = args.serverURL + EVENTS_PATH;
    _client = std::make_unique<AppAnalyticsClient>(_sessionToken, _http);
    // Has to be an empty array before loginEvent below, which appends the first event to it.
    _eventBuffer = Json::Value::array();
    _started = true;
    loginEvent(args.appGuid.value_or(""), args.appUserGuid.value_or(""), args.isNewUser);
    if (AutomaticallySendQueuedEvents) AutomaticSendQueuedEvents();
}

// Records another login under the ids kept from init, never as a new user. Before init and after
// reset it does nothing.
void AppAnalyticsManager::onActivateEvent() {
    if (!_started) return;
    loginEvent(_setupArgs.appGuid.value_or(""), _setupArgs.appUserGuid.value_or(""), false);
    if (AutomaticallySendQueuedEvents) AutomaticSendQueuedEvents();
}

void AppAnalyticsManager::loginEvent(const std::string& appGuid, const std::string& appUserGuid,
                                     bool isNewUser) {
    double now = getSessionTime();
    AppStatsLoginVO vo;
    vo.appGuid = appGuid;
    vo.appUserGuid = appUserGuid;
    vo.dateLogin = longLocalDate(now);
    vo.platform = DeviceInfo::os();
    vo.language = DeviceInfo::language();
    // The GPU stage's size, not the screen's: what the app draws on.
    const auto gpu = StageReference::getGpuStage();
    // Without a GPU stage the size is sent as 0 by 0 and the login is still recorded.
    vo.deviceWidth = gpu ? static_cast<int32_t>(gpu->stageWidth()) : 0;
    vo.deviceHeight = gpu ? static_cast<int32_t>(gpu->stageHeight()) : 0;
    vo.deviceDPI = static_cast<int32_t>(DeviceInfo::screenDPI());
    vo.platformVersion = DeviceInfo::version();
    vo.isNewUser = isNewUser;
    appendEventToBuffer({{"type", "login"}, {"time", now}, {"attributes", vo.toJson()}});
}

// Uses the _now function when one is set, so event times, the token and the login date can all
// follow a substitute clock.
double AppAnalyticsManager::getSessionTime() const {
    return _now ? _now() : AppAnalyticsHelper::getMilliseconds();
}

void AppAnalyticsManager::generateNewSessionInterval() {
    // Stores a time in the future, not the current one. The interval is in seconds and the clock
    // in milliseconds: 30 adds 30000.
    _lastSessionTick = getSessionTime() + NewSessionInterval * 1000.0;
}

void AppAnalyticsManager::sessionStart() {
    appendEventToBuffer({{"type", "session_start"}, {"time", getSessionTime()}});
}

void AppAnalyticsManager::sessionEnd() {
    appendEventToBuffer({{"type", "session_end"}, {"time", getSessionTime()}});
}

// Takes the time from the caller, so an end noticed late can still carry the moment it happened.
void AppAnalyticsManager::delayedSessionEnd(double time) {
    appendEventToBuffer({{"type", "session_end"}, {"time", time}});
}

// An event that would take the queue over BufferSize is dropped silently, and the events already
// queued stay. Both lengths are code points of JSON text, and the whole queue is serialised again
// for each append.
void AppAnalyticsManager::appendEventToBuffer(const Json::Value& event) {
    if (AppAnalyticsHelper::jsonLength(_eventBuffer) + AppAnalyticsHelper::jsonLength(event) <=
        static_cast<size_t>(BufferSize)) {
        appendEventToBufferInner(event);
    }
}

void AppAnalyticsManager::appendEventToBufferInner(const Json::Value& event) {
    _eventBuffer.push_back(event);
}

void AppAnalyticsManager::AutomaticSendQueuedEvents() {
    if (!_automaticQueueTimer) {
        _automaticQueueTimer = std::make_unique<Timer>(SendQueuedEventsInterval, 1);
        // The timer is owned here and dies with the manager, so its callback cannot outlive it.
        _automaticQueueTimer->onTick = [this] { onAutomaticSendQueuedEvents(); };
    }
    // A wait already running is left alone, so repeated activations do not push the next send
    // back.
    if (!_automaticQueueTimer->running()) _automaticQueueTimer->start();
}

void AppAnalyticsManager::onAutomaticSendQueuedEvents() {
    sendQueuedEvents();
    // Sending may have led to reset, which destroys the timer, so it is checked again before use.
    if (!_automaticQueueTimer) return;
    _automaticQueueTimer->reset();
    // The flag is read at each tick, so clearing it ends the cycle after the current send.
    if (AutomaticallySendQueuedEvents) _automaticQueueTimer->start();
}

// Without a held batch the whole queue becomes the batch. With one left from a failed post, the
// queue joins it only if both fit in BufferSize. If that were 1000, a batch of 700 would take in a
// queue of 200, but a queue of 400 would wait while the old batch goes out alone.
void AppAnalyticsManager::sendQueuedEvents() {
    if (_eventsConnecting) return;
    if (!_eventsPostBuffer) {
        _eventsPostBuffer = _eventBuffer;
        _eventBuffer = Json::Value::array();
    } else if (AppAnalyticsHelper::jsonLength(*_eventsPostBuffer) +
                   AppAnalyticsHelper::jsonLength(_eventBuffer) <=
               static_cast<size_t>(BufferSize)) {
        for (const auto& event : _eventBuffer)
            _eventsPostBuffer->push_back(event);
        _eventBuffer = Json::Value::array();
    }
    if (_eventsPostBuffer->empty()) {
        // An empty batch is let go, so the next call takes the queue afresh.
        _eventsPostBuffer.reset();
        return;
    }
    Json::Value batch = {{"user", _setupArgs.appUserGuid.value_or("")},
                         {"version", 1},
                         {"app_version", _setupArgs.appVersion.value_or("")},
                         {"data", *_eventsPostBuffer}};
    // Set before posting because postEvents and its callbacks clear it. Set afterwards, it could
    // overwrite an immediate completion and block later sends.
    _eventsConnecting = true;
    trace("Sending events to AppAnalytics");
    postEvents(batch);
}

void AppAnalyticsManager::postEvents(const Json::Value& batch) {
    if (!_client) {
        // Without a client nothing is sent; the batch stays held and the flag is cleared so that a
        // later send can try again.
        _eventsConnecting = false;
        return;
    }
    // Post writes the session token into the object it is given, so it gets a copy and the batch
    // stays unchanged.
    Json::Value body = batch;
    // The request is cancelled by reset and dies with the manager, so its callbacks cannot outlive it.
    _request = _client->Post(
        _eventsUrl, body,
        [this](const std::string&) {
            trace("Analytics Post Success!");
            _eventsPostBuffer.reset();
            _eventsConnecting = false;
        },
        [this](const std::string& error) {
            trace("Analytics Error msg: " + error);
            // The batch is kept here, unlike on success, and the next sendQueuedEvents posts it
            // again.
            _eventsConnecting = false;
        });
}

// Discards queued and held events without sending them. The request is cancelled first, while its
// client still exists. _setupArgs, _now and _http are left as they are, and init is needed before
// activation records logins again.
void AppAnalyticsManager::reset() {
    _request.cancel();
    _automaticQueueTimer.reset();
    _client.reset();
    _started = false;
    _eventsConnecting = false;
    _eventsPostBuffer.reset();
    _eventBuffer = Json::Value::array();
    _sessionToken.clear();
    _eventsUrl.clear();
    _lastSessionTick = 0;
    _pauseTime = 0;
}

}  // namespace tarsel
