// Commands that put the rules engine to work on positions given on stdin.

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>

#include "cli/Commands.h"
#include "cli/InputText.h"
#include "cli/PositionIO.h"
#include "engine/VortanaEngine.h"

namespace vortana::cli {

namespace {

// Reads standard input up to ReadCapped's limit and parses between minPositions and maxPositions
// positions; any other count is refused by ParsePositions.
std::vector<Position> ReadPositions(int minPositions, int maxPositions) {
    return ParsePositions(ReadCapped(std::cin, "standard input"), minPositions, maxPositions);
}

// Prints rows 1..LastRow; row 0 of the list is never printed.
void PrintCandidates(const PositionArray& list, std::ostream& out = std::cout) {
    WritePositionRows(out, list, 1, LastRow(list));
}

void AddLinesCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("lines",
                                   "Print every line of travel: face square direction s0 s1 s2 s3 "
                                   "(16 where there is no square), by face, square and direction");
    cmd->callback([] {
        const MoveLinesTable& lines = MoveLines();
        for (const Face face : {Face::Blank, Face::Blue, Face::Red, Face::Twister}) {
            for (int square = 0; square < SquareCount; ++square) {
                for (int direction = 1; direction <= 8; ++direction) {
                    // A face, square and direction is printed only when step 1 of its line is a
                    // square. Each printed line is the face's code number, the square, the
                    // direction and steps 0 to 3, with NoSquare where the line ends.
                    if (lines(1, direction, face, square) == MoveLinesTable::NoSquare) continue;
                    std::cout << CodeNumber(face) << ' ' << square << ' ' << direction;
                    for (int step = 0; step <= 3; ++step) std::cout << ' ' << lines(step, direction, face, square);
                    std::cout << '\n';
                }
            }
        }
    });
}

struct GenerateOptions {
    int First = 1;
    int Last = 24;
    int Mode = 0;
};

void AddGenerateCommand(CLI::App& app) {
    auto options = std::make_shared<GenerateOptions>();
    auto* cmd = app.add_subcommand(
        "generate",
        "List the legal results of a position (stdin: the position, optionally followed by the last row of "
        "the game history, which decides Revealed; absent, the position itself). Prints candidate rows 1..n");
    // The three options are required, so the defaults above are never used by the tool. --first is
    // not checked against --last here.
    cmd->add_option("--first", options->First, "first piece considered (1..24)")->required()->check(CLI::Range(1, 24));
    cmd->add_option("--last", options->Last, "last piece considered (1..24)")->required()->check(CLI::Range(1, 24));
    cmd->add_option("--mode", options->Mode, "0 onboarding and movement; 1 also prisoner tenders")
        ->required()
        ->check(CLI::Range(0, 1));
    cmd->callback([options] {
        RunGenerate(ReadCapped(std::cin, "standard input"), options->First, options->Last, options->Mode, std::cout);
    });
}

struct OpeningOptions {
    std::string Side;
    int Square = VortanaEngine::AnyPerimeterSquare;
    std::uint64_t Seed = 0;
    // Kept so the callback can tell whether --seed was given, because any seed value, 0 included,
    // is valid.
    CLI::Option* SeedOption = nullptr;
};

void AddOpeningsCommand(CLI::App& app) {
    auto options = std::make_shared<OpeningOptions>();
    auto* cmd = app.add_subcommand("openings",
                                   "List the opening 2-stacks of one side (stdin: the position they are built "
                                   "on, as row 0 of the source)");
    cmd->add_option("--side", options->Side, "black or white")->required()->check(CLI::IsMember({"black", "white"}));
    cmd->add_option("--square", options->Square,
                    "perimeter square 0 1 2 3 4 7 8 11 12 13 14 15, or 16 for a random one")
        ->required()
        ->check(CLI::Range(0, VortanaEngine::AnyPerimeterSquare));
    options->SeedOption =
        cmd->add_option("--seed", options->Seed,
                        "seed for the random square of --square 16 (default: the clock, a new square every run)");
    cmd->callback([options] {
        // The range check still lets non-perimeter squares such as 5 through, so they are refused
        // here. AnyPerimeterSquare, the top of the range, asks for a random perimeter square.
        if (options->Square != VortanaEngine::AnyPerimeterSquare && !IsPerimeter(options->Square)) {
            throw VortanaError(ErrorNumber::InvalidArgument,
                               "--square " + std::to_string(options->Square) + " is not a perimeter square");
        }
        const std::vector<Position> input = ReadPositions(1, 1);
        const Position& source = input[0];
        PositionArray list = EmptyPositionArray();
        ClockRandom clock;
        std::optional<SeededRandom> seeded;
        if (options->SeedOption->count() > 0) seeded.emplace(options->Seed);
        // The seeded source is used only when --seed was given; otherwise the clock source, made
        // in every case, is used.
        RandomSource& random = seeded ? static_cast<RandomSource&>(*seeded) : clock;
        VortanaEngine engine;
        if (options->Side == "black") {
            engine.GenerateBlackOpenings(source, list, options->Square, random);
        } else {
            engine.GenerateWhiteOpenings(source, list, options->Square, random);
        }
        PrintCandidates(list);
    });
}

void AddResultCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("result",
                                   "Print the game result code of a position (stdin): 0 none, 1 White by "
                                   "capture, 2 White six-stack, 3 Black by capture, 4 Black six-stack");
    cmd->callback([] { RunResult(ReadCapped(std::cin, "standard input"), std::cout); });
}

void AddTenderResponsesCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("tender-responses",
                                   "List the legal answers to the tender held in a position (stdin): first "
                                   "line LowestAnswer, then the answer rows");
    cmd->callback([] { RunTenderResponses(ReadCapped(std::cin, "standard input"), std::cout); });
}

// More members than any prisoner list can hold are refused outright.
constexpr std::size_t MaxComboValues = 12;

void AddCombosCommand(CLI::App& app) {
    auto values = std::make_shared<std::vector<int>>();
    auto* cmd = app.add_subcommand("combos",
                                   "List the tender combinations of a prisoner list with the given values, one "
                                   "per line, as member numbers (1-based); lists of 6 or more give none");
    cmd->add_option("--values", *values, "the point value of each member, in member order")
        ->required()
        ->check(CLI::Range(0, 1000));
    cmd->callback([values] {
        // The count is checked before any entry is built, so 13 or more values are refused with
        // InvalidArgument.
        if (values->size() > MaxComboValues) {
            throw VortanaError(ErrorNumber::InvalidArgument,
                               "--values takes at most " + std::to_string(MaxComboValues) + " values");
        }
        std::vector<PrisonerEntry> prisoners;
        for (std::size_t j = 0; j < values->size(); ++j) {
            // Members are numbered from 1, in the order the values were given.
            prisoners.push_back(PrisonerEntry{static_cast<int>(j) + 1, (*values)[j]});
        }
        VortanaEngine engine;
        engine.ListTenderCombinations(prisoners);
        const auto& combos = engine.TenderCombos();
        // Row 0 is skipped. Each further row holds one entry per member, and a non-zero entry
        // marks that member, so the row [1, 0, 1] prints "1 3".
        for (std::size_t row = 1; row < combos.size(); ++row) {
            std::string line;
            for (std::size_t j = 0; j < combos[row].size(); ++j) {
                if (combos[row][j] == 0) continue;
                if (!line.empty()) line += ' ';
                line += std::to_string(j + 1);
            }
            std::cout << line << '\n';
        }
    });
}

}  // namespace

// The second position, if given, is the last history row that decides Revealed; otherwise the
// position stands in for it. The mode is checked again here because the fuzz targets call this
// function without the parser's range checks.
void RunGenerate(std::string_view input, int first, int last, int mode, std::ostream& out) {
    const std::vector<Position> positions = ParsePositions(input, 1, 2);
    const Position& lastHistoryRow = positions.size() > 1 ? positions[1] : positions[0];
    PositionArray list = EmptyPositionArray();
    VortanaEngine engine;
    const std::optional<GenerationMode> generation = GenerationModeFromNumber(mode);
    if (!generation) throw VortanaError(ErrorNumber::InvalidArgument, "--mode must be 0 or 1");
    engine.GenerateMoves(positions[0], list, first, last, *generation, lastHistoryRow);
    PrintCandidates(list, out);
}

void RunResult(std::string_view input, std::ostream& out) {
    out << CodeNumber(GameResult(ParsePositions(input, 1, 1)[0])) << '\n';
}

// The first line is LowestAnswer, followed by the answer rows from row 1 on.
void RunTenderResponses(std::string_view input, std::ostream& out) {
    const Position tender = ParsePositions(input, 1, 1)[0];
    PositionArray answers = EmptyPositionArray();
    VortanaEngine engine;
    engine.ListTenderResponses(tender, answers);
    out << engine.LowestAnswer() << '\n';
    PrintCandidates(answers, out);
}

void AddEngineCommands(CLI::App& app) {
    AddLinesCommand(app);
    AddGenerateCommand(app);
    AddOpeningsCommand(app);
    AddResultCommand(app);
    AddTenderResponsesCommand(app);
    AddCombosCommand(app);
}

}  // namespace vortana::cli
