#pragma once
// The window-less view with a log of everything the play layer asked of the
// board, the dialogs and the desktop: drawings, pieces put back or turned
// over, outlines and tints, which pieces may be dragged, the windows and
// dialogs opened, the files chosen and written, the progress shown. Messages,
// answers, captions and the switching of the controls it has from
// HeadlessView.

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "play/Drawing.h"
#include "play/GameState.h"
#include "play/HeadlessView.h"
#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/NewGameDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "play/dialogs/PlayerInfoDialogModel.h"

namespace vortana {
inline void PrintTo(const PieceFace& piece, std::ostream* out) {
    *out << "piece " << piece.Piece << " face " << CodeNumber(piece.Face);
}
}  // namespace vortana

namespace vortana::testing {

class FakeView : public HeadlessView {
public:
    std::vector<std::string> Prompts;
    std::vector<PositionDrawing> Drawings;
    std::vector<PieceFace> PutBacks;
    std::vector<int> Outlines;
    std::vector<std::pair<PieceFace, Face>> TurnedOver;  // the piece pressed, the face it shows now
    std::map<int, bool> Draggable;                       // by piece, as the board was last told
    std::vector<int> InfoWindows;  // the piece of each information window opened (0: the general page)
    std::vector<InfoPage> InfoPages;
    int OrderWindows = 0;
    std::vector<ReachMap> LegalSquares;      // every tinting of the board, in order
    std::vector<ReachMap> SuggestedSquares;  // every ringing of a suggestion, in order
    std::vector<bool> WindowEnabled;
    int MoveDialogs = 0;
    int OnboardDialogs = 0;
    int NewGameDialogs = 0;
    int PlayerInfoDialogs = 0;
    std::vector<std::string> SaveSuggestions;
    int OpenDialogs = 0;
    // Files written (really, so that they can be read back), and a reason
    // that makes every write fail while it is set.
    std::vector<std::pair<std::string, std::string>> Written;
    std::optional<std::string> WriteFailure;
    std::vector<std::pair<int, int>> Progress;
    int Clears = 0;
    int Beeps = 0;
    // What the game-type label read while each message box was up.
    std::vector<std::string> GameTypeAtMessages;

    void DrawPosition(const PositionDrawing& drawing) override { Drawings.push_back(drawing); }
    void ClearSurface() override { ++Clears; }
    void ResetPieces() override {
        for (int p = 1; p <= PieceCount; ++p) Draggable[p] = true;
    }
    void SetDraggable(int piece, bool draggable) override { Draggable[piece] = draggable; }
    void PutBack(const PieceFace& piece) override { PutBacks.push_back(piece); }
    void ShowTurnedOver(const PieceFace& pressed, Face face) override { TurnedOver.emplace_back(pressed, face); }
    void OutlineSquare(int square) override { Outlines.push_back(square); }
    void ShowLegalSquares(const ReachMap& squares) override { LegalSquares.push_back(squares); }
    void ShowSuggestedSquares(const ReachMap& squares) override { SuggestedSquares.push_back(squares); }

    void SetWindowEnabled(bool enabled) override { WindowEnabled.push_back(enabled); }
    void ShowPrompt(const std::string& text) override {
        Prompts.push_back(text);
        HeadlessView::ShowPrompt(text);
    }

    void ShowInfoWindow(const InfoPage& page) override {
        InfoWindows.push_back(page.Piece);
        InfoPages.push_back(page);
    }
    void ShowOrderWindow() override { ++OrderWindows; }
    void RunMoveDialog(MoveDialogModel& model) override {
        ++MoveDialogs;
        HeadlessView::RunMoveDialog(model);
    }
    void RunOnboardDialog(OnboardDialogModel& model) override {
        ++OnboardDialogs;
        HeadlessView::RunOnboardDialog(model);
    }
    void RunNewGameDialog(NewGameDialogModel& model) override {
        ++NewGameDialogs;
        HeadlessView::RunNewGameDialog(model);
    }
    void RunPlayerInfoDialog(PlayerInfoDialogModel& model) override {
        ++PlayerInfoDialogs;
        HeadlessView::RunPlayerInfoDialog(model);
    }

    std::optional<std::string> ChooseSaveFile(const std::string& suggested) override {
        SaveSuggestions.push_back(suggested);
        return HeadlessView::ChooseSaveFile(suggested);
    }
    std::optional<std::string> ChooseOpenFile() override {
        ++OpenDialogs;
        return HeadlessView::ChooseOpenFile();
    }
    std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) override {
        if (WriteFailure) return WriteFailure;
        std::optional<std::string> failure = HeadlessView::WriteTextFile(path, text);
        if (!failure) Written.emplace_back(path, text);
        return failure;
    }
    Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                       Answer defaultButton) override {
        GameTypeAtMessages.push_back(Caption(Control::GameTypeLabel));
        return HeadlessView::ShowMessage(kind, title, text, defaultButton);
    }
    void ShowProgress(int done, int total) override { Progress.emplace_back(done, total); }
    void Beep() override { ++Beeps; }

    std::string LastPrompt() const { return Prompts.empty() ? std::string() : Prompts.back(); }
    void ClearLog() {
        Messages.clear();
        GameTypeAtMessages.clear();
        Prompts.clear();
        Drawings.clear();
        PutBacks.clear();
        Outlines.clear();
        TurnedOver.clear();
        InfoWindows.clear();
        InfoPages.clear();
        OrderWindows = 0;
        LegalSquares.clear();
        SuggestedSquares.clear();
        Progress.clear();
        MoveDialogs = 0;
        OnboardDialogs = 0;
        NewGameDialogs = 0;
        PlayerInfoDialogs = 0;
        OpenDialogs = 0;
        SaveSuggestions.clear();
        Written.clear();
        Mails.clear();
    }
};

}  // namespace vortana::testing
