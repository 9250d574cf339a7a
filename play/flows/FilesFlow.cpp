#include "play/flows/FilesFlow.h"

namespace vortana {

FilesFlow::FilesFlow(PlayContext& context) : context_(context) {}

void FilesFlow::Exit() { context_.View.CloseWindow(); }

}  // namespace vortana
