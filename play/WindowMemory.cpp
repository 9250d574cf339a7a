/*
 * Wraps a window so that every setting sent to it is also written into a Told value, which lets an
 * earlier set of settings be sent again later. Each setter forwards to the window first and then
 * records the value under its control, and under its index where it has one. TellAgain on the
 * controls side re-sends only the entries of an earlier Told that differ from what is recorded
 * now. On the board side it wipes the board and restores the earlier drawing and draggable pieces
 * wholesale. MayBeClicked answers from the record alone, without asking the window.
 */
#include "play/WindowMemory.h"

namespace vortana {

// ---- Controls ----------------------------------------------------------------------------

void ControlsMemory::SetEnabled(Control c, bool enabled, int index) {
    window_.SetEnabled(c, enabled, index);
    told_.Enabled[{c, index}] = enabled;
}

void ControlsMemory::SetChecked(Control c, bool checked) {
    window_.SetChecked(c, checked);
    told_.Checked[c] = checked;
}

void ControlsMemory::SetCaption(Control c, const std::string& text, int index) {
    window_.SetCaption(c, text, index);
    told_.Captions[{c, index}] = text;
}

void ControlsMemory::SetVisible(Control c, bool visible, int index) {
    window_.SetVisible(c, visible, index);
    told_.Visible[{c, index}] = visible;
}

void ControlsMemory::SetWindowEnabled(bool enabled) {
    window_.SetWindowEnabled(enabled);
    told_.WindowEnabled = enabled;
}

void ControlsMemory::ShowPrompt(const std::string& text) {
    window_.ShowPrompt(text);
    told_.Prompt = text;
}

bool ControlsMemory::MayBeClicked(Control c) const {
    // Only index 0 is looked up. A control that was never told counts as clickable.
    auto it = told_.Enabled.find({c, 0});
    return it == told_.Enabled.end() || it->second;
}

namespace {

// Calls `tell(key, value)` for every entry of `before` that `now` lacks or holds otherwise.
template <class Map, class Tell>
void TellChanged(const Map& before, const Map& now, Tell&& tell) {
    // Only entries of before are re-sent. An entry that exists only in now is not undone.
    for (const auto& [key, value] : before) {
        auto it = now.find(key);
        if (it == now.end() || it->second != value) tell(key, value);
    }
}

}  // namespace

void ControlsMemory::TellAgain(const Told& before) {
    // The comparison runs against a copy taken on entry, because each re-sent setter also writes
    // into told_.
    const Told now = told_;
    TellChanged(before.Enabled, now.Enabled,
                [this](const auto& key, bool on) { SetEnabled(key.first, on, key.second); });
    TellChanged(before.Visible, now.Visible,
                [this](const auto& key, bool shown) { SetVisible(key.first, shown, key.second); });
    TellChanged(before.Captions, now.Captions,
                [this](const auto& key, const std::string& text) { SetCaption(key.first, text, key.second); });
    TellChanged(before.Checked, now.Checked, [this](Control c, bool checked) { SetChecked(c, checked); });
    // The prompt and the window state are optional; each is re-sent only when before holds a value
    // and it differs.
    if (before.Prompt && before.Prompt != now.Prompt) ShowPrompt(*before.Prompt);
    if (before.WindowEnabled && before.WindowEnabled != now.WindowEnabled) SetWindowEnabled(*before.WindowEnabled);
}

// ---- Board --------------------------------------------------------------------------------

void BoardMemory::DrawPosition(const PositionDrawing& drawing) {
    window_.DrawPosition(drawing);
    told_.Drawing = drawing;
    // A new drawing clears every per-piece draggable record.
    told_.Draggable = {};  // the drawing says which pieces may be taken hold of
}

void BoardMemory::ResetPieces() {
    window_.ResetPieces();
    told_.Drawing.reset();
    // After a reset every piece is recorded as draggable.
    told_.Draggable.fill(true);
}

void BoardMemory::SetDraggable(int piece, bool draggable) {
    window_.SetDraggable(piece, draggable);
    // A piece number out of range still reaches the window but is not recorded.
    if (piece >= 1 && piece <= PieceCount) told_.Draggable[static_cast<std::size_t>(piece)] = draggable;
}

void BoardMemory::TellAgain(const Told& before) {
    // The outline is moved off the board, the legal squares are cleared and the surface is wiped
    // before anything is redrawn.
    OutlineSquare(OffBoard);
    ShowLegalSquares(ReachMap{});
    ClearSurface();
    if (before.Drawing) {
        DrawPosition(*before.Drawing);
    } else {
        ResetPieces();
    }
    // Draggable settings are re-sent after the drawing, because DrawPosition clears them, and only
    // for pieces whose value was recorded.
    for (int p = 1; p <= PieceCount; ++p)
        if (const std::optional<bool> draggable = before.Draggable[static_cast<std::size_t>(p)])
            SetDraggable(p, *draggable);
    // The record is set to before at the end, replacing what the calls above wrote, such as
    // ResetPieces marking every piece draggable.
    told_ = before;
}

}  // namespace vortana
