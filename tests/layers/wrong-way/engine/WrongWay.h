// The rules engine reaching up into the computer player.
#include "ai/ComputerPlayer.h"
#include "engine/Position.h"
