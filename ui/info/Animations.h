#pragma once
// What the information window shows on its stage and map: the welcome hop,
// the twelve numbered animations of movement and capture, the four marker
// animations, the animations of the topics, and the still pictures of a
// piece dropped on the info booth. Every move an animation plays is one the
// rules allow (or, where it shows a forbidden one, one they forbid); the
// animations say so in their claims, which the tests hold against the engine.

#include "engine/Reach.h"
#include "ui/info/InfoTexts.h"
#include "ui/info/Stage.h"

namespace vortana::ui {

constexpr int NumberedAnimations = 12;

// Three white pieces stacked over the second square hop to the third.
Animation WelcomeAnimation();
// 1..12; the text box gets the animation's title and explanation.
Animation NumberedAnimation(int number);
// A unit of three topped by the marker, and the map filling step by step.
Animation MarkerAnimation(Marker marker);

// A topic's text with what the stage shows for it (an animation for How to
// Start, Object and Onboarding; a still picture or nothing for the others).
Animation TopicAnimation(InfoTopic topic);

// "Game Piece" without a piece: the stage cleared, the hint text.
Animation GamePieceHintAnimation();
// A piece off the board: every kind in its colour, its own kind highlighted.
Animation OffBoardAnimation(int piece);
// A piece on the board: its stack drawn level by level, then its reach on the map.
Animation OnBoardAnimation(const Position& shown, const ReachMap& reach, int piece, Side localSide);

// The map colours of a reach: green moves, red captures, grey start.
std::array<Rgb, SquareCount> ReachColours(const ReachMap& reach);

}  // namespace vortana::ui
