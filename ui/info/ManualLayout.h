#pragma once
// How the information window lays out its manual text: one paragraph per
// line of the text, wrapped to the box. A line that begins with spaces, a
// number or a dash (an item of a list) keeps the lines it wraps onto under
// its own words, clear of the number or dash, rather than under them.

#include <QString>

class QTextDocument;

namespace vortana::ui {

// Replaces the content of `document` with `text` (lines end with "\n"),
// indented for the document's default font.
void FillManual(QTextDocument& document, const QString& text);

// The text of a document filled by FillManual, line for line as it was given.
QString ManualPlainText(const QTextDocument& document);

}  // namespace vortana::ui
