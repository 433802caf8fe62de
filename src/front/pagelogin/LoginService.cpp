/*
 * Posts a user name and password to the service's address and reports the outcome through the
 * caller's callbacks. Log-in and registration share one posting helper and differ in what they
 * accept: log-in needs a usable company id and stores it with the user's rights before it reports
 * success, while registration needs only a reply that parses. An unusable reply ends in the same
 * failure handler as a failed request.
 */
#include "front/pagelogin/LoginService.h"

#include "base/userrights/UserRightsManager.h"
#include "front/pagelogin/LoginArgs.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "shell/api/APICaller.h"
#include "shell/api/JsonParser.h"

namespace tarsel {

namespace {

// Builds the request, posts it and lets go of the credentials at once.
void post(const std::string& url, const std::string& userName, const std::string& password,
          APICaller::CompletedCallback onReply, APICaller::FailedCallback onFail) {
    LoginArgs args{userName, password};
    Json::Value body = args.toJson();
    // The JSON body holds its own copies by now, so the arguments can go before the request
    // starts.
    args.clear();
    APICaller::create()->Post(url, body, std::move(onReply), std::move(onFail));
    // A reference, so the overwrite reaches the string inside the body itself; get_ref throws if
    // the entry is not a string.
    std::string& sent = body["password"].get_ref<std::string&>();
    sent.assign(sent.size(), '\0');
}

}  // namespace

std::optional<std::string> LoginService::companyGuidFromReply(const std::string& reply) {
    std::optional<Json::Value> result = JsonParser::parse(reply);
    if (!result || !result->is_object()) return std::nullopt;
    auto it = result->find("CompanyProfileGuid");
    // The type is checked first because get<std::string>() throws on any other: an id sent as the
    // number 7 gives none.
    if (it == result->end() || !it->is_string()) return std::nullopt;
    std::string guid = it->get<std::string>();
    if (guid.empty()) return std::nullopt;
    return guid;
}

void LoginService::login(const std::string& userName, const std::string& password,
                         std::function<void()> onCompleted, std::function<void()> onFailed) {
    auto failed = [onFailed] {
        trace("onLoginFailed.");
        invokeIf(onFailed);
    };
    // The callbacks own copies of what they need and do not capture this, so they do not depend on
    // the service still existing when the reply comes.
    post(
        _serverUrl, userName, password,
        [onCompleted, failed](const std::string& reply) {
            std::optional<std::string> guid = companyGuidFromReply(reply);
            if (!guid) {
                failed();
                return;
            }
            concealInTraces(*guid);
            auto& rights = UserRightsManager::getInstance();
            rights.userProperties().companyGuid = *guid;
            rights.save();
            invokeIf(onCompleted);
        },
        failed);
}

void RegisterService::registerUser(const std::string& userName, const std::string& password,
                                   std::function<void()> onCompleted, std::function<void()> onFailed) {
    auto failed = [onFailed] {
        trace("onRegisterFailed.");
        invokeIf(onFailed);
    };
    post(
        _serverUrl, userName, password,
        [onCompleted, failed](const std::string& reply) {
            std::optional<Json::Value> result = JsonParser::parse(reply);
            // Nothing is read from the reply: any JSON value but null is an accepted registration.
            if (!result) {
                failed();
                return;
            }
            invokeIf(onCompleted);
        },
        failed);
}

}  // namespace tarsel
