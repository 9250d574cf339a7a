#pragma once
// What the play layer last told the window's board and controls, kept beside
// the real roles: a command that fails half-way puts the game back as it was
// before it, and the window must then show again what it showed then. The
// play layer is the only one that tells the window what to show, so what it
// told is what the window showed.
//
// Each memory plays its role in front of the window's own: every call goes on
// to the window unchanged, and is remembered on the way.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "play/BoardView.h"
#include "play/ControlsView.h"
#include "play/Drawing.h"

namespace vortana {

class ControlsMemory final : public ControlsView {
public:
    // What the controls were told, by control and index; a control never
    // told anything is absent and shows whatever the window gave it.
    struct Told {
        std::map<std::pair<Control, int>, bool> Enabled;
        std::map<std::pair<Control, int>, bool> Visible;
        std::map<std::pair<Control, int>, std::string> Captions;
        std::map<Control, bool> Checked;
        std::optional<std::string> Prompt;
        std::optional<bool> WindowEnabled;
    };

    explicit ControlsMemory(ControlsView& window) : window_(window) {}

    const Told& WhatWasTold() const { return told_; }
    // Tells the window again whatever `before` holds and differs from what it
    // was told since.
    void TellAgain(const Told& before);
    // The player changed a box's text himself (the comments): the window
    // already shows it.
    void NoteTyped(Control c, const std::string& text) { told_.Captions[{c, 0}] = text; }
    // Whether the controls of a command can be clicked now: one of them was
    // last told to be enabled, or was never told.
    bool MayBeClicked(Control c) const;

    void SetEnabled(Control c, bool enabled, int index = 0) override;
    void SetChecked(Control c, bool checked) override;
    void SetCaption(Control c, const std::string& text, int index = 0) override;
    void SetVisible(Control c, bool visible, int index = 0) override;
    void SetFocus(Control c) override { window_.SetFocus(c); }
    std::string ControlText(Control c) override { return window_.ControlText(c); }
    void SetWindowEnabled(bool enabled) override;
    void ShowPrompt(const std::string& text) override;
    // Passed on, not remembered: Game shows the title after every flow, from
    // the state as the flow left it or as a failure put it back.
    void ShowGameTitle(const std::string& gameName, bool unsavedChanges) override {
        window_.ShowGameTitle(gameName, unsavedChanges);
    }

private:
    ControlsView& window_;
    Told told_;
};

class BoardMemory final : public BoardView {
public:
    // The picture the board was told to show: the last drawing (none after
    // the pieces were taken off), and which pieces were made draggable or
    // not since.
    struct Told {
        std::optional<PositionDrawing> Drawing;
        std::array<std::optional<bool>, PieceCount + 1> Draggable{};
    };

    explicit BoardMemory(BoardView& window) : window_(window) {}

    const Told& WhatWasTold() const { return told_; }
    // Paints `before` again from a clean board: its drawing and its
    // draggable pieces, with no outline, tint or piece in hand left over.
    void TellAgain(const Told& before);

    void DrawPosition(const PositionDrawing& drawing) override;
    void ClearSurface() override { window_.ClearSurface(); }
    void ResetPieces() override;
    void SetDraggable(int piece, bool draggable) override;
    void PutBack(const PieceFace& piece) override { window_.PutBack(piece); }
    void ShowTurnedOver(const PieceFace& pressed, Face face) override { window_.ShowTurnedOver(pressed, face); }
    void OutlineSquare(int square) override { window_.OutlineSquare(square); }
    void ShowLegalSquares(const ReachMap& squares) override { window_.ShowLegalSquares(squares); }
    void ShowSuggestedSquares(const ReachMap& squares) override { window_.ShowSuggestedSquares(squares); }

private:
    BoardView& window_;
    Told told_;
};

}  // namespace vortana
