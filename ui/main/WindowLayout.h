#pragma once
// The main window's controls and where they lie: builds every button, label,
// box and menu on the drawing surface, registers each with the control map,
// and keeps its place in twips of the 13200-wide design so that the whole
// window follows one scale.

#include <QString>
#include <array>
#include <vector>

#include "play/ControlsView.h"
#include "ui/art/TwipRect.h"
#include "ui/art/TwipScale.h"

class QLabel;
class QMenuBar;
class QPushButton;
class QWidget;

namespace vortana::ui {

class BoardSurface;
class ControlMap;

class WindowLayout {
public:
    WindowLayout(BoardSurface* surface, ControlMap& controls);

    // Every control on the surface, top to bottom (a control made later lies
    // over an earlier one), and the menus in `menus`.
    void Build(QMenuBar* menus);
    // Fonts and places at `scale`.
    void Relayout(const TwipScale& scale);

private:
    struct Placement {
        QWidget* widget;
        TwipRect place;
        int fontTwips;
        bool bold;
        bool autoSize;  // keeps its left and top, takes the size of its text
    };

    void BuildTitleArea();
    void BuildCommentsAndBooth();
    void BuildTenderBox();
    void BuildPromptAndRowButtons();
    void BuildGameBox();
    void BuildMenus(QMenuBar* menus);
    QPushButton* AddButton(Control c, const QString& caption, const TwipRect& place);
    QLabel* AddLabel(const QString& objectName, const QString& text, const TwipRect& place, int fontTwips,
                     bool autoSize = false);
    void Place(QWidget* widget, const TwipRect& place, int fontTwips, bool bold = false, bool autoSize = false);
    // The six captions of a prisoner row and the "More than 6 captured!" note under it.
    void AddPrisonerCaptions(Control caption, TwipRect (*place)(int), Control extra, const TwipRect& extraPlace);

    BoardSurface* surface_;
    ControlMap& controls_;
    std::vector<Placement> placements_;
};

}  // namespace vortana::ui
