/*
 * Snapshots the target stack when the dialog opens, then judges each drop of the onboarded piece
 * against the candidate list. The constructor records which piece stands at each height and which
 * of its faces can be seen. Preview and Raised drive the picture during a drag. DropOnPiece and
 * DropAboveStack turn a drop into a height for Judge, which asks VortanaEngine::CandidateExists
 * and then either places the piece with a random comment or sends it home with a refusal. Ok takes
 * the last accepted height, and once the dialog is closed every action is ignored.
 */
#include "play/dialogs/OnboardDialogModel.h"

#include <string>

#include "engine/Errors.h"
#include "engine/VortanaEngine.h"

namespace vortana {

namespace OnboardDialogText {
// Entry 0 is never shown, because DrawComment keeps its index within 1..12.
const std::array<const char*, 13> CommentsOnPiece{
    "",
    "Good move!",
    "Excellent Choice!",
    "Are you sure that's what you want to do?",
    "Hey, you're catching on!",
    "That's an interesting move.",
    "That could work.",
    "That should do it.",
    "Congratulations!",
    "Good going.",
    "Well done.",
    "Good show.",
    "That makes sense.",
};
const std::array<const char*, 13> CommentsAboveStack{
    "",
    "Good move!",
    "Excellent Choice!",
    "Are you sure that's what you want to do?",
    "Hey, you're catching on!",
    "That's an interesting move.",
    "That could work.",
    "OK!",
    "Well done.",
    "That might do it.",
    "Oh, good move!",
    "Did you know these comments are random?",
    "Who knows.",
};
}  // namespace OnboardDialogText

namespace {
std::size_t At(int i) { return static_cast<std::size_t>(i); }

[[noreturn]] void Refuse(const std::string& why) {
    throw VortanaError(ErrorNumber::InvalidArgument, "Onboard dialog: " + why);
}
}  // namespace

// The position and candidate list are held as members, so Flip changes only the dialog's working
// copy.
OnboardDialogModel::OnboardDialogModel(const Position& workingPosition, const PositionArray& moveList, int activePiece,
                                       int targetSquare, RandomSource& random)
    : working_(workingPosition), moveList_(moveList), activePiece_(activePiece), targetSquare_(targetSquare),
      random_(random) {
    // Arguments are checked before anything indexes working_ or pictures_; a bad piece or square
    // throws VortanaError.
    if (activePiece < 1 || activePiece > PieceCount) Refuse("no piece " + std::to_string(activePiece));
    if (targetSquare < 0 || targetSquare >= SquareCount) Refuse("no square " + std::to_string(targetSquare));

    const Side mover = SideOfPiece(activePiece);
    int enemyTop = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        // The onboarded piece itself is left out, so the picture shows only the stack it is
        // joining.
        if (p == activePiece || working_[p].Square != targetSquare) continue;
        const int h = working_[p].Height;
        // pictures_ has slots 0..24 only, so a height outside 1..24 throws before it is used as an
        // index.
        if (h < 1 || h > MaxHeight) Refuse("piece " + std::to_string(p) + " stands at height " + std::to_string(h));
        // stackHeight_ ends as the highest occupied height; any empty height below it keeps a
        // picture with Piece 0.
        if (h > stackHeight_) stackHeight_ = h;
        StackPicture& pic = pictures_[At(h)];
        pic.Piece = p;
        // Own pieces always show their faces; an enemy piece only raises enemyTop and keeps blank
        // faces.
        if (SideOfPiece(p) == mover) {
            pic.Faces = OwnPieceFaces(p, working_[p].Weapon);
        } else if (h > enemyTop) {
            enemyTop = h;
        }
    }
    // The opponent's highest piece shows its face only where the board shows
    // it, on top of the stack; under the mover's pieces it stays blank.
    if (enemyTop > 0 && enemyTop == stackHeight_)
        pictures_[At(enemyTop)].Faces = EnemyTopFaces(working_[pictures_[At(enemyTop)].Piece].Weapon);
}

// Heights outside 1..stackHeight_ get one shared empty picture rather than a slot of pictures_.
const StackPicture& OnboardDialogModel::Picture(int height) const {
    static const StackPicture none{};
    return height >= 1 && height <= stackHeight_ ? pictures_[At(height)] : none;
}

bool OnboardDialogModel::Raised(int height) const {
    // A live preview overrides the raise left by the last accepted drop: with raisedFrom_ 2 and
    // preview_ 4 on a 5-high stack, heights 4 and 5 are raised and heights 2 and 3 are not.
    const int from = preview_ > 0 ? preview_ : raisedFrom_;
    return from > 0 && height >= from && height <= stackHeight_;
}

void OnboardDialogModel::Preview(int height) {
    // Height stackHeight_+1 is the place above the stack: it raises no picture but still hides the
    // last drop's raise; any other height, or a closed dialog, clears the preview.
    preview_ = !closed_ && height >= 1 && height <= stackHeight_ + 1 ? height : 0;
}

SeenFaces OnboardDialogModel::OnboardFaces() const { return OwnPieceFaces(activePiece_, ActiveWeapon()); }

// Clamps the index from RoundIndex into 1..12, so the comment is never the empty entry 0.
int OnboardDialogModel::DrawComment() {
    int n = RoundIndex(12, random_.Draw());
    if (n < 1) n = 1;
    if (n > 12) n = 12;
    return n;
}

OnboardDrop OnboardDialogModel::Judge(int height, const std::array<const char*, 13>& comments, const char* refusal) {
    // The comment is drawn before the verdict, so every judged drop uses one random draw, whether
    // it is accepted or refused.
    const char* comment = comments[At(DrawComment())];
    // The old raise and preview are cleared first, so a refused drop leaves the stack unraised and
    // the piece at home; lastAccepted_ keeps the earlier height.
    raisedFrom_ = 0;
    preview_ = 0;
    // Heights above 24 do not exist (and would ask the candidate test a different question).
    const bool allowed = height >= 1 && height <= MaxHeight &&
                         VortanaEngine::CandidateExists(moveList_, working_, activePiece_, targetSquare_, height);
    if (allowed) {
        place_ = height;
        raisedFrom_ = height;
        okEnabled_ = true;
        message_ = comment;
        lastAccepted_ = height;
        return OnboardDrop::Accepted;
    }
    place_ = 0;
    okEnabled_ = false;
    message_ = refusal;
    return OnboardDrop::Refused;
}

OnboardDrop OnboardDialogModel::DropOnPiece(int height) {
    // Only the pictured heights 1..stackHeight_ take this drop, so on an empty stack it is always
    // ignored.
    if (closed_ || height < 1 || height > stackHeight_) return OnboardDrop::Ignored;
    return Judge(height, OnboardDialogText::CommentsOnPiece, OnboardDialogText::CannotBreakUp);
}

OnboardDrop OnboardDialogModel::DropAboveStack() {
    if (closed_) return OnboardDrop::Ignored;
    // On an empty stack this asks for height 1; on a 24-high stack height 25 is refused by Judge's
    // range check without asking the engine.
    return Judge(stackHeight_ + 1, OnboardDialogText::CommentsAboveStack, OnboardDialogText::CannotPin);
}

void OnboardDialogModel::Flip() {
    if (closed_) return;
    Face& weapon = working_[activePiece_].Weapon;
    // The turned face stays in working_, and working_ is what later drops pass to CandidateExists.
    if (CanTurnOver(activePiece_)) weapon = OtherFace(activePiece_, weapon);
}

void OnboardDialogModel::Ok() {
    // After a refusal okEnabled_ is false, so OK does nothing even though lastAccepted_ still
    // holds an earlier height.
    if (closed_ || !okEnabled_) return;
    result_ = lastAccepted_;
    closed_ = true;
}

void OnboardDialogModel::Cancel() {
    if (closed_) return;
    // A cancelled dialog reports height 0, but a flip made before it stays in working_.
    result_ = 0;
    closed_ = true;
}

}  // namespace vortana
