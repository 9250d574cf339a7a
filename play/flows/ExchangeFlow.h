#pragma once
// Prisoner exchange: the local player tenders prisoners (drags them into the
// tender box, then Tender or Cancel) or answers the opponent's tender
// (drags prisoners in, then Exchange, Reset or Refuse). A tender and its
// answer make one half-move of the tenderer and one history row; while an
// answer is awaited the tender row stands last in the history.

#include "play/PlayContext.h"

namespace vortana {

class ExchangeFlow {
public:
    explicit ExchangeFlow(PlayContext& context);

    // ---- Commands ----------------------------------------------------------------------
    // "Tender" while tendering, "Exchange" while answering.
    void Exchange();
    // "Cancel" while tendering, "Reset" while answering.
    void CancelOrReset();
    // Refuses the opponent's tender (only while Refuse is enabled).
    void Refuse();

    // ---- Drops into the tender box -------------------------------------------------------
    // A held prisoner (`inHand`, the active piece) put into the tender box while tendering.
    void AddToTender(const PieceFace& inHand);
    // A held prisoner put into the tender box to answer the opponent's tender.
    void AddToAnswer(const PieceFace& inHand);

    // ---- Steps of the other flows -----------------------------------------------------------
    // The last history row holds the opponent's tender and the local player is
    // to answer it: keeps it as TenderPosition, marks the answer as under
    // way, captions the tendered prisoners, arms the answer buttons (Refuse
    // only when the tender may be refused) and returns the tender's points.
    int OpenTenderForAnswer();
    // Prisoners put into the tender box and then left there for a move: the
    // move ends the turn, so the tender is gone and its buttons with it.
    void DropUnfinishedTender();

private:
    // Tender: by e-mail the tender is recorded and sent; against the computer
    // the answer comes at once, or a refusal from a level that weighs one.
    void SendTender();
    void TenderToComputer();
    void RefusedByComputer();
    void WithdrawTender();
    // Exchange while answering: a high enough answer completes the exchange.
    void RefuseLowAnswer();
    void CompleteAnswer();
    // The legal answers to the tender being answered.
    PositionArray TenderAnswers();
    // Shows the caption of a held or lost prisoner where the last drawing put it.
    void ShowPrisonerCaption(Control captions, int piece);

    PlayContext& context_;
    GameState& state_;
};

}  // namespace vortana
