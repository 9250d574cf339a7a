#pragma once
// PlayerInfoDialog, "Vortana player info.": who sits at the screen when a
// game is opened from a record. The names of both players, a choice of side
// and a masked password box; Enter or Tab in White's name box goes on to the
// password, in the password box it means OK. Everything is decided by
// PlayerInfoDialogModel; this dialog shows it and the messages it returns.

#include <QDialog>

#include "play/dialogs/PlayerInfoDialogModel.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vortana::ui {

class PlayerInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlayerInfoDialog(PlayerInfoDialogModel& model, QWidget* parent = nullptr);

    PlayerInfoDialogModel& Model() { return model_; }

public slots:
    // Closing through the title bar (or Escape) counts as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    void OnOk();
    void Refresh();
    void ApplyFocus();

    PlayerInfoDialogModel& model_;
    QLineEdit* white_ = nullptr;
    QLineEdit* black_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLabel* passwordNote_ = nullptr;  // why no password is asked
    QRadioButton* whiteOption_ = nullptr;
    QRadioButton* blackOption_ = nullptr;
};

// Shows the dialog over `model`, modally; an unclosed model is cancelled.
void RunPlayerInfoDialog(QWidget* parent, PlayerInfoDialogModel& model);

}  // namespace vortana::ui
