#pragma once

#include <stdexcept>
#include <string>

namespace sandbox {

/// The `code` of an error envelope. Those below 1000 are also the answer's HTTP status.
enum class ErrorCode {
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    Internal = 500,
    InsufficientBalance = 1001,
    ConditionsUnmet = 1002,
    LimitReached = 1003,
    NothingToDouble = 1004,
};

/// Thrown anywhere below a route: undoes all that the request changed and answers with an error envelope.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    ErrorCode Code() const { return m_code; }

private:
    ErrorCode m_code;
};

}  // namespace sandbox
