#include "ai/Levels.h"

#include <cctype>

namespace vortana {

const char* LevelName(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Beginner: return "beginner";
    case ComputerLevel::Intermediate: return "intermediate";
    case ComputerLevel::Expert: return "expert";
    }
    return "beginner";
}

const char* LevelTitle(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Beginner: return "Beginner";
    case ComputerLevel::Intermediate: return "Intermediate";
    case ComputerLevel::Expert: return "Expert";
    }
    return "Beginner";
}

std::optional<ComputerLevel> LevelFromName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (ComputerLevel level : {ComputerLevel::Beginner, ComputerLevel::Intermediate, ComputerLevel::Expert}) {
        if (lower == LevelName(level)) return level;
    }
    return std::nullopt;
}

std::uint64_t DefaultNodeBudget(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Beginner: return 0;
    case ComputerLevel::Intermediate: return 600'000;
    case ComputerLevel::Expert: return 6'000'000;
    }
    return 0;
}

}  // namespace vortana
