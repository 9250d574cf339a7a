#include "ui/info/ManualLayout.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace vortana::ui {

void FillManual(QTextDocument& document, const QString& text) {
    const qreal margin = document.documentMargin();
    document.clear();
    document.setDocumentMargin(margin);
    QTextCursor cursor(&document);
    const QFontMetricsF metrics(document.defaultFont());
    // What comes before an item's words: its indentation, then a number or a dash with the spaces after it.
    static const QRegularExpression lead(QStringLiteral("^ *(?:(?:\\d+\\.?|-) +)?"));
    const QStringList lines = text.split(QChar('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QTextBlockFormat format;
        const qsizetype words = lead.match(line).capturedLength();
        if (words > 0 && words < line.size()) {
            // The first line starts at the edge, the ones it wraps onto where its words start.
            const qreal hang = metrics.horizontalAdvance(line.left(words));
            format.setLeftMargin(hang);
            format.setTextIndent(-hang);
        }
        if (i == 0) {
            cursor.setBlockFormat(format);
        } else {
            cursor.insertBlock(format);
        }
        cursor.insertText(line);
    }
}

QString ManualPlainText(const QTextDocument& document) {
    // The raw text keeps the non-breaking spaces that bind a name to its value.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    return text;
}

}  // namespace vortana::ui
