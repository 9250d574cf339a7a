/*
 * Builds and runs the information dialog, whose widgets are all created in the constructor from
 * the topic and marker tables and placed in twips through scale_. Every click goes through
 * RunHandler into player_.Play with an animation made for that topic, number, marker or piece. The
 * player's frameShown signal drives ShowState, which refills the manual only when its font or text
 * differs and then repaints the stage and the map; both of these read the same state from
 * player_.Stage(). A resize recomputes scale_, relays out and refreshes the font. The first page
 * plays on the first show, not in the constructor, and done stops the player before the dialog
 * closes.
 */
#include "ui/info/InfoWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

#include "engine/Reach.h"
#include "ui/art/Artwork.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/info/ManualLayout.h"
#include "ui/info/OrderForm.h"
#include "ui/info/StageView.h"

namespace vortana::ui {

namespace L = InfoLayout;

namespace {

// The position in this table is the index into topics_ and sets the button's row in Relayout, so
// reordering it reorders the buttons.
constexpr std::array<InfoTopic, 9> Topics{InfoTopic::ReadFirst,        InfoTopic::HowToStart, InfoTopic::Object,
                                          InfoTopic::Pieces,           InfoTopic::Movement,   InfoTopic::Onboarding,
                                          InfoTopic::PrisonerExchange, InfoTopic::Strategy,   InfoTopic::OfficialRules};
// Index i is shared by markers_ and markerCaptions_, and places the pair at row i under the marker
// heading.
constexpr std::array<Marker, 4> Markers{Marker::Blue, Marker::Red, Marker::Twister, Marker::Blank};

const char* TopicObjectName(InfoTopic topic) {
    switch (topic) {
    case InfoTopic::ReadFirst: return "ReadFirstButton";
    case InfoTopic::HowToStart: return "HowToStartButton";
    case InfoTopic::Object: return "ObjectButton";
    case InfoTopic::Pieces: return "PiecesButton";
    case InfoTopic::Movement: return "MovementButton";
    case InfoTopic::Onboarding: return "OnboardingButton";
    case InfoTopic::PrisonerExchange: return "PrisonerExchangeButton";
    case InfoTopic::Strategy: return "StrategyButton";
    case InfoTopic::OfficialRules: return "OfficialRulesButton";
    }
    // Reached only for a value outside the enumerators, giving an empty object name.
    return "";
}

// The caption serves as both the square's tooltip and its label, and the object name also names
// the label with a "Caption" suffix.
struct MarkerLook {
    const char* ObjectName;
    const char* Caption;
    Rgb Colour;
};

MarkerLook LookOf(Marker m) {
    switch (m) {
    case Marker::Blue: return {"BlueMarkerSquare", "Blue - diagonal", MapColour::BlueMarker};
    case Marker::Red: return {"RedMarkerSquare", "Red - straight", MapColour::RedMarker};
    case Marker::Twister: return {"TwisterMarkerSquare", "Orange - the Twister's hop", MapColour::TwisterMarker};
    case Marker::Blank: return {"BlankMarkerSquare", "Blank - both ways", MapColour::BlankMarker};
    }
    // Outside the enumerators: empty names and MapColour::Empty.
    return {"", "", MapColour::Empty};
}

// For example, Rgb{150,0,0} gives "rgb(150,0,0)" for the style sheets.
QString CssColour(Rgb c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c.Red).arg(c.Green).arg(c.Blue); }

}  // namespace

InfoWindow::InfoWindow(const InfoPage& request, double pixelsPerTwip, QWidget* parent)
    : QDialog(parent), request_(request), player_(this) {
    SetUpGameWindow(*this, QStringLiteral("InfoWindow"), QStringLiteral("Vortana Information"));
    // The flag says whether the frame brought new text, so frames without it only repaint.
    connect(&player_, &AnimationPlayer::frameShown, this, [this](bool textChanged) { ShowState(textChanged); });

    // Every widget must exist before Relayout below, which sets the geometry of each one without
    // null checks.
    CreateButtons();
    CreateMarkerSquares();

    title_ = new QLabel(QStringLiteral("Information"), this);
    title_->setObjectName(QStringLiteral("InformationTitle"));
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title_->setStyleSheet(QStringLiteral("color: rgb(150,0,0);"));
    trademark_ = new QLabel(QStringLiteral("TM"), this);
    trademark_->setObjectName(QStringLiteral("TrademarkMark"));
    trademark_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    markerHeading_ = new QLabel(QStringLiteral("Click a marker to see how it travels:"), this);
    markerHeading_->setObjectName(QStringLiteral("MarkerHeading"));

    manual_ = new QTextEdit(this);
    manual_->setObjectName(QStringLiteral("ManualText"));
    manual_->setReadOnly(true);
    manual_->setAcceptRichText(false);
    manual_->setLineWrapMode(QTextEdit::WidgetWidth);
    manual_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    manual_->document()->setDocumentMargin(6);

    stage_ = new StageView(this);
    // The stage and the map share one state owned by the player, so a single frame updates both.
    stage_->SetState(&player_.Stage());
    map_ = new BoardMap(this);
    map_->SetState(&player_.Stage());

    const QSize size = OpeningSize(L::ClientWidth, L::ClientHeight, parent, pixelsPerTwip);
    resize(size);
    // Half the opening size is the smallest the window may shrink to; the proportions are kept by
    // scale_, not by the window.
    setMinimumSize(size / 2);
    scale_ = TwipScale::Fit(size, L::ClientWidth, L::ClientHeight, TwipScale::Anchor::Centre);
    Relayout();
    // Fills the manual with the player's current text and sets the scaled font before anything has
    // played.
    ShowState(true);
}

QPushButton* InfoWindow::NewButton(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Keeps a focused button from becoming the dialog's default, so Enter does not click it;
    // TabFocus means a mouse click does not take focus.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// The topic buttons, the numbered animations and the window's own buttons.
void InfoWindow::CreateButtons() {
    for (std::size_t i = 0; i < Topics.size(); ++i) {
        const InfoTopic topic = Topics[i];
        topics_[i] = NewButton(QString::fromStdString(TopicCaption(topic)), QString::fromUtf8(TopicObjectName(topic)));
        connect(topics_[i], &QPushButton::clicked, this, [this, topic] { OnTopic(topic); });
    }
    gamePiece_ = NewButton(QStringLiteral("Game Piece"), QStringLiteral("GamePieceButton"));
    connect(gamePiece_, &QPushButton::clicked, this, [this] { OnGamePiece(); });
    realGameSet_ = NewButton(QStringLiteral("Real Game Set"), QStringLiteral("RealGameSetButton"));
    connect(realGameSet_, &QPushButton::clicked, this, [this] { OnRealGameSet(); });
    close_ = NewButton(QStringLiteral("Close"), QStringLiteral("CloseButton"));
    connect(close_, &QPushButton::clicked, this, [this] { accept(); });

    // Slot 0 of animations_ stays null; buttons live at 1..NumberedAnimations, matching their
    // captions.
    for (int n = 1; n <= NumberedAnimations; ++n) {
        animations_[static_cast<std::size_t>(n)] =
            NewButton(QString::number(n), QStringLiteral("AnimationButton%1").arg(n));
        animations_[static_cast<std::size_t>(n)]->setToolTip(QString::fromStdString(AnimationTitle(n)));
        connect(animations_[static_cast<std::size_t>(n)], &QPushButton::clicked, this, [this, n] { OnAnimation(n); });
    }
}

// The marker squares that start the marker animations, each with its caption.
void InfoWindow::CreateMarkerSquares() {
    for (std::size_t i = 0; i < Markers.size(); ++i) {
        const Marker marker = Markers[i];
        const MarkerLook look = LookOf(marker);
        auto* square = NewButton(QString(), QString::fromUtf8(look.ObjectName));
        // A square of the marker's colour; greyed a little while it cannot be clicked.
        square->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid black; }"
                                             "QPushButton:pressed { border: 2px solid black; }"
                                             "QPushButton:disabled { background: %1; border: 1px solid gray; }")
                                  .arg(CssColour(look.Colour)));
        square->setToolTip(QString::fromUtf8(look.Caption));
        square->setCursor(Qt::PointingHandCursor);
        connect(square, &QPushButton::clicked, this, [this, marker] { OnMarker(marker); });
        markers_[i] = square;
        auto* caption = new QLabel(QString::fromUtf8(look.Caption), this);
        caption->setObjectName(QString::fromUtf8(look.ObjectName) + QStringLiteral("Caption"));
        markerCaptions_[i] = caption;
    }
}

// Paragraph separators become '\n', so the result compares directly with DisplayText's output in
// ShowState.
QString InfoWindow::ManualText() const { return ManualPlainText(*manual_->document()); }

const QTextDocument* InfoWindow::ManualDocument() const { return manual_->document(); }

QPushButton* InfoWindow::TopicButton(InfoTopic topic) const {
    for (std::size_t i = 0; i < Topics.size(); ++i) {
        if (Topics[i] == topic) return topics_[i];
    }
    // A topic missing from the table has no button.
    return nullptr;
}

QPushButton* InfoWindow::AnimationButton(int number) const {
    // Numbers outside 1..NumberedAnimations return nullptr, so the empty slot 0 is never handed
    // out.
    return number >= 1 && number <= NumberedAnimations ? animations_[static_cast<std::size_t>(number)] : nullptr;
}

QPushButton* InfoWindow::MarkerSquare(Marker marker) const {
    for (std::size_t i = 0; i < Markers.size(); ++i) {
        if (Markers[i] == marker) return markers_[i];
    }
    return nullptr;
}

void InfoWindow::done(int result) {
    // Nothing may fire into a window that is going away.
    player_.Stop();
    QDialog::done(result);
}

void InfoWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The flag keeps a second show from restarting the first page; playing it only at show time
    // lets a speed set through Animations() beforehand take effect.
    if (!activated_) {
        activated_ = true;
        Activate();
    }
}

void InfoWindow::Activate() {
    RunHandler(this, [&] {
        const bool forPiece = request_.ForPiece();
        if (forPiece) {
            ShowPiecePage();
        } else {
            player_.Play(WelcomeAnimation());
        }
    });
}

void InfoWindow::ShowPiecePage() {
    const int piece = request_.Piece;
    // Before BlackOpened the board check is skipped altogether, and every piece gets the off-board
    // description.
    if (request_.Phase < GamePhase::BlackOpened || !request_.ShownRow[piece].OnBoard()) {
        player_.Play(OffBoardAnimation(piece));
        return;
    }
    // The reach is worked out from the shown row together with the last row, then drawn from the
    // local side's view.
    const ReachMap reach = ComputeReach(request_.ShownRow, request_.LastRow, piece);
    player_.Play(OnBoardAnimation(request_.ShownRow, reach, piece, request_.LocalSide));
}

void InfoWindow::OnTopic(InfoTopic topic) {
    RunHandler(this, [&] { player_.Play(TopicAnimation(topic)); });
}

void InfoWindow::OnAnimation(int number) {
    RunHandler(this, [&] { player_.Play(NumberedAnimation(number)); });
}

void InfoWindow::OnMarker(Marker marker) {
    RunHandler(this, [&] { player_.Play(MarkerAnimation(marker)); });
}

void InfoWindow::OnGamePiece() {
    RunHandler(this, [&] {
        // With a piece request this replays the page the window opened with; otherwise it plays
        // the hint.
        if (request_.ForPiece()) {
            ShowPiecePage();
        } else {
            player_.Play(GamePieceHintAnimation());
        }
    });
}

void InfoWindow::OnRealGameSet() {
    // Uses the current scale, so the form matches the window's present size rather than the
    // opener's.
    RunHandler(this, [&] { RunOrderForm(this, scale_.PixelsPerTwip()); });
}

void InfoWindow::ShowState(bool textChanged) {
    if (textChanged) {
        QFont f = scale_.Font(L::FontText);
        if (player_.Stage().Monospace) {
            f.setFamilies(
                {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
            f.setStyleHint(QFont::Monospace);
            // The monospace size is 85% of the text size, rounded with a floor of 5 px; at 0.0667
            // px per twip, 200 × 0.85 × 0.0667 ≈ 11.3 gives 11 px, and at 0.02 the 3.4 becomes 5.
            f.setPixelSize(std::max(5, int(std::lround(L::FontText * 0.85 * scale_.PixelsPerTwip()))));
        }
        const QString text = DisplayText(player_.Stage().Text);
        // The indentation of the list items is measured in the font: a new
        // font is a new layout.
        if (manual_->font() != f || ManualText() != text) {
            // Worked out before FillManual, after which the texts would always match.
            const bool newText = ManualText() != text;
            manual_->setFont(f);
            // FillManual measures the hanging indents with the document's default font, so that
            // font must change together with the widget's.
            manual_->document()->setDefaultFont(f);
            FillManual(*manual_->document(), text);
            // Only new text scrolls back to the top; a font change from resizing does not reset it
            // on purpose.
            if (newText) manual_->verticalScrollBar()->setValue(0);
        }
    }
    stage_->update();
    map_->update();
}

void InfoWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The font sizes depend on the scale, so the manual is refilled with ShowState(true) to
    // measure its indents again.
    scale_ = TwipScale::Fit(size(), L::ClientWidth, L::ClientHeight, TwipScale::Anchor::Centre);
    Relayout();
    ShowState(true);
}

void InfoWindow::Relayout() {
    const QFont buttonFont = scale_.Font(L::FontButton);
    for (std::size_t i = 0; i < topics_.size(); ++i) {
        topics_[i]->setFont(buttonFont);
        topics_[i]->setGeometry(
            scale_.Map(L::TopicLeft, L::TopicTop + L::TopicPitch * int(i), L::TopicWidth, L::TopicHeight));
    }
    // With nine topics, 1200 + 540·9 + 180 = 6240, so Game Piece starts at 6240 and Real Game Set
    // at 6780, both above Close at 7680.
    const int afterTopics = L::TopicTop + L::TopicPitch * int(topics_.size()) + L::TopicGroupGap;
    gamePiece_->setFont(buttonFont);
    gamePiece_->setGeometry(scale_.Map(L::TopicLeft, afterTopics, L::TopicWidth, L::TopicHeight));
    realGameSet_->setFont(buttonFont);
    realGameSet_->setGeometry(scale_.Map(L::TopicLeft, afterTopics + L::TopicPitch, L::TopicWidth, L::TopicHeight));
    close_->setFont(buttonFont);
    close_->setGeometry(scale_.Map(L::CloseButton));

    for (int n = 1; n <= NumberedAnimations; ++n) {
        QPushButton* b = animations_[static_cast<std::size_t>(n)];
        b->setFont(buttonFont);
        // Button n starts at 6720 + 520·(n−1); button 12 starts at 12440 and ends at 12920, inside
        // the stage's right edge at 12960.
        b->setGeometry(scale_.Map(L::Stage.Left + L::AnimationPitch * (n - 1), L::AnimationTop, L::AnimationWidth,
                                  L::AnimationHeight));
    }
    markerHeading_->setFont(scale_.Font(L::FontButton));
    markerHeading_->setGeometry(scale_.Map(L::MarkerHeading));
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        // Row i starts at 5980 + 560·i; the fourth ends at 7660 + 420 = 8080, beside the map,
        // which ends at 8160.
        const int top = L::MarkerFirstTop + L::MarkerPitch * int(i);
        markers_[i]->setFont(buttonFont);
        markers_[i]->setGeometry(scale_.Map(L::MarkerLeft, top, L::MarkerSize, L::MarkerSize));
        markerCaptions_[i]->setFont(scale_.Font(L::FontButton));
        markerCaptions_[i]->setGeometry(scale_.Map(L::MarkerCaptionLeft, top, L::MarkerCaptionWidth, L::MarkerSize));
    }

    QFont title = scale_.Font(L::FontTitle, true, true);
    title_->setFont(title);
    title_->setGeometry(scale_.Map(L::Title));
    trademark_->setFont(scale_.Font(150));
    trademark_->setGeometry(scale_.Map(L::TrademarkMark));

    manual_->setGeometry(scale_.Map(L::Manual));
    stage_->setGeometry(scale_.Map(L::Stage));
    map_->setGeometry(scale_.Map(L::Map));
    update();
}

void InfoWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    // The logo is drawn straight onto the dialog after the base paint, in the Logo rectangle
    // mapped to pixels.
    PaintLogo(p, scale_.MapF(L::Logo));
}

void RunInfoWindow(QWidget* parent, const InfoPage& request, double pixelsPerTwip) {
    // The window lives on the stack; exec blocks until it closes, and it is destroyed on return.
    InfoWindow window(request, pixelsPerTwip, parent);
    window.exec();
}

}  // namespace vortana::ui
