/*
 * Turns stored numbers back into game codes, giving nothing for a number outside a code's range.
 */
#include "engine/GameCodes.h"

namespace vortana {

namespace {

// Accepts any number from first's number to last's number inclusive and casts it. This is exact
// because each enum is contiguous between its chosen ends; GamePhase, for example, runs from -2 to
// 9 with no holes.
template <class Code>
std::optional<Code> InRange(long long number, Code first, Code last) {
    if (number < CodeNumber(first) || number > CodeNumber(last)) return std::nullopt;
    return static_cast<Code>(number);
}

}  // namespace

std::optional<Side> SideFromNumber(long long number) { return InRange(number, Side::White, Side::Black); }

std::optional<GameType> GameTypeFromNumber(long long number) {
    return InRange(number, GameType::Computer, GameType::Review);
}

std::optional<GamePhase> GamePhaseFromNumber(long long number) {
    return InRange(number, GamePhase::FileNamed, GamePhase::GameOver);
}

std::optional<GameOutcome> GameOutcomeFromNumber(long long number) {
    return InRange(number, GameOutcome::None, GameOutcome::BlackBySixStack);
}

std::optional<GenerationMode> GenerationModeFromNumber(long long number) {
    return InRange(number, GenerationMode::MovesOnly, GenerationMode::WithTenders);
}

}  // namespace vortana
