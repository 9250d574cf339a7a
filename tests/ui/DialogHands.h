#pragma once
// What a player's hand does in the onboarding dialog, for the widget tests
// that play through the real window.

#include <QString>
#include <QTest>

#include "play/dialogs/OnboardDialogModel.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/dialogs/OnboardDialog.h"

namespace vortana::ui::test {

// Drags the onboarded piece onto the stack's piece at `height`, or above the
// stack, and clicks OK. Returns what went wrong, or nothing.
inline QString ChooseHeight(OnboardDialog& dialog, int height) {
    namespace L = OnboardDialogLayout;
    const OnboardDialogModel& model = dialog.Model();
    const int top = model.StackHeight();
    const QPoint target = height <= top ? dialog.StackPicture(height)->geometry().center()
                                        : dialog.ToPixels(L::ColumnLeft + L::PictureWidth / 2,
                                                          L::SlotTop(model, top + 1) + L::PictureHeight / 2);
    vortana::testing::DragOnboardPiece(dialog, target);
    QString problem;
    if (model.OnboardPlace() != height)
        problem = QStringLiteral("the onboarded piece went to %1, not %2").arg(model.OnboardPlace()).arg(height);
    QTest::mouseClick(vortana::testing::DialogButton(dialog, "OkButton"), Qt::LeftButton);
    return problem;
}

}  // namespace vortana::ui::test
