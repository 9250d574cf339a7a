#include "play/flows/ExampleGameFlow.h"

#include "records/ExampleGame.h"

namespace vortana {

ExampleGameFlow::ExampleGameFlow(PlayContext& context, ReviewFlow& review, ReceivedGameFlow& receivedGame)
    : context_(context), state_(context.State), review_(review), receivedGame_(receivedGame) {}

void ExampleGameFlow::ExampleGame() {
    if (!CurrentGameMayGo()) return;
    state_.Saving.GameString = std::string(ExampleGameRecord());
    receivedGame_.OpenRecordText();
    // The example belongs to no file: a later Save must ask where to put it
    // rather than write over the file the previous game came from.
    state_.Saving.SavePath.clear();
}

bool ExampleGameFlow::CurrentGameMayGo() {
    if (state_.Saving.GameSaved) return true;
    // A game can be written only where a flow carries Save Game As.
    if (state_.Saving.CanSave && context_.Commands.Has(Command::SaveGameAs)) {
        const Answer answer = context_.View.ShowMessage(MessageKind::YesNoCancel, "Save game to text file.",
                                                        "Save current game " + state_.Identity.GameName, Answer::Yes);
        if (answer == Answer::No) return true;
        if (answer == Answer::Yes) context_.Commands.Run(Command::SaveGameAs);
        // Saved, or the save was cancelled (the game stays).
        if (answer == Answer::Yes && state_.Saving.GameSaved) return true;
        review_.RefreshScreen();
        return false;
    }
    const Answer answer = context_.View.ShowMessage(
        MessageKind::YesNo, "Save Current Vortana Game",
        "The current game is in a state that cannot be saved.\rDo you wish to throw this game away?", Answer::No);
    return answer == Answer::Yes;
}

}  // namespace vortana
