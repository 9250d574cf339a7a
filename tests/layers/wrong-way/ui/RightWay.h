// The window may use the toolkit and everything below it.
#include <QWidget>
#include "play/Game.h"
