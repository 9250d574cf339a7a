# Checks that the turn and the saving flags of the game state are written in
# one place only, the TurnKeeper of the play layer: the move number, the side
# to move, the phase and the previous phase, whether moves are locked, and
# whether the game is saved and may be saved. Run as
#   cmake -DSOURCE_DIR=<tree> -P CheckTurnWriters.cmake
# It fails (and names every line) when another file of play/, ui/, app/ or
# cli/ assigns one of them.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckTurnWriters: give -DSOURCE_DIR=<source tree>")
endif()

set(keeper play/TurnKeeper.h play/TurnKeeper.cpp)
set(field "(Turn\\.(MoveNumber|SideToMove|Phase|PreviousPhase|MovesLocked)|Saving\\.(GameSaved|CanSave))")
set(assignment "${field}[ \t]*(=[^=]|\\+=|-=|\\+\\+|--)|(\\+\\+|--)[A-Za-z_.]*${field}")

set(violations "")
foreach(folder play ui app cli)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    if(file IN_LIST keeper)
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${assignment}")
    foreach(line IN LISTS lines)
      # The line's own semicolons would split the list of findings.
      string(REPLACE ";" "" line "${line}")
      string(STRIP "${line}" line)
      list(APPEND violations "${file}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "The turn written outside the TurnKeeper:\n  ${text}")
endif()
message(STATUS "The turn is written by the TurnKeeper alone.")
