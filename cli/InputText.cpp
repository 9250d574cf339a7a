#include "cli/InputText.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/Errors.h"

namespace vortana::cli {

void ThrowTooLarge(const std::string& what, std::size_t limit) {
    throw VortanaError(ErrorNumber::LimitExceeded,
                       what + " is larger than " + std::to_string(limit) + " bytes; refused");
}

std::string ReadCapped(std::istream& in, const std::string& what, std::size_t limit) {
    std::string text;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        if (text.size() + got > limit) ThrowTooLarge(what, limit);
        text.append(buffer, got);
    }
    if (in.bad()) throw VortanaError(ErrorNumber::InvalidArgument, "cannot read " + what);
    return text;
}

std::string ReadFileOrStdin(const std::string& path, std::size_t limit) {
    if (path == "-") return ReadCapped(std::cin, "standard input", limit);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw VortanaError(ErrorNumber::InvalidArgument, "cannot open file '" + path + "'");
    return ReadCapped(file, "file '" + path + "'", limit);
}

CappedStreamBuf::int_type CappedStreamBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (left_ == 0) {
        if (!traits_type::eq_int_type(source_->sgetc(), traits_type::eof())) ThrowTooLarge(what_, limit_);
        return traits_type::eof();
    }
    const std::streamsize got =
        source_->sgetn(buffer_, static_cast<std::streamsize>(std::min(left_, sizeof buffer_)));
    if (got <= 0) return traits_type::eof();
    left_ -= static_cast<std::size_t>(got);
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
}

}  // namespace vortana::cli
