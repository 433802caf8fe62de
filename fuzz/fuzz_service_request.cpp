// The stand-in service reading requests, in process: the bytes as a whole HTTP request, as the body of each
// API, as the JSON text inside a request wrapper, and as the body of the control posts (with the token),
// then the request log. No reply may come from a handler that threw, and the log must always show.
#include <unistd.h>

#include <filesystem>

#include "FuzzCheck.h"
#include "server/StandInService.h"
#include "shell/api/RequestWrapper.h"

using namespace tarsel;

namespace {

std::string workDir;

std::string post(const std::string& path, const std::string& body, const std::string& token = "") {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           (token.empty() ? "" : "Authorization: Bearer " + token + "\r\n") +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void checked(service::StandInService& service, const std::string& request) {
    const std::string reply = service.answer(request);
    FUZZ_CHECK(reply.find("EXCEPTION_WHAT") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarsel-fuzz-service-XXXXXX").string();
    if (mkdtemp(pattern.data())) workDir = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::text(data, size);
    service::ServiceOptions options;
    options.root = TARSEL_SERVICE_ROOT;
    options.port = 0;
    options.accountsPath = workDir + "/accounts.json";
    options.passwordIterations = 1;
    std::error_code ec;
    std::filesystem::remove(options.accountsPath, ec);
    service::StandInService service(options);

    checked(service, bytes);
    const std::string wrapped = RequestWrapper::wrap(bytes).value_or("");
    for (const char* path : {"/appapi/api/login", "/appapi/api/register", "/preview/api/process"}) {
        checked(service, post(path, bytes));
        checked(service, post(path, wrapped));
    }
    checked(service, post("/analytics/api/analytics", bytes));
    // Last: a script may delay what follows it.
    checked(service, post("/__control/processing", bytes, service.controlToken()));
    checked(service, post("/__control/script", bytes, service.controlToken()));

    const std::string log =
        service.answer("GET /__control/log HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                       service.controlToken() + "\r\n\r\n");
    FUZZ_CHECK(log.rfind("HTTP/1.1 200", 0) == 0);
    return 0;
}
