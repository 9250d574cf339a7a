// The JSON input of vortana-cli record encode on any bytes: refused with a
// VortanaError, or a record that the writer writes and record decode reads
// back as the same game (or that the writer refuses for what it documents).

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vortana;
    std::istringstream json(std::string(reinterpret_cast<const char*>(data), size));
    GameRecord record;
    try {
        record = cli::ParseRecordJson(json);
    } catch (const VortanaError& e) {
        fuzz::Expect(e.Number() == ErrorNumber::InvalidArgument || e.Number() == ErrorNumber::LimitExceeded,
                     "record JSON fails with an unexpected error");
        return 0;
    }
    fuzz::CheckEncodeDecode(record);
    return 0;
}
