// The order form: its caption, our own picture of a set, how to order, and a
// clean layout at the opener's scale.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "play/HelpTexts.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/art/Artwork.h"
#include "ui/info/OrderForm.h"

using namespace vortana;
using namespace vortana::ui;

// Tests the order form in two ways. The first shows an OrderForm at scale 0.05 and checks its
// title, size and text. It then scans a grab of its picture for the frame colour and for dark and
// light disc pixels, and asks LayoutProblems for an empty list. The second arms a timer that
// clicks the close button of the active modal OrderForm, then calls RunOrderForm. The click has to
// be scheduled before the call, since the test only regains control once RunOrderForm returns.
class OrderFormTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsAPictureOfTheSetAndHowToOrderIt() {
        OrderForm form(0.05);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("How To Order a Real Vortana Game Set"));
        QCOMPARE(form.size(), QSize(540, 330));
        const QString text = form.TextLabel()->text();
        QVERIFY(text.contains(QString::fromUtf8(MakerWebAddress)));
        QVERIFY(text.contains(QString::fromUtf8(MakerContactAddress)));
        for (const std::string& item : OrderTextParts().Contents) QVERIFY(text.contains(QString::fromStdString(item)));
        const std::string plain = OrderText();
        QVERIFY(plain.find(MakerWebAddress) != std::string::npos);

        // The picture is painted: the board's red frame, the dark and the light discs.
        const QImage picture = form.Picture()->grab().toImage();
        // Each flag is ORed over every pixel, so one matching pixel anywhere in the picture is
        // enough.
        bool frame = false, dark = false, light = false;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c(picture.pixel(x, y));
                frame |= c == colour::Border;
                // A bluish near-black passes, e.g. (30, 35, 41): red 30 < 60, green 35 < 70, blue
                // 41 < 80 and blue 41 > red 30. A neutral grey with blue equal to red fails.
                dark |= c.red() < 60 && c.green() < 70 && c.blue() < 80 && c.blue() > c.red();
                // A warm cream such as (250, 238, 212) passes. Pure white (255, 255, 255) fails
                // because blue must stay below 235.
                light |= c.red() > 240 && c.green() > 225 && c.blue() > 190 && c.blue() < 235;
            }
        }
        QVERIFY(frame);
        QVERIFY(dark);
        QVERIFY(light);

        const QStringList problems = vortana::testing::LayoutProblems(form);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void CloseEndsTheModalForm() {
        bool shown = false;
        QTimer::singleShot(50, [&] {
            if (auto* form = qobject_cast<OrderForm*>(QApplication::activeModalWidget())) {
                shown = form->isVisible();
                QTest::mouseClick(form->CloseButton(), Qt::LeftButton);
            }
        });
        RunOrderForm(nullptr, 0.05);
        QVERIFY(shown);
    }
};

QTEST_MAIN(OrderFormTest)
#include "OrderFormTest.moc"
