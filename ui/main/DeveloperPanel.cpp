/*
 * Builds the developer tool window: a two-column grid of eight command buttons and a Clip Controls
 * check box, then six labelled number boxes. Each widget is named after its control and kept in a
 * map, so the main window can reach it through Widget.
 */
#include "ui/main/DeveloperPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vortana::ui {

// True only when VORTANA_DEVELOPER is exactly "1". If it is unset, empty or any other value, the
// panel is not built.
bool DeveloperPanel::Wanted() { return qEnvironmentVariable("VORTANA_DEVELOPER") == QStringLiteral("1"); }

DeveloperPanel::DeveloperPanel(QWidget* owner, std::function<void(Command)> run) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("DeveloperPanel"));
    setWindowTitle(QStringLiteral("Developer panel"));
    auto* grid = new QGridLayout(this);

    const std::pair<Control, const char*> buttons[] = {
        {Control::StepPlusButton, "Step +"},
        {Control::StepMinusButton, "Step -"},
        {Control::DisplayPositionButton, "Display Position"},
        {Control::PrintSubscriptButton, "Print sub."},
        {Control::GenMovesButton, "Gen Moves"},
        {Control::CompareGamesButton, "Compare games"},
        {Control::BackupGameButton, "Backup game"},
        {Control::AutoMoveButton, "Auto Move"},
    };
    int row = 0;
    for (const auto& [control, caption] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromUtf8(ControlName(control)));
        // A button whose control gets no command from CommandOf is still shown and mapped, but
        // clicking it does nothing.
        if (const std::optional<Command> command = CommandOf(control))
            connect(button, &QPushButton::clicked, this, [run, command] { run(*command); });
        // Buttons fill the grid two per row: the fifth button (row 4) lands at grid row 2, column
        // 0.
        grid->addWidget(button, row / 2, row % 2);
        widgets_[control] = button;
        ++row;
    }
    auto* clip = new QCheckBox(QStringLiteral("Clip Controls"), this);
    clip->setObjectName(QString::fromUtf8(ControlName(Control::ClipControlsBox)));
    grid->addWidget(clip, row / 2, row % 2);
    widgets_[Control::ClipControlsBox] = clip;
    // Rounds up to the even count just past the check box's grid row. After eight buttons the box
    // sits at grid row 4, row becomes 10, and the number boxes start at grid row 5.
    row = (row / 2 + 1) * 2;

    const std::pair<Control, const char*> boxes[] = {
        {Control::PieceNumberBox, "Piece Number"},  {Control::SubscriptBox, "Array Subscript"},
        {Control::SelectedRowBox, "Selected Move"}, {Control::TotalBox, "Total"},
        {Control::DividerBox, "Divider"},           {Control::LastRowBox, "Last row"},
    };
    int line = row / 2;
    for (const auto& [control, caption] : boxes) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), line, 0);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromUtf8(ControlName(control)));
        box->setText(QStringLiteral("0"));
        grid->addWidget(box, line, 1);
        widgets_[control] = box;
        ++line;
    }
}

// Returns nullptr for a control that is not on this panel.
QWidget* DeveloperPanel::Widget(Control c) const {
    auto it = widgets_.find(c);
    return it == widgets_.end() ? nullptr : it->second;
}

}  // namespace vortana::ui
