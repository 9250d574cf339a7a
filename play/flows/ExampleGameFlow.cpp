#include "play/flows/ExampleGameFlow.h"

#include "records/ExampleGame.h"

namespace vortana {

ExampleGameFlow::ExampleGameFlow(PlayContext& context, ReviewFlow& review, OpenRecordFlow& openRecord)
    : context_(context), state_(context.State), review_(review), openRecord_(openRecord) {}

void ExampleGameFlow::ExampleGame() {
    if (!CurrentGameMayGo()) return;
    // Opened as any record is; being no file's game, it leaves no file to save to.
    openRecord_.Open(std::string(ExampleGameRecord()), RecordSource::BuiltIn());
}

bool ExampleGameFlow::CurrentGameMayGo() {
    if (state_.Saving.GameSaved) return true;
    // A game can be written only where a flow carries Save Game As.
    if (state_.Saving.CanSave && context_.Commands.Has(Command::SaveGameAs)) {
        const Answer answer =
            context_.Desktop.ShowMessage(MessageKind::YesNoCancel, "Save game to text file.",
                                         "Save current game " + state_.Identity.GameName, Answer::Yes);
        if (answer == Answer::No) return true;
        if (answer == Answer::Yes) context_.Commands.Run(Command::SaveGameAs);
        // Saved, or the save was cancelled or failed (the game stays).
        if (answer == Answer::Yes && state_.Saving.GameSaved) return true;
        review_.RefreshScreen();
        return false;
    }
    const Answer answer = context_.Desktop.ShowMessage(
        MessageKind::YesNo, "Save Current Vortana Game",
        "The current game is in a state that cannot be saved.\rDo you wish to throw this game away?", Answer::No);
    return answer == Answer::Yes;
}

}  // namespace vortana
