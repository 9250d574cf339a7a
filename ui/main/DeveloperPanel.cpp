#include "ui/main/DeveloperPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "play/Game.h"

namespace vortana::ui {

bool DeveloperPanel::Wanted() { return qEnvironmentVariable("VORTANA_DEVELOPER") == QStringLiteral("1"); }

DeveloperPanel::DeveloperPanel(QWidget* owner, Game& game, std::function<void(const std::function<void()>&)> trap)
    : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("DeveloperPanel"));
    setWindowTitle(QStringLiteral("Developer panel"));
    auto* grid = new QGridLayout(this);

    struct ButtonDef {
        Control control;
        const char* caption;
        std::function<void()> action;
    };
    const ButtonDef buttons[] = {
        {Control::StepPlusButton, "Step +", [&game] { game.OnStepPlus(); }},
        {Control::StepMinusButton, "Step -", [&game] { game.OnStepMinus(); }},
        {Control::DisplayPositionButton, "Display Position", [&game] { game.OnDisplayPosition(); }},
        {Control::PrintSubscriptButton, "Print sub.", [&game] { game.OnPrintSub(); }},
        {Control::GenMovesButton, "Gen Moves", [&game] { game.OnGenMoves(); }},
        {Control::CompareGamesButton, "Compare games", [&game] { game.OnCompareGames(); }},
        {Control::BackupGameButton, "Backup game", [&game] { game.OnBackupGame(); }},
        {Control::AutoMoveButton, "Auto Move", [] {}},
    };
    int row = 0;
    for (const ButtonDef& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromUtf8(ControlName(b.control)));
        connect(button, &QPushButton::clicked, this, [trap, action = b.action] { trap(action); });
        grid->addWidget(button, row / 2, row % 2);
        widgets_[b.control] = button;
        ++row;
    }
    auto* clip = new QCheckBox(QStringLiteral("Clip Controls"), this);
    clip->setObjectName(QString::fromUtf8(ControlName(Control::ClipControlsBox)));
    grid->addWidget(clip, row / 2, row % 2);
    widgets_[Control::ClipControlsBox] = clip;
    row = (row / 2 + 1) * 2;

    const std::pair<Control, const char*> boxes[] = {
        {Control::PieceNumberBox, "Piece Number"}, {Control::SubscriptBox, "Array Subscript"},
        {Control::SelectedRowBox, "Selected Move"},   {Control::TotalBox, "Total"},
        {Control::DividerBox, "Divider"},          {Control::LastRowBox, "Last row"},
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

QWidget* DeveloperPanel::Widget(Control c) const {
    auto it = widgets_.find(c);
    return it == widgets_.end() ? nullptr : it->second;
}

}  // namespace vortana::ui
