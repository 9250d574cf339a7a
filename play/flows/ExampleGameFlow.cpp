#include "play/flows/ExampleGameFlow.h"

#include "records/ExampleGame.h"

namespace vortana {

ExampleGameFlow::ExampleGameFlow(PlayContext& context, FilesFlow& files, OpenRecordFlow& openRecord)
    : state_(context.State), files_(files), openRecord_(openRecord) {}

void ExampleGameFlow::ExampleGame() {
    if (!files_.CurrentGameMayGo(LetGoQuestions{"Save game to text file.",
                                                "Save current game " + state_.Identity.GameName, MessageKind::YesNo,
                                                "Save Current Vortana Game", "Do you wish to throw this game away?"}))
        return;
    // Opened as any record is; being no file's game, it leaves no file to save to.
    openRecord_.Open(std::string(ExampleGameRecord()), RecordSource::BuiltIn());
}

}  // namespace vortana
