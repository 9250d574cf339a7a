#pragma once
// The one way the program reports an unexpected failure: a handler traps
// whatever went wrong, turns it into a number and a description, and the
// window shows the report composed here.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace vortana {

// Where users are asked to send the report.
inline constexpr const char* ErrorReportAddress = "bugs@virtual-vortana.example";

// Number reported for a failure that carries none of its own.
constexpr int GeneralFailureNumber = 1000;

struct Failure {
    int Number = GeneralFailureNumber;
    std::string Description;
};

// "An error was encountered." CR "Number: " n " - " description CR
// "Please report the error to: " address.
std::string ComposeErrorReport(int number, std::string_view description);

// The failure of an exception: a VortanaError keeps its number; any other
// exception gets GeneralFailureNumber and its own text.
Failure DescribeException(std::exception_ptr failure);

// Runs `body`; when it throws, `onFailure(Failure)` is called instead of
// letting the exception go on. Returns true when the body completed.
template <class Body, class OnFailure>
bool RunTrapped(Body&& body, OnFailure&& onFailure) {
    Failure failure;
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        failure = DescribeException(std::current_exception());
    }
    std::forward<OnFailure>(onFailure)(failure);
    return false;
}

}  // namespace vortana
