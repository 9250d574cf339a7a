#pragma once
// What the information window is opened with: a plain value the opener fills
// from the game, so that the window never reaches into the play layer.

#include "engine/Position.h"

namespace vortana::ui {

struct InfoRequest {
    enum class Page {
        General,  // Help > Info, a click on the info booth or its "?": the welcome
        Piece,    // a piece dropped on the info booth
    };
    Page Opens = Page::General;
    int Piece = 0;                          // 1..24 with Page::Piece
    GamePhase Phase = GamePhase::NewGame;   // before Black's opening is complete every piece is described off the board
    Side LocalSide = Side::Black;           // whose pieces show both of their markers
    Position ShownRow = InitialPosition();  // the row on the board (at most the last row)
    Position LastHistoryRow = InitialPosition();  // the game's last row

    static InfoRequest General() { return {}; }
    static InfoRequest ForPiece(int piece, GamePhase phase, Side localSide, const Position& shownRow,
                                const Position& lastHistoryRow) {
        InfoRequest r;
        r.Opens = Page::Piece;
        r.Piece = piece;
        r.Phase = phase;
        r.LocalSide = localSide;
        r.ShownRow = shownRow;
        r.LastHistoryRow = lastHistoryRow;
        return r;
    }
};

}  // namespace vortana::ui
