// vortana-cli mail: e-mail games without a window. Each command drives the
// program's own play flows through a window-less view and answers the
// dialogs from its options, so that a record it writes is exactly the one the
// window writes, and every refusal is the window's.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "ai/ComputerTurn.h"
#include "cli/Commands.h"
#include "cli/InputText.h"
#include "cli/LevelOptions.h"
#include "cli/PositionIO.h"
#include "play/Game.h"
#include "play/HalfMoveHand.h"
#include "play/HeadlessView.h"
#include "play/RecordFiles.h"
#include "play/dialogs/NewGameDialogModel.h"
#include "play/dialogs/PlayerInfoDialogModel.h"
#include "records/PlayerIdentities.h"
#include "records/RecordText.h"
#include "records/Scramble.h"

namespace vortana::cli {

namespace {

using nlohmann::json;

// A game on a window that is not there.
class MailTable {
public:
    // Load and Activate bring the game up; the start-up messages are then cleared, so
    // MessagesSince(0) and a Refused(0, ...) count only what the command itself caused.
    MailTable() : game_(view_), hand_(game_, view_.OnMoveDialog, view_.OnOnboardDialog) {
        game_.Load();
        game_.Activate();
        view_.Messages.clear();
    }

    Game& TheGame() { return game_; }
    const GameState& State() const { return game_.State(); }
    HeadlessView& View() { return view_; }
    HalfMoveHand& Hand() { return hand_; }

    // Everything the window said since `from`.
    std::vector<std::string> MessagesSince(std::size_t from) const {
        std::vector<std::string> texts;
        for (std::size_t i = from; i < view_.Messages.size(); ++i) texts.push_back(view_.Messages[i].Text);
        return texts;
    }

    // Ends the command with status 1 and what the window said since `from`.
    [[noreturn]] void Refused(std::size_t from, const std::string& otherwise) const {
        // std::unique merges only neighbouring duplicates, so the same text said twice with
        // another message between is printed twice.
        std::vector<std::string> said = MessagesSince(from);
        // A refusal repeated for each piece of a half-move is said once.
        said.erase(std::unique(said.begin(), said.end()), said.end());
        if (said.empty()) said.push_back(otherwise);
        // The window's messages quote names and paths from the input.
        for (const std::string& text : said) {
            // Each message is split at its breaks and every line is escaped separately; the prefix
            // goes on the first line only, so "A\r\nB" prints as "vortana-cli: A" followed by a
            // bare "B".
            std::istringstream lines(PlainLines(text));
            std::string printable;
            for (std::string line; std::getline(lines, line);) {
                if (!printable.empty()) printable += '\n';
                printable += PrintableText(line);
            }
            std::cerr << "vortana-cli: " << printable << '\n';
        }
        // The throw carries only the status, because everything was already written to standard
        // error above.
        throw CommandStatus{FailureStatus};
    }

    // The program's line breaks (CR, CR LF) as plain line ends.
    static std::string PlainLines(std::string text) {
        // A CR followed by LF yields a single LF, and a lone LF is copied, so "a\rb\r\nc\nd"
        // becomes the four lines a, b, c and d.
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                out += '\n';
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    // Opens a record file through Load Game, identifying the player by
    // `password` (and, when he joins a new game as White, by `name`).
    void Open(const std::string& file, const std::string& password, const std::optional<std::string>& name) {
        // A file that cannot be read is a usage error, said before the game is looked at.
        const Side side = SideOf(ReadRecordFile(file), password);
        // Answers the player-info dialog that Load Game opens. A finished (review) game is viewed
        // from the side SideOf found, a game awaiting White takes --name, and without --name the
        // caller is taken as Black. Refusals become view messages so that Refused can print them.
        view_.OnPlayerInfoDialog = [&](PlayerInfoDialogModel& m) {
            if (m.ForReview()) {
                m.ChooseSide(side);
            } else if (m.WhiteNameEditable() && name) {
                m.EditWhiteName(*name);
            } else if (m.WhiteNameEditable()) {
                m.ChooseSide(Side::Black);  // Black looking at the game he started
            }
            m.EditPassword(password);
            const PlayerInfoOk ok = m.Ok();
            if (!ok.Accepted && !ok.Message.empty()) view_.DialogSaid(ok.Message);
            if (!ok.Accepted && m.WhiteNameEditable() && !name)
                view_.DialogSaid("To join this game as White, give your name with --name.");
        };
        view_.OpenChoices = {file};
        game_.Run(Command::LoadGame);
        // The handler refers to this call's locals, so it must not stay installed after the call
        // returns.
        view_.OnPlayerInfoDialog = nullptr;
        // Success is judged by the save path the game now holds; passing 0 prints every message of
        // the open.
        if (State().Saving.SavePath != file) Refused(0, "The game in " + file + " was not opened.");
    }

    // Writes the game through Save Game As.
    void SaveAs(const std::string& file) {
        const std::size_t from = view_.Messages.size();
        view_.SaveChoices = {file};
        game_.Run(Command::SaveGameAs);
        // The chosen path alone is not enough: the game must also report itself saved. Only
        // messages from this call, counted from `from`, are printed.
        if (State().Saving.SavePath != file || !State().Saving.GameSaved) Refused(from, "The game was not saved.");
    }

    bool MyTurn() const {
        const GameState& s = State();
        // MovesLocked makes this false even when the local side is to move; RefuseOffTurn then
        // says the opponent's answer is awaited.
        return s.Turn.Type != GameType::Review && s.Turn.SideToMove == s.Turn.LocalSide && !s.Turn.MovesLocked;
    }
    // Half-moves 1 and 2 are opening 2-stacks: PlayRow builds them from Openings instead of
    // Candidates, and Describe lists no candidates or tenders for them.
    bool OpeningDue() const { return State().Turn.MoveNumber <= 2; }

    // Off his turn a player learns whose turn it is.
    [[noreturn]] void RefuseOffTurn() {
        // Each Refused call ends the command, so the order of the checks matters: review first,
        // then a locked local turn, then the opponent's turn. White's name is left out while it is
        // still UnknownWhiteName, which gives "It is not your turn: White is to move."
        const GameState& s = State();
        if (s.Turn.Type == GameType::Review) Refused(view_.Messages.size(), "The game is over: nobody moves in it.");
        const Side mover = s.Turn.SideToMove;
        const std::string& name = mover == Side::White ? s.Identity.WhiteName : s.Identity.BlackName;
        const std::string side = mover == Side::White ? "White" : "Black";
        std::string who = side;
        if (!(mover == Side::White && name == UnknownWhiteName)) who += " (" + name + ")";
        if (mover == s.Turn.LocalSide) {
            Refused(view_.Messages.size(), "You cannot move now: the game waits for your opponent's answer.");
        }
        Refused(view_.Messages.size(), "It is not your turn: " + who + " is to move.");
    }

    // The candidate rows of an ordinary half-move of the local side.
    PositionArray Candidates() {
        const GameState& s = State();
        PositionArray list;
        const int first = FirstPieceOf(s.Turn.LocalSide);
        // Only the local side's twelve pieces (first to first + 11) are generated, and MovesOnly
        // leaves tenders out, because DescribeTenders lists those separately.
        engine_.GenerateMoves(s.WorkingPosition, list, first, first + 11, VortanaEngine::IdentityFilter(),
                              GenerationMode::MovesOnly, s.GameHistory.back());
        return list;
    }
    // The opening 2-stacks of `side` on `square`, built on `position`.
    PositionArray Openings(Side side, const Position& position, int square) {
        PositionArray source{position};
        PositionArray list = EmptyPositionArray();
        SeededRandom unused(0);  // drawn from only for a random square
        if (side == Side::Black) {
            engine_.GenerateBlackOpenings(source, list, square, unused);
        } else {
            engine_.GenerateWhiteOpenings(source, list, square, unused);
        }
        return list;
    }

    // The game as JSON, as the player at the screen sees it.
    json Describe() {
        // Prompt and message texts from the window have their CR and CR LF breaks turned into LF.
        // Candidates and tenders are listed only under one shared condition (the local side's
        // turn, past the openings, and not answering), and are otherwise empty arrays.
        const GameState& s = State();
        json out;
        out["gameName"] = s.Identity.GameName;
        out["whiteName"] = s.Identity.WhiteName;
        out["blackName"] = s.Identity.BlackName;
        out["gameType"] = s.Turn.Type == GameType::Email    ? "email"
                          : s.Turn.Type == GameType::Review ? "review"
                                                            : "computer";
        out["gamePhase"] = CodeNumber(s.Turn.Phase);
        out["halfMoves"] = s.LastHistoryRow();
        out["sideToMove"] = SideName(s.Turn.SideToMove);
        out["you"] = SideName(s.Turn.LocalSide);
        out["turn"] = s.Turn.Type == GameType::Review ? "none" : MyTurn() ? "yours" : "opponent";
        out["prompt"] = PlainLines(view_.Prompt);
        json messages = json::array();
        for (const std::string& text : MessagesSince(0)) messages.push_back(PlainLines(text));
        out["messages"] = messages;
        out["position"] = FormatPosition(s.WorkingPosition);
        json held = json::array();
        // Pieces of the opponent side marked as prisoners in the working position, by piece
        // number, from FirstPieceOf to LastPieceOf inclusive.
        for (int p = FirstPieceOf(s.Turn.OpponentSide); p <= LastPieceOf(s.Turn.OpponentSide); ++p)
            if (s.WorkingPosition[p].IsPrisoner()) held.push_back(p);
        out["prisonersHeld"] = held;
        json candidates = json::array();
        if (MyTurn() && !OpeningDue() && !s.Tender.Answering) {
            const PositionArray list = Candidates();
            // Rows are read from 1 to LastRow, the same list PlayRow indexes, so position K in
            // this array is the row that --row K enters.
            for (int r = 1; r <= LastRow(list); ++r) candidates.push_back(FormatPosition(list[std::size_t(r)]));
        }
        out["candidates"] = candidates;
        out["tenders"] = DescribeTenders();
        // The key is present only while the local side is answering a tender.
        if (s.Tender.Answering) out["tender"] = DescribeTender();
        return out;
    }

private:
    static const char* SideName(Side side) { return side == Side::White ? "white" : "black"; }

    // The side `password` belongs to in the newest record of `text` (Black
    // when neither): the side a finished game is viewed from.
    static Side SideOf(const std::string& text, const std::string& password) {
        // The stored WhitePassword is the password scrambled with the game name, so the given
        // password is scrambled the same way and compared; anything else, including a record that
        // cannot be read, yields Black.
        try {
            const GameRecord record = ReadNewestRecord(text).Record;
            if (ScrambleText(password, record.GameName) == record.WhitePassword) return Side::White;
        } catch (const VortanaError&) {
            // The open itself says what is wrong with the file.
        }
        return Side::Black;
    }

    // The prisoner tenders the local player may make now, each as its piece numbers.
    json DescribeTenders() {
        const GameState& s = State();
        json tenders = json::array();
        if (!MyTurn() || OpeningDue() || s.Tender.Answering) return tenders;
        PositionArray list;
        const int first = FirstPieceOf(s.Turn.LocalSide);
        // WithTenders produces rows that may mark pieces as MoveTendered; each such row becomes
        // one array of tendered piece numbers across all PieceCount pieces, and rows with no
        // tendered piece are skipped.
        engine_.GenerateMoves(s.WorkingPosition, list, first, first + 11, VortanaEngine::IdentityFilter(),
                              GenerationMode::WithTenders, s.GameHistory.back());
        for (int r = 1; r <= LastRow(list); ++r) {
            json pieces = json::array();
            for (int p = 1; p <= PieceCount; ++p)
                if (list[std::size_t(r)][p].MoveType == MoveTendered) pieces.push_back(p);
            if (!pieces.empty()) tenders.push_back(pieces);
        }
        return tenders;
    }

    // Reads the offer from TenderPosition: its tendered pieces, its point total, whether the
    // refuse control is enabled now, and each possible response as the pieces it returns. A
    // response returning no piece still adds an empty array, so answers has one entry per response
    // row.
    json DescribeTender() {
        const GameState& s = State();
        json tender;
        json pieces = json::array();
        const Position& offer = s.Tender.TenderPosition;
        for (int p = 1; p <= PieceCount; ++p)
            if (offer[p].MoveType == MoveTendered) pieces.push_back(p);
        tender["pieces"] = pieces;
        tender["points"] = s.Tender.Total;
        tender["canRefuse"] = game_.Context().IsEnabled(Control::ExchangeRefuseButton);
        PositionArray answers;
        engine_.ListTenderResponses(s.Tender.TenderPosition, answers);
        json choices = json::array();
        for (int r = 1; r <= LastRow(answers); ++r) {
            json given = json::array();
            for (int p = 1; p <= PieceCount; ++p)
                if (answers[std::size_t(r)][p].MoveType == MoveAnswerReturned) given.push_back(p);
            choices.push_back(given);
        }
        tender["answers"] = choices;
        return tender;
    }

    // Declaration order is initialization order: game_ is built on view_, and hand_ on game_ and
    // view_'s dialog handlers, so these members must keep this order.
    HeadlessView view_;
    Game game_;
    HalfMoveHand hand_;
    VortanaEngine engine_;
};

// Indents by two spaces and writes non-ASCII characters as they are; error_handler_t::replace
// substitutes invalid UTF-8 in names or messages instead of letting dump throw.
void PrintJson(const json& value) { std::cout << value.dump(2, ' ', false, json::error_handler_t::replace) << '\n'; }

void RefuseLineBreaks(const std::string& text, const char* option) {
    // Only CR and LF are refused here; RunNew calls this before any table exists, so such input
    // starts nothing.
    if (text.find_first_of("\r\n") != std::string::npos)
        throw VortanaError(ErrorNumber::InvalidArgument, std::string(option) + " must not hold a line break");
}

// Comments as records keep them: CR LF line ends.
std::string RecordLines(const std::string& text) {
    // An LF not already preceded by CR gets one; an existing CR LF is kept and a lone CR is
    // copied, so "a\nb\r\nc" becomes "a\r\nb\r\nc".
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

CLI::Option* AddSquare(CLI::App* cmd, int& square, const char* what) {
    // The range check is added first and stops any value outside 0..15, so std::stoi in the
    // perimeter check sees a whole number; an empty string from the lambda means the value is
    // accepted.
    return cmd->add_option("--square", square, what)->check(CLI::Range(0, 15))->check([](const std::string& text) {
        return IsPerimeter(std::stoi(text)) ? std::string() : "not a perimeter square (0 1 2 3 4 7 8 11 12 13 14 15)";
    });
}

// ---- mail new ---------------------------------------------------------------------------

struct NewOptions {
    // These defaults never take effect, because AddNew marks every option required.
    std::string GameName, Name, Password, Out;
    int Square = 0;
    int Opening = 1;
};

// Runs Start New Game with the dialog filled from the options, then makes Black's opening and
// saves the game. Each step is checked against the game state, and a refusal ends the command
// before SaveAs writes anything.
void RunNew(const NewOptions& o) {
    RefuseLineBreaks(o.GameName, "--game-name");
    RefuseLineBreaks(o.Name, "--name");
    MailTable table;
    HeadlessView& view = table.View();
    // Every field's warning, and a refused Ok, are said to the view so that they become the
    // messages Refused prints.
    view.OnNewGameDialog = [&](NewGameDialogModel& m) {
        m.ChooseEmail();
        for (const std::optional<std::string>& warning :
             {m.EditGameName(o.GameName), m.EditYourName(o.Name), m.EditPassword(o.Password)})
            if (warning) view.DialogSaid(*warning);
        // The password shown back in the window is left out here: only the refusals are said.
        const NewGameOk ok = m.Ok();
        if (!ok.Accepted) view.DialogSaid(ok.Message);
    };
    table.TheGame().Run(Command::StartNewGame);
    // Only an e-mail game type counts as started; passing 0 prints everything the dialog said.
    if (table.State().Turn.Type != GameType::Email) table.Refused(0, "The new game was not started.");

    // The list is built on InitialPosition, so --opening K counts rows of the start position's
    // list and must lie in 1..LastRow: with 5 openings, K = 6 is refused with a message naming 5.
    const PositionArray openings = table.Openings(Side::Black, InitialPosition(), o.Square);
    if (o.Opening < 1 || o.Opening > LastRow(openings)) {
        throw VortanaError(ErrorNumber::InvalidArgument, "--opening " + std::to_string(o.Opening) + ": the list has " +
                                                             std::to_string(LastRow(openings)) +
                                                             " openings on square " + std::to_string(o.Square));
    }
    const Position& chosen = openings[std::size_t(o.Opening)];
    const std::size_t from = view.Messages.size();
    table.Hand().EnterOpening(chosen);
    // Entered confirms that the hand placed exactly that row; `from` keeps earlier dialog messages
    // out of this refusal.
    if (!table.Hand().Entered(chosen)) table.Refused(from, "The opening was not made.");
    table.SaveAs(o.Out);
    PrintJson(table.Describe());
}

void AddNew(CLI::App* mail) {
    // The options live in a shared_ptr copied into the callback, because CLI11 fills these fields
    // during parsing, after AddNew has returned.
    auto o = std::make_shared<NewOptions>();
    auto* cmd = mail->add_subcommand("new",
                                     "Start a new e-mail game as Black with an opening 2-stack and write its "
                                     "record; prints the game as 'mail show' does");
    cmd->add_option("--game-name", o->GameName, "the name of the game")->required();
    cmd->add_option("--name", o->Name, "your name")->required();
    cmd->add_option("--password", o->Password, "your password for this game")->required();
    AddSquare(cmd, o->Square, "the perimeter square of your opening")->required();
    cmd->add_option("--opening", o->Opening,
                    "row K of the list 'vortana-cli openings --side black --square S' prints for the start position")
        ->required();
    cmd->add_option("--out", o->Out, "the record file to write")->required();
    cmd->callback([o] { RunNew(*o); });
}

// ---- mail show ------------------------------------------------------------------------------

struct ShowOptions {
    std::string File, Password;
    std::optional<std::string> Name;
};

void AddShow(CLI::App* mail) {
    auto o = std::make_shared<ShowOptions>();
    auto* cmd = mail->add_subcommand(
        "show",
        "Open a record as your side and print JSON: gameName, whiteName, blackName, gameType, gamePhase, "
        "halfMoves, sideToMove, you, turn (yours, opponent or none), prompt, messages, position, "
        "prisonersHeld, candidates (rows as 'generate' prints them, when it is your turn to move), tenders "
        "(the tenders you may make, as piece numbers) and, when you answer a tender, tender (pieces, points, "
        "canRefuse, answers)");
    cmd->add_option("file", o->File, "the record file")->required();
    cmd->add_option("--password", o->Password, "your password for this game")->required();
    cmd->add_option("--name", o->Name, "your name, when you join a new game as White");
    // Show only opens the game and prints it; no SaveAs runs.
    cmd->callback([o] {
        MailTable table;
        table.Open(o->File, o->Password, o->Name);
        PrintJson(table.Describe());
    });
}

// ---- mail move ------------------------------------------------------------------------------

struct MoveOptions {
    std::string File, Password, Out;
    std::optional<std::string> Name, Comment;
    std::optional<int> Square;
    std::optional<int> Row;
    // Piece numbers, each checked by AddMove to lie in 1..24; an empty vector means the option was
    // not given.
    std::vector<int> Tender, Answer;
    bool Refuse = false, Resign = false;
    std::optional<ComputerLevel> Computer;
    // Seed, Nodes and TimeMs are read only by PlayComputer.
    std::optional<std::uint64_t> Seed, Nodes;
    std::optional<int> TimeMs;
};

// Whether `row` holds a tender of `owner`'s pieces.
bool TendersOf(const Position& row, Side owner) {
    for (int p = FirstPieceOf(owner); p <= LastPieceOf(owner); ++p)
        if (row[p].MoveType == MoveTendered) return true;
    return false;
}

// The pieces a row marks with `moveType`, in number order.
std::vector<int> PiecesMarked(const Position& row, int moveType) {
    std::vector<int> pieces;
    for (int p = 1; p <= PieceCount; ++p)
        if (row[p].MoveType == moveType) pieces.push_back(p);
    return pieces;
}

// What the level decides for the local side, entered as the player would:
// an opening, a half-move, a tender, or the answer to (or refusal of) the
// opponent's tender.
void PlayComputer(MailTable& table, const MoveOptions& o) {
    // s refers into the game's state, so each phase and row check after a Run sees the state that
    // Run left.
    const GameState& s = table.State();
    Game& game = table.TheGame();
    if (!table.MyTurn()) table.RefuseOffTurn();
    const ComputerLevel level = *o.Computer;
    std::unique_ptr<RandomSource> random;
    // A seed makes the choice repeatable; without one, the clock supplies chance and two runs may
    // differ.
    if (o.Seed)
        random = std::make_unique<SeededRandom>(*o.Seed);
    else
        random = std::make_unique<ClockRandom>();
    ThinkingLimits limits;
    limits.Nodes = o.Nodes;
    limits.Milliseconds = o.TimeMs;
    const Side side = s.Turn.LocalSide;
    const std::size_t from = table.View().Messages.size();
    // An answer is chosen on the game with the tender as its last row.
    PositionArray history = s.GameHistory;
    // When answering, the opponent's tender is the row to answer from. It is appended to a copy of
    // the history unless the newest row already marks the local side's pieces as tendered, so it
    // never appears twice.
    if (s.Tender.Answering && !TendersOf(history.back(), side)) history.push_back(s.Tender.TenderPosition);
    const Position& working = s.Tender.Answering ? history.back() : s.WorkingPosition;
    PositionArray candidates = EmptyPositionArray();
    LevelChooser chooser;
    // Choose fills candidates and returns the kind of turn and its mover; a mover other than the
    // local side is treated as off turn.
    const ComputerTurn turn = chooser.Choose(LevelRequest{level, limits, {}}, history, working, candidates, *random);
    if (turn.Mover != side) table.RefuseOffTurn();
    switch (turn.Kind) {
    case ComputerTurnKind::Refusal:
        game.Run(Command::RefuseExchange);
        // Each outcome is confirmed by the phase the game reaches: TenderRefused here,
        // ExchangeDone for an answer, and TenderPending plus exactly one new history row for a
        // tender.
        if (s.Turn.Phase != GamePhase::TenderRefused) table.Refused(from, "The tender was not refused.");
        return;
    // Refused does not return, so NoMove never falls through to the default.
    case ComputerTurnKind::NoMove:
        table.Refused(from, s.Tender.Answering ? "There is no legal answer to the tender."
                                               : "There is no legal half-move to make.");
    default: break;
    }
    const Position chosen = ChosenRow(turn, candidates);
    // Counted before the tender is made, so rows + 1 confirms that the exchange added exactly one
    // row.
    const int rows = s.LastHistoryRow();
    switch (turn.Kind) {
    case ComputerTurnKind::Answer:
        // Answers and tenders are both entered by putting the marked pieces in the tender box and
        // running Exchange; they differ only in the mark read and the phase expected.
        table.Hand().PutInTenderBox(PiecesMarked(chosen, MoveAnswerReturned));
        game.Run(Command::Exchange);
        if (s.Turn.Phase != GamePhase::ExchangeDone) table.Refused(from, "That answer was not given.");
        return;
    case ComputerTurnKind::BlackOpening:
    // Openings and ordinary half-moves break out of the switch to the shared check below, while
    // the other kinds return after their own check.
    case ComputerTurnKind::WhiteOpening: table.Hand().EnterOpening(chosen); break;
    case ComputerTurnKind::Tender:
        table.Hand().PutInTenderBox(PiecesMarked(chosen, MoveTendered));
        game.Run(Command::Exchange);
        if (s.Turn.Phase != GamePhase::TenderPending || s.LastHistoryRow() != rows + 1)
            table.Refused(from, "Those prisoners were not tendered.");
        return;
    default: table.Hand().EnterMove(chosen); break;
    }
    // A half-move counts as made only when the hand entered that row and the turn passed to the
    // other side.
    if (!table.Hand().Entered(chosen) || s.Turn.SideToMove == s.Turn.LocalSide)
        table.Refused(from, "That half-move was not made.");
}

// Enters row K of whichever list is due, the openings or the candidates, so K means the row
// numbering that list prints for the current position.
void PlayRow(MailTable& table, const MoveOptions& o) {
    const GameState& s = table.State();
    if (!table.MyTurn()) table.RefuseOffTurn();
    const int k = *o.Row;
    PositionArray list;
    const bool opening = table.OpeningDue();
    if (opening) {
        if (!o.Square) throw VortanaError(ErrorNumber::InvalidArgument, "--square is needed for an opening 2-stack");
        // Built on the game's working position, unlike RunNew, which builds on the start position.
        list = table.Openings(s.Turn.LocalSide, s.WorkingPosition, *o.Square);
        if (LastRow(list) < 1) {
            // The window's own refusal: the first reserve piece dropped there.
            const std::size_t from = table.View().Messages.size();
            table.Hand().Drag(FirstPieceOf(s.Turn.LocalSide) + 8, DropPlace{*o.Square, false, false});
            table.Refused(from, "No opening 2-stack can be built on square " + std::to_string(*o.Square) + ".");
        }
    } else {
        list = table.Candidates();
    }
    // --row is checked against the list it indexes: with 7 rows, --row 0 or --row 8 is an
    // InvalidArgument that names 7.
    if (k < 1 || k > LastRow(list)) {
        throw VortanaError(ErrorNumber::InvalidArgument,
                           "--row " + std::to_string(k) + ": the list has " + std::to_string(LastRow(list)) + " rows");
    }
    const Position chosen = list[std::size_t(k)];
    const std::size_t from = table.View().Messages.size();
    if (opening) {
        table.Hand().EnterOpening(chosen);
    } else {
        table.Hand().EnterMove(chosen);
    }
    if (!table.Hand().Entered(chosen) || s.Turn.SideToMove == s.Turn.LocalSide)
        table.Refused(from, "That half-move was not made.");
}

// Opens the record, applies the comment, runs one branch, then saves to --out and prints the game
// as show does. A refusal in any branch throws before SaveAs, so --out is not written.
void RunMove(const MoveOptions& o) {
    MailTable table;
    table.Open(o.File, o.Password, o.Name);
    Game& game = table.TheGame();
    const GameState& s = table.State();
    // The comment is stored with CR LF line ends, and before the half-move is entered.
    if (o.Comment) game.CommentsEdited(RecordLines(*o.Comment));
    const std::size_t from = table.View().Messages.size();
    // Taking the row count before the tender lets the check below require exactly one new row.
    const int rows = s.LastHistoryRow();
    if (o.Row) {
        PlayRow(table, o);
    } else if (o.Computer) {
        PlayComputer(table, o);
    } else if (!o.Tender.empty()) {
        if (!table.MyTurn()) table.RefuseOffTurn();
        // A pending tender of the opponent's must be answered or refused before the local side may
        // tender.
        if (s.Tender.Answering) table.Refused(from, "You must answer your opponent's tender first.");
        table.Hand().PutInTenderBox(o.Tender);
        game.Run(Command::Exchange);
        if (s.Turn.Phase != GamePhase::TenderPending || s.LastHistoryRow() != rows + 1)
            table.Refused(from, "Those prisoners were not tendered.");
    } else if (!o.Answer.empty()) {
        if (!s.Tender.Answering) table.Refused(from, "There is no tender of your opponent's to answer.");
        table.Hand().PutInTenderBox(o.Answer);
        game.Run(Command::Exchange);
        if (s.Turn.Phase != GamePhase::ExchangeDone) table.Refused(from, "That answer was not given.");
    } else if (o.Refuse) {
        if (!s.Tender.Answering) table.Refused(from, "There is no tender of your opponent's to refuse.");
        // Refusal is allowed only while the game enables its refuse control.
        if (!game.Context().IsEnabled(Control::ExchangeRefuseButton))
            table.Refused(from, "This tender may not be refused: you hold prisoners of equal or lesser value.");
        game.Run(Command::RefuseExchange);
        if (s.Turn.Phase != GamePhase::TenderRefused) table.Refused(from, "The tender was not refused.");
    } else if (o.Resign) {
        if (s.Turn.Type == GameType::Review) table.Refused(from, "The game is over: there is nothing to resign.");
        if (!game.Context().IsEnabled(Control::ResignButton))
            table.Refused(from, "You may resign only when it is your turn to move.");
        // Yes is queued before Run so the view has an answer ready for Resign's question.
        table.View().Answers.push_back(Answer::Yes);
        game.Run(Command::Resign);
        if (s.Turn.Phase != GamePhase::ResignSent && s.Turn.Phase != GamePhase::GameOver)
            table.Refused(from, "The resignation was not made.");
    }
    table.SaveAs(o.Out);
    PrintJson(table.Describe());
}

void AddMove(CLI::App* mail) {
    auto o = std::make_shared<MoveOptions>();
    auto* cmd = mail->add_subcommand(
        "move",
        "Open a record as your side, make your half-move and write the new record; prints the game as "
        "'mail show' does. Refused half-moves end with the window's message and status 1");
    cmd->add_option("file", o->File, "the record file")->required();
    cmd->add_option("--password", o->Password, "your password for this game")->required();
    cmd->add_option("--name", o->Name, "your name, when you join a new game as White");
    // Only the range is checked here, unlike the perimeter check AddSquare adds for mail new.
    cmd->add_option("--square", o->Square, "the perimeter square of your opening 2-stack")->check(CLI::Range(0, 15));
    auto* group = cmd->add_option_group("half-move", "what you do (exactly one)");
    group->add_option("--row", o->Row,
                      "row K of your candidates (for an opening 2-stack: of 'vortana-cli openings --side S "
                      "--square S' built on the position 'mail show' prints)");
    group->add_option("--tender", o->Tender, "tender these prisoners you hold (piece numbers)")
        ->check(CLI::Range(1, 24));
    group->add_option("--answer", o->Answer, "answer the tender with these prisoners you hold (piece numbers)")
        ->check(CLI::Range(1, 24));
    group->add_flag("--refuse", o->Refuse, "refuse the tender");
    group->add_flag("--resign", o->Resign, "resign the game");
    AddLevelOption(group, "--computer", o->Computer,
                   "let the computer make your half-move at this level, from what your side knows only (it "
                   "also tenders, answers and refuses tenders)");
    // Exactly one option of the group is required; the if-chain in RunMove relies on this, since
    // it would act on only the first option it tests.
    group->require_option(1);
    // --seed and the budget options sit outside the group and are read only by PlayComputer, so
    // without --computer they have no effect.
    cmd->add_option("--seed", o->Seed, "with --computer: seed of its chance (default: the clock)");
    AddBudgetOptions(cmd, o->Nodes, o->TimeMs);
    cmd->add_option("--comment", o->Comment, "comments for your opponent");
    cmd->add_option("--out", o->Out, "the record file to write")->required();
    cmd->callback([o] { RunMove(*o); });
}

}  // namespace

void AddMailCommands(CLI::App& app) {
    auto* mail = app.add_subcommand("mail", "Play an e-mail game without a window: new, show, move");
    // A bare 'mail' is a usage error: one of new, show or move must follow.
    mail->require_subcommand(1);
    AddNew(mail);
    AddShow(mail);
    AddMove(mail);
}

}  // namespace vortana::cli
