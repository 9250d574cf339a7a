/*
 * Composes the report text the window shows, and turns any caught exception into a number and a
 * description for it; RunTrapped in the header passes its exceptions to DescribeException.
 */
#include "support/ErrorReport.h"

#include <new>
#include <stdexcept>

#include "engine/Errors.h"

namespace vortana {

std::string ComposeErrorReport(int number, std::string_view description) {
    std::string text = "An error was encountered.";
    // Lines are joined by a bare carriage return.
    text += '\r';
    text += "Number: ";
    text += std::to_string(number);
    text += " - ";
    text += description;
    text += '\r';
    text += "Please report the error to: ";
    text += ErrorReportAddress;
    return text;
}

Failure DescribeException(std::exception_ptr failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const VortanaError& e) {
        return Failure{e.Number(), e.what()};
    } catch (const std::bad_alloc&) {
        return Failure{GeneralFailureNumber, "Out of memory"};
    } catch (const std::exception& e) {
        return Failure{GeneralFailureNumber, e.what()};
    } catch (...) {
        return Failure{GeneralFailureNumber, "Unknown failure"};
    }
    // Reached only when failure is null, since nothing was rethrown; a general failure is
    // reported.
    return Failure{GeneralFailureNumber, "Unknown failure"};
}

}  // namespace vortana
