/*
 * Builds the Help menu's message-box texts as std::string values. Each is made by joining literal
 * pieces, with a bare CR between lines, so two CRs in a row leave an empty line. The email-games
 * text is the exception: it ends each paragraph with CR LF and lets the box do the wrapping. The
 * development, email and about texts append the maker's addresses or the program version.
 */
#include "play/HelpTexts.h"

#include "play/Version.h"

namespace vortana {

namespace {
// A single CR is the line separator. Each function starts from std::string(...), so every later +
// appends to a string instead of trying to add two pointers.
constexpr const char* Cr = "\r";
}  // namespace

std::string FlippingPiecesText() {
    // Line breaks are placed by hand, so lengthening a sentence means moving the CRs to keep the
    // lines near the same width.
    return std::string("Double-click pieces to flip them over.") + Cr + Cr +
           "A piece can be flipped before it is moved." + Cr + "Tip: it is almost always best to onboard Masks" + Cr +
           "with their blank sides facing up.   Later you" + Cr + "can flip them to surprise your opponent." + Cr + Cr +
           "Only the four pieces across the top row" + Cr + "can be flipped.";
}

std::string DevelopmentText() {
    return std::string("The Vortana program is designed to allow you to") + Cr +
           "plug in your own 'computer player' program.  For more" + Cr +
           "information check out our web site or send an email." + Cr + Cr + MakerWebAddress + Cr +
           MakerContactAddress;
}

std::string EmailGamesText() {
    // One line per paragraph: the message box wraps it to its own width,
    // rather than break lines that were cut for another one.
    constexpr const char* End = "\r\n";
    // End + End leaves a blank line between paragraphs. The closing address follows a single End,
    // with nothing after it.
    return std::string("An Email game is played by sending a text record of the game back ") +
           "and forth between the players.  The Vortana program automatically scrambles " +
           "and de-scrambles this record so that hidden information is not revealed." + End + End +
           "To start an Email game select the 'Email' option on the " +
           "'Start New Game' form.  Fill in the password.  This password " +
           "will be required to subsequently open the game." + End + End +
           "When you have completed a move you can either save the game to a " +
           "text file or copy the game to the 'Clipboard' to then paste " + "it directly into an email message." + End +
           End + "When you receive an email response from your opponent you can either " +
           "load the game record from a text file or copy-paste it from the clipboard." + End + End +
           "Check out our web page for information on finding email opponents." + End + MakerWebAddress;
}

std::string AboutText() {
    return std::string("Virtual Vortana") + Cr + "Version " + ProgramVersion + Cr + Cr +
           "Copyright \u00A9 The Virtual Vortana authors.  All rights reserved." + Cr + Cr +
           "You may copy this program and give it away, unchanged and" + Cr +
           "free of charge, as long as this notice goes with it.  It" + Cr + "comes as it is, without any warranty." +
           Cr + Cr + MakerWebAddress;
}

}  // namespace vortana
