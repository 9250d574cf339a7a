#include "play/flows/HelpFlow.h"

namespace vortana {

HelpFlow::HelpFlow(PlayContext& context, ReviewFlow& review) : context_(context), review_(review) {}

void HelpFlow::ShowInformation() {
    context_.State.Shown.InfoForPiece = false;
    context_.View.ShowInfoWindow(0);
    review_.RefreshScreen();
}

void HelpFlow::ShowPieceInformation(int piece) {
    context_.State.Shown.InfoForPiece = true;
    context_.View.ShowInfoWindow(piece);
}

}  // namespace vortana
