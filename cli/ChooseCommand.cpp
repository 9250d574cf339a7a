// vortana-cli choose: the half-move a level would make in a recorded game.

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>

#include "ai/Announcement.h"
#include "ai/ComputerTurn.h"
#include "cli/Commands.h"
#include "cli/InputText.h"
#include "cli/LevelOptions.h"
#include "cli/PositionIO.h"
#include "engine/Replay.h"
#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"

namespace vortana::cli {

namespace {

struct ChooseOptions {
    std::string File;
    ComputerLevel Level = ComputerLevel::Beginner;
    std::optional<std::uint64_t> Seed;
    std::optional<std::uint64_t> Nodes;
    std::optional<int> TimeMs;
};

[[noreturn]] void Finding(const std::string& text) {
    std::cout.flush();
    std::cerr << "vortana-cli: " << PrintableText(text) << '\n';
    throw CommandStatus{FailureStatus};
}

// Whether `side` has seen every piece of the other side that `row` captures for what it is.
bool CapturesKnown(const Position& before, const Position& row, Side side) {
    for (int p = FirstPieceOf(Opponent(side)); p <= LastPieceOf(Opponent(side)); ++p)
        if (row[p].MoveType == MoveCaptured && before[p].Revealed == 0) return false;
    return true;
}

void RunChoose(const ChooseOptions& o) {
    const GameRecord record =
        ReadGameRecord(ReadFileOrStdin(o.File, MaxRecordBytes), GameType::Computer, GamePhase::NewGame);
    PositionArray history = record.History;
    if (LastRow(history) < 1) Finding("The record holds no position.");
    if (const auto breach = CheckHistory(history)) Finding("The record fails its checks: " + *breach);
    VortanaEngine engine;
    if (const auto illegal = FindIllegalHalfMove(history, engine))
        Finding("half-move " + std::to_string(illegal->Row) + ": " + illegal->Reason);

    const HalfMoveDue due = WhatIsDue(history);
    using What = HalfMoveDue::What;
    if (due.Due == What::GameOver) Finding("The game is over: there is no half-move to choose.");
    if (due.Due == What::HalfOpening) Finding("An opening 2-stack stands half built: there is no half-move to choose.");

    std::unique_ptr<RandomSource> random;
    if (o.Seed)
        random = std::make_unique<SeededRandom>(*o.Seed);
    else
        random = std::make_unique<ClockRandom>();
    const ThinkingLimits limits = LimitsFrom(o.Nodes, o.TimeMs);
    const int last = LastRow(history);
    const Side side = due.Mover;

    if (due.Due == What::Answer) {
        PositionArray answers = EmptyPositionArray();
        const TenderAnswer answer = ChooseLevelAnswer(o.Level, side, history, answers, *random, limits);
        if (answer.Refuse) {
            std::cout << "refuse\nRefuse the tender.\n";
            return;
        }
        if (answer.Row < 1) Finding("There is no legal answer to the tender.");
        const Position& row = answers[static_cast<std::size_t>(answer.Row)];
        std::cout << FormatPosition(row) << '\n'
                  << DescribeHalfMove(history[static_cast<std::size_t>(last - 1)], row, last, false) << '\n';
        return;
    }

    // The candidates come from the last row as it stands (as 'generate' lists them from it).
    const Position& working = history.back();
    PositionArray moveList = EmptyPositionArray();
    ComputerPlayer beginner;
    const ComputerTurn turn =
        ChooseLevelTurn(o.Level, beginner, side, due.MoveNumber, history, working, moveList, *random, limits);
    if (turn.Kind == ComputerTurnKind::NoMove) Finding("The side to move has no legal half-move.");
    const Position& row = moveList[static_cast<std::size_t>(turn.SelectedRow)];
    const Position& before = due.Due == What::Opening ? working : history.back();
    const int rowNumber = due.Due == What::Opening ? due.MoveNumber : last + 1;
    std::cout << FormatPosition(row) << '\n'
              << DescribeHalfMove(before, row, rowNumber, !CapturesKnown(before, row, side)) << '\n';
}

}  // namespace

void AddChooseCommand(CLI::App& app) {
    auto o = std::make_shared<ChooseOptions>();
    auto* cmd = app.add_subcommand(
        "choose",
        "Read a game record as 'check' does and choose the half-move of the side to move at a level. Prints the "
        "chosen row as 'generate' prints rows, then its description as review words it. When the last row holds a "
        "tender, the answer is chosen instead: its row, or the word 'refuse'. A record that fails its checks, a "
        "game that is over, or a side without a legal half-move ends with status 1");
    cmd->add_option("file", o->File, "the record file, or - for stdin")->required();
    AddLevelOption(cmd, o->Level, "the level that chooses")->required();
    cmd->add_option("--seed", o->Seed,
                    "seed of the level's chance; without it chance comes from the clock (Intermediate and Expert "
                    "with --nodes: the same seed gives the same choice)");
    AddBudgetOptions(cmd, o->Nodes, o->TimeMs);
    cmd->callback([o] { RunChoose(*o); });
}

}  // namespace vortana::cli
