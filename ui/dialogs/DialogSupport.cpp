#include "ui/dialogs/DialogSupport.h"

#include <QMessageBox>

#include "play/GameView.h"

namespace vortana::ui {

QString DisplayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

void ShowOkMessage(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ApplicationTitle), DisplayText(text), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void ShowErrorReport(QWidget* parent, const Failure& failure) {
    ShowOkMessage(parent, ComposeErrorReport(failure.Number, failure.Description));
}

}  // namespace vortana::ui
