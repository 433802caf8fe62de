// Fills in the service base addresses once, at start-up, from the live or the test set of the settings.
// Credentials travel to the application API, so a plain-http address for it is accepted only on a loopback
// host; otherwise urlAppAPI stays "" and log-in fails the ordinary way.
#pragma once

#include <string>

#include "shell/webservice/WebServiceSettings.h"

namespace tarsel {

class WebServiceBase {
  public:
    WebServiceBase() = delete;

    // Whether the test set is in use.
    static bool isTest();
    static bool isTestingLive() { return false; }
    static bool isDebugOn();
    static bool isEndpointReady();
    // The preview server and application API base addresses; "" before setupEndpoint.
    static const std::string& urlPreview();
    static const std::string& urlAppAPI();
    // The settings setupEndpoint last used.
    static const WebServiceSettings& settings();

    // Fills WebServiceUrlUtil (lbs, webServerUrl, domain) and the two addresses above from the set that
    // `settings.useTest` picks, and returns true.
    static bool setupEndpoint(const WebServiceSettings& settings);

    // True for "https://" addresses, and for "http://" ones whose host is loopback (127.0.0.0/8,
    // "localhost", "[::1]"). User information before an "@" is not the host.
    static bool isSafeForCredentials(const std::string& url);
};

}  // namespace tarsel
