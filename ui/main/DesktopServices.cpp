#include "ui/main/DesktopServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include "ui/dialogs/DialogSupport.h"
#include "ui/main/Widgets.h"

namespace vortana::ui {

namespace {
QString SettingKey(Setting setting) {
    switch (setting) {
    case Setting::ShowLegalMoves: return QStringLiteral("View/ShowLegalMoves");
    case Setting::ComputerLevel: return QStringLiteral("Game/ComputerLevel");
    }
    return QString();
}
}  // namespace

DesktopServices::DesktopServices(QWidget* window, ProgressBox* progress, std::function<void()> close)
    : window_(window), progress_(progress), close_(std::move(close)) {}

Answer DesktopServices::ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                                    Answer defaultButton) {
    QMessageBox box(QMessageBox::NoIcon, DisplayText(title), DisplayText(text), QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("VortanaMessage"));
    auto standard = [](Answer a) {
        switch (a) {
        case Answer::OK: return QMessageBox::Ok;
        case Answer::Cancel: return QMessageBox::Cancel;
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        }
        return QMessageBox::Ok;
    };
    Answer escape = Answer::OK;
    switch (kind) {
    case MessageKind::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageKind::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        escape = Answer::No;
        break;
    case MessageKind::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        escape = Answer::Cancel;
        break;
    case MessageKind::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        escape = Answer::Cancel;
        break;
    }
    if (box.button(standard(defaultButton))) box.setDefaultButton(standard(defaultButton));
    box.setEscapeButton(standard(escape));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr) return escape;
    switch (box.standardButton(clicked)) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return escape;
    }
}

std::optional<std::string> DesktopServices::ChooseSaveFile(const std::string& suggestedPath) {
    QFileDialog dialog(window_, QString(), DisplayText(suggestedPath),
                       QStringLiteral("Vortana Games(.vor) (*.vor);;Text files(.txt) (*.txt);;All files(*.*) (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("vor"));
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> DesktopServices::ChooseOpenFile() {
    QFileDialog dialog(window_, QString(), QString(),
                       QStringLiteral("Vortana Games(.vor) (*.vor);;Text files(.txt) (*.txt);;All files(*.*) (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("vor"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::string DesktopServices::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void DesktopServices::SetClipboardText(const std::string& text) {
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    clip->setText(QString::fromStdString(text));
}

std::optional<std::string> DesktopServices::WriteTextFile(const std::string& path, const std::string& text) {
    // Written beside the old file and renamed over it only once complete.
    // QSaveFile writes through a symbolic link and keeps the permissions of
    // a file it replaces; a new record, which holds both passwords in a form
    // either player can undo, is its owner's alone.
    const QString name = QString::fromStdString(path);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    const QFileInfo info(name);
    if (!(info.isSymLink() ? QFileInfo::exists(info.symLinkTarget()) : info.exists()) &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return reason;
    }
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString().toStdString();
    return std::nullopt;
}

bool DesktopServices::ComposeMail(const MailMessage& message) {
    // Every part goes to xdg-email as an argument of its own, never through a
    // shell: the game's name in the subject is anybody's text. The program
    // reads nothing from us and writes nowhere we listen, so a mail program
    // it starts never depends on this one.
    auto* mail = new QProcess();
    mail->setProgram(QStringLiteral("xdg-email"));
    mail->setArguments({QStringLiteral("--utf8"), QStringLiteral("--subject"), QString::fromStdString(message.Subject),
                        QStringLiteral("--body"), QString::fromStdString(message.Body), QStringLiteral("--attach"),
                        QFileInfo(QString::fromStdString(message.Attachment)).absoluteFilePath()});
    mail->setStandardInputFile(QProcess::nullDevice());
    mail->setStandardOutputFile(QProcess::nullDevice());
    mail->setStandardErrorFile(QProcess::nullDevice());
    QEventLoop answered;
    QObject::connect(mail, &QProcess::finished, &answered, &QEventLoop::quit);
    QObject::connect(mail, &QProcess::errorOccurred, &answered, &QEventLoop::quit);
    QTimer::singleShot(MailAnswerWait, &answered, &QEventLoop::quit);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    mail->start();
    // The window repaints meanwhile but takes no input.
    if (mail->state() != QProcess::NotRunning) answered.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    if (mail->state() != QProcess::NotRunning) {
        // Still running: xdg-email waits on a mail program it started, with
        // the new message open in it. Destroying the QProcess would kill that
        // program and the player's message, so it belongs to no window and is
        // left to end by itself, even after this program has closed.
        QObject::connect(mail, &QProcess::finished, mail, &QObject::deleteLater);
        return true;
    }
    const bool taken =
        mail->error() == QProcess::UnknownError && mail->exitStatus() == QProcess::NormalExit && mail->exitCode() == 0;
    mail->deleteLater();
    return taken;
}

std::optional<bool> DesktopServices::StoredSetting(Setting setting) {
    const QSettings settings;
    const QVariant value = settings.value(SettingKey(setting));
    if (!value.isValid() || !value.canConvert<bool>()) return std::nullopt;
    return value.toBool();
}

void DesktopServices::StoreSetting(Setting setting, bool value) {
    QSettings settings;
    settings.setValue(SettingKey(setting), value);
}

std::optional<std::string> DesktopServices::StoredText(Setting setting) {
    const QSettings settings;
    const QVariant value = settings.value(SettingKey(setting));
    if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
    return value.toString().toStdString();
}

void DesktopServices::StoreText(Setting setting, const std::string& value) {
    QSettings settings;
    settings.setValue(SettingKey(setting), QString::fromStdString(value));
}

// The computer thinks on a thread of its own; meanwhile the window runs its
// events here, the player's input held back as in LetEventsRun.
void DesktopServices::WaitForEvents(int milliseconds) {
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void DesktopServices::ShowProgress(int done, int total) { progress_->SetProgress(done, total); }

// The window repaints and its timers run; the player's clicks and keys wait
// in the window system's queue until the flow has ended, and then go to the
// controls as they are by then.
void DesktopServices::LetEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void DesktopServices::Beep() { QApplication::beep(); }

void DesktopServices::CloseWindow() { close_(); }

}  // namespace vortana::ui
