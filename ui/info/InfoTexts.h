#pragma once
// Everything the information window writes into its manual box: the topic
// texts, the titles and explanations of the animations, the welcome, and the
// descriptions of a piece dropped on the info booth. Lines end with CR LF.

#include <string>

namespace vortana::ui {

enum class InfoTopic {
    ReadFirst,
    HowToStart,
    Object,
    Pieces,
    Movement,
    Onboarding,
    PrisonerExchange,
    Strategy,
    OfficialRules,
};

// The four marker squares beside the map.
enum class Marker { Blue, Red, Twister, Blank };

std::string TopicText(InfoTopic topic);
// The caption of a topic's button.
std::string TopicCaption(InfoTopic topic);

std::string WelcomeText();
// "Game Piece" when the window was not opened for a piece.
std::string GamePieceHint();

// Numbered animations 1..12: the title, and the whole text (title, an empty
// line and the explanation).
std::string AnimationTitle(int number);
std::string AnimationText(int number);

std::string MarkerText(Marker marker);

// A piece dropped on the info booth that is off the board (or any piece
// before both openings are on the board): its name, its exchange value and
// how its kind plays.
std::string OffBoardText(int piece);
// A piece dropped on the info booth from the board: how to read the map.
std::string OnBoardText(int piece);

}  // namespace vortana::ui
