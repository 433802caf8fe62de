// The stand-in service in-process on an ephemeral 127.0.0.1 port, serving the sample company built into
// the build tree. Registrations go to a private copy of the accounts file, so tests never change the
// shared one and can run side by side.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>

#include "server/StandInService.h"

namespace tarsel::test {

class ServiceFixture {
  public:
    static constexpr const char* COMPANY_ID = "0F5E7A32-1B2C-4D5E-8F90-ABCDEF012345";
    // The sample account (also named in the README).
    static constexpr const char* SAMPLE_EMAIL = "reader@tarsel.example";
    static constexpr const char* SAMPLE_PASSWORD = "spring-preview";

    // The sample root, an ephemeral port, one poll pending.
    static service::ServiceOptions defaultOptions();
    // The sample root as built; the data folder as built.
    static std::string sampleRoot();
    static std::string dataFolder();

    // Starts the service; a failure to bind fails the test that made it.
    explicit ServiceFixture(service::ServiceOptions options = defaultOptions());
    ~ServiceFixture();
    ServiceFixture(const ServiceFixture&) = delete;
    ServiceFixture& operator=(const ServiceFixture&) = delete;

    service::StandInService& service() { return *_service; }
    int port() const { return _service->port(); }
    // "http://127.0.0.1:<port>/": the CDN web server base.
    std::string baseUrl() const { return _service->baseUrl(); }
    std::string appApiUrl() const { return baseUrl() + "appapi/"; }
    std::string previewUrl() const { return baseUrl() + "preview/"; }
    std::string analyticsUrl() const { return baseUrl() + "analytics/"; }
    // The company folder on the CDN: base + "Files/" + company id + "/".
    std::string companyUrl() const { return baseUrl() + "Files/" + COMPANY_ID + "/"; }
    // The control token as the service wrote it beside its root.
    std::string controlToken() const;
    // The header that the control routes ask for.
    httplib::Headers controlHeaders() const { return {{"Authorization", "Bearer " + controlToken()}}; }

  private:
    std::string _tempDir;
    std::unique_ptr<service::StandInService> _service;
};

}  // namespace tarsel::test
