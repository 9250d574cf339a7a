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

// Seed, Nodes and TimeMs stay empty unless given. The Beginner default is never used, because the
// level option is required.
struct ChooseOptions {
    std::string File;
    ComputerLevel Level = ComputerLevel::Beginner;
    std::optional<std::uint64_t> Seed;
    std::optional<std::uint64_t> Nodes;
    std::optional<int> TimeMs;
};

// Stdout is flushed first, so that what was already printed comes before the message. The thrown
// CommandStatus then ends the tool with status 1.
[[noreturn]] void Finding(const std::string& text) {
    std::cout.flush();
    std::cerr << "vortana-cli: " << PrintableText(text) << '\n';
    throw CommandStatus{FailureStatus};
}

// The checks run in order, and the first to fail ends the command: at least one row, CheckHistory,
// then the first illegal half-move. Only a sound history is asked what is due.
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

    // With --seed the level's chance is repeatable; without it, chance comes from the clock.
    std::unique_ptr<RandomSource> random;
    if (o.Seed)
        random = std::make_unique<SeededRandom>(*o.Seed);
    else
        random = std::make_unique<ClockRandom>();

    // The candidates come from the last row as it stands (as 'generate' lists them from it).
    PositionArray candidates = EmptyPositionArray();
    LevelChooser chooser;
    // The chooser fills `candidates` from the last row and returns a turn. ChosenRow and
    // DescribeTurn read their result from that list.
    const ComputerTurn turn = chooser.Choose(LevelRequest{o.Level, LimitsFrom(o.Nodes, o.TimeMs), {}}, history,
                                             history.back(), candidates, *random);
    // A refusal prints "refuse" and its description with status 0. NoMove ends with status 1, with
    // a message that depends on whether a tender's answer was due. Every other kind goes on to
    // print the chosen row.
    switch (turn.Kind) {
    case ComputerTurnKind::Refusal: std::cout << "refuse\n" << DescribeTurn(turn, candidates, history) << '\n'; return;
    case ComputerTurnKind::NoMove:
        Finding(due.Due == What::Answer ? "There is no legal answer to the tender."
                                        : "The side to move has no legal half-move.");
    default: break;
    }
    std::cout << FormatPosition(ChosenRow(turn, candidates)) << '\n' << DescribeTurn(turn, candidates, history) << '\n';
}

}  // namespace

void AddChooseCommand(CLI::App& app) {
    // The options sit behind a shared_ptr that the callback captures, so the fields CLI11 fills
    // while parsing still exist when the callback runs.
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
