#include "ai/Levels.h"

#include <cctype>

namespace vortana {

const std::vector<LevelSettings>& AllLevels() {
    static const std::vector<LevelSettings> levels{
        {ComputerLevel::Beginner, "beginner", "Beginner", LevelStrategy::ReadsWholePosition, 0, {}},
        {ComputerLevel::Intermediate,
         "intermediate",
         "Intermediate",
         LevelStrategy::WeighsDrawnWorlds,
         600'000,
         {{{0, 1, 0, 70}, {6, 2, 12, 30}}, 0, 0, false}},
        // Expert weighs the ten best of a first look against every reply of
        // the opponent, not only the best-looking few (in matches that beat a
        // third half-move over fewer replies), then the three best of those a
        // half-move further, again over every reply. Ahead by about a
        // prisoner, it would rather try something new than let a game it
        // leads circle until nobody wins; and it weighs White's opening
        // stack, the first thing Black can strike at.
        {ComputerLevel::Expert,
         "expert",
         "Expert",
         LevelStrategy::WeighsDrawnWorlds,
         6'000'000,
         {{{0, 1, 0, 30}, {10, 2, 0, 40}, {3, 3, 0, 30}}, 100, 50, true}},
    };
    return levels;
}

const LevelSettings& SettingsOf(ComputerLevel level) {
    for (const LevelSettings& settings : AllLevels())
        if (settings.Level == level) return settings;
    return AllLevels().front();
}

std::optional<ComputerLevel> LevelFromName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const LevelSettings& settings : AllLevels())
        if (lower == settings.Name) return settings.Level;
    return std::nullopt;
}

}  // namespace vortana
