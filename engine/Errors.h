#pragma once
// Failures carry a number and a plain description; every event handler of the
// program catches them and shows the one error report.

#include <stdexcept>
#include <string>

namespace vortana {

class VortanaError : public std::runtime_error {
public:
    VortanaError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

// Error numbers used across the program.
namespace ErrorNumber {
constexpr int DamagedRecord = 1001;    // a record with both markers whose content is broken
constexpr int LimitExceeded = 1002;    // a stack, history or record bigger than the program holds
constexpr int InvalidArgument = 1003;  // a caller handed the engine something impossible
}  // namespace ErrorNumber

}  // namespace vortana
