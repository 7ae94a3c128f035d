// The observer of HTTP replies: every reply to every named request reaches every registered
// observer, which keeps the ones whose name is its own.
#pragma once

#include <string>

class QVHttpDelegate {
public:
    // `name` is the request's name, `body` the reply's bytes (zero bytes included) when
    // `succeeded`, else the HTTP client's error text.
    virtual void onHttpResponse(const std::string& name, bool succeeded, const std::string& body) = 0;

protected:
    // Observers are borrowed by QVHttpRequest and never deleted through this interface.
    ~QVHttpDelegate() = default;
};
