// The play layer reaching up into the window.
#include "play/GameView.h"
#include "ui/main/MainWindow.h"
