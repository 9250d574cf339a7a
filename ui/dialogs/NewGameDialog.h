#pragma once
// NewGameDialog, "Create New Game": the game name, the player's name and
// password, the kind of opponent, the computer's level (shown, as the
// program has only one) and the side. Every edit and click goes to
// NewGameDialogModel; this dialog shows what the model holds and the
// messages it returns.

#include <QDialog>
#include <array>

#include "play/dialogs/NewGameDialogModel.h"

class QLineEdit;
class QRadioButton;
class QGroupBox;

namespace vortana::ui {

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewGameDialog(NewGameDialogModel& model, QWidget* parent = nullptr);

    NewGameDialogModel& Model() { return model_; }

public slots:
    // Closing through the title bar (or Escape) counts as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* BuildPlayerFrame();
    QGroupBox* BuildOpponentFrame();
    QGroupBox* BuildLevelFrame();
    QGroupBox* BuildSideFrame();
    void ConnectControls();
    void Edited(QLineEdit* box, const std::string& text);
    void OnOk();
    // The boxes and options show the model; the focus goes where it says.
    void Refresh();
    void ApplyFocus();
    QLineEdit* BoxOf(NewGameField field) const;

    NewGameDialogModel& model_;
    QLineEdit* gameName_ = nullptr;
    QLineEdit* yourName_ = nullptr;
    QLineEdit* password_ = nullptr;
    QRadioButton* computer_ = nullptr;
    QRadioButton* email_ = nullptr;
    QGroupBox* levelFrame_ = nullptr;
    std::array<QRadioButton*, 3> levels_{};  // Beginner, Intermediate, Expert
    QGroupBox* sideFrame_ = nullptr;
    QRadioButton* black_ = nullptr;
    QRadioButton* white_ = nullptr;
};

// Shows the dialog over `model`, modally; an unclosed model is cancelled.
void RunNewGameDialog(QWidget* parent, NewGameDialogModel& model);

}  // namespace vortana::ui
