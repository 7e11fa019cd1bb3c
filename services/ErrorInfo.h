#pragma once
// A failed backend request as OnRequestServerError reports it: the address, the form's common fields (and
// "data" for the user type) as a JSON object, and what went wrong: {"errorCode": 1, "httpCode", "httpError"}
// for a transport failure, an HTTP error or a reply whose "code" is not "200"; {"errorCode": 2, "dataCode":
// "format", "data": the reply text} for a reply that cannot be read; {"errorCode": 3, "clientCode":
// "TimeOut"} for no reply in time. Never holds the access token.

#include <nlohmann/json.hpp>

#include <string>

namespace Harbinet {

struct ErrorInfo
{
    std::string url;
    nlohmann::ordered_json requestFormData = nlohmann::ordered_json::object();
    nlohmann::ordered_json info = nlohmann::ordered_json::object();
};

} // namespace Harbinet
