/*
 * Carries out the Help commands through the window's dialogs and message boxes, and keeps Show
 * Legal Moves the same in the game state, the menu's check mark and the stored settings. Windows
 * that cover the board are followed by a redraw from the review flow. The page for a piece is
 * built from the game history as it stands.
 */
#include "play/flows/HelpFlow.h"

#include <algorithm>

#include "play/HelpTexts.h"

namespace vortana {

HelpFlow::HelpFlow(PlayContext& context, ReviewFlow& review)
    : context_(context), state_(context.State), review_(review) {}

void HelpFlow::ShowInformation() {
    context_.Dialogs.ShowInfoWindow(InfoPage{});
    review_.RefreshScreen();
}

void HelpFlow::ShowPieceInformation(int piece) { context_.Dialogs.ShowInfoWindow(PieceInfoPage(piece)); }

InfoPage HelpFlow::PieceInfoPage(int piece) const {
    InfoPage page;
    page.Piece = piece;
    page.Phase = state_.Turn.Phase;
    page.LocalSide = state_.Turn.LocalSide;
    const int last = state_.LastHistoryRow();
    // With no recorded row past the first, both rows of the page are the working position.
    if (last < 1) {
        // Nothing recorded yet: the pieces are where the board shows them.
        page.ShownRow = page.LastRow = state_.WorkingPosition;
        return page;
    }
    // The shown row is clamped into 1..last, so a row out of range still names a recorded one:
    // with last 5 and Row 7 the page shows row 5.
    const int shown = std::clamp(state_.Shown.Row, 1, last);
    page.ShownRow = state_.GameHistory[static_cast<std::size_t>(shown)];
    page.LastRow = state_.GameHistory[static_cast<std::size_t>(last)];
    return page;
}

void HelpFlow::OrderRealSet() {
    context_.Dialogs.ShowOrderWindow();
    review_.RefreshScreen();
}

void HelpFlow::FlippingPieces() { context_.Message(FlippingPiecesText()); }

void HelpFlow::DevelopmentNote() { context_.Message(DevelopmentText()); }

void HelpFlow::About() { context_.Message(AboutText()); }

void HelpFlow::LoadSettings() {
    SetLegalMovesShown(context_.Desktop.StoredSetting(Setting::ShowLegalMoves).value_or(false));
    // A level the program does not know (a newer version's, a hand-edited
    // file) is Beginner's.
    const std::optional<std::string> level = context_.Desktop.StoredText(Setting::ComputerLevel);
    state_.Turn.Level = LevelFromName(level.value_or("")).value_or(ComputerLevel::Beginner);
}

void HelpFlow::ToggleLegalMoves() {
    SetLegalMovesShown(!state_.Shown.LegalMovesShown);
    context_.Desktop.StoreSetting(Setting::ShowLegalMoves, state_.Shown.LegalMovesShown);
}

// The flag and the menu's check mark are set together here, so both loading and toggling keep them
// alike.
void HelpFlow::SetLegalMovesShown(bool shown) {
    state_.Shown.LegalMovesShown = shown;
    context_.Controls.SetChecked(Control::ShowLegalMovesItem, shown);
}

}  // namespace vortana
