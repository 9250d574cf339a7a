#pragma once
// MainWindow, the main window of Virtual Vortana. It draws, forwards every gesture
// and command to the play layer (Game), and plays the four roles of the play
// layer's port (GameView) with Qt. It decides nothing about the game.

#include <QMainWindow>
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "play/Game.h"
#include "play/GameView.h"
#include "ui/art/TwipScale.h"
#include "ui/main/Layout.h"
#include "ui/main/PieceSprite.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace vortana::ui {

class BoardSurface;
class ClickLabel;
class PieceHitTarget;
class ProgressBox;
class DeveloperPanel;

// The 32 sprites of one picture set, by index 1..32 and by title.
class SpriteCollection {
public:
    PieceSprite& operator()(int index) { return sprites_.at(std::size_t(index)); }
    const PieceSprite& operator()(int index) const { return sprites_.at(std::size_t(index)); }
    PieceSprite* Find(const QString& title);
    static constexpr int Count = 32;

private:
    std::array<PieceSprite, Count + 1> sprites_;  // 0 unused
};

// Square 0..15 whose inside holds (x, y) (design twips, strict on all
// sides; an overlap belongs to the lower number), or 16.
int SquareAt(double x, double y);

class MainWindow : public QMainWindow, public BoardView, public ControlsView, public DialogsView, public DesktopView {
    Q_OBJECT
public:
    // Builds the play flow the window drives, over the window's port.
    using GameMaker = std::function<std::unique_ptr<Game>(GameView& view)>;

    // `commandLine` is the program's whole argument text (a record file to
    // open); `random` replaces the clock-seeded source (tests).
    explicit MainWindow(const QString& commandLine = QString(), std::unique_ptr<RandomSource> random = nullptr,
                        QWidget* parent = nullptr);
    // The same over a play flow of the caller's making (tests script the computer's choices).
    MainWindow(const GameMaker& makeGame, const QString& commandLine = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    Game& GameFlow() { return *game_; }
    const GameState& State() const { return game_->State(); }

    // A size that shows the design comfortably on `available` (logical pixels).
    static QSize NaturalSize(QSize available);
    // The smallest drawing surface (logical pixels) at which every text still reads.
    static QSize MinimumSurface();

    // Runs the first activation now if it has not run yet (the window also
    // does so by itself once it is shown).
    void ActivateGame();

    // ---- What the tests and tools look at ------------------------------------------
    SpriteCollection& FaceSprites() { return faceSprites_; }
    SpriteCollection& HiddenSprites() { return hiddenSprites_; }
    PieceHitTarget* HitTarget(int slot) const { return labels_.at(std::size_t(slot)); }
    QWidget* ControlWidget(Control c, int index = 0) const;
    QAction* MenuAction(Control c) const;
    BoardSurface* Surface() const { return surface_; }
    SpriteLayer* Sprites() const { return layer_; }
    const TwipScale& Scale() const { return scale_; }
    QString PromptShown() const;
    // The twip place of HitTarget(slot); its left is ParkLeft while parked.
    QPoint LabelPlace(int slot) const { return labelPlace_.at(std::size_t(slot)); }
    bool LabelParked(int slot) const { return LabelPlace(slot).x() == layout::ParkLeft; }
    // Device-independent centre of a sprite, in the window's logical pixels
    // relative to `widget`.
    QPoint SpriteCentreIn(const QWidget* widget, int slot) const;
    // Twips of a logical-pixel point of the surface.
    QPointF ToTwips(QPointF surfacePoint) const { return scale_.ToTwips(surfacePoint); }

    // Runs a command of a button, menu item or the booth, as a click does.
    void RunCommand(Command command);

signals:
    // After every command the window forwarded: whether a flow ran it.
    void CommandRun(vortana::Command command, bool ran);

public:
    // ---- The roles of GameView ---------------------------------------------------------
    Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                       Answer defaultButton) override;
    void SetEnabled(Control c, bool enabled, int index = 0) override;
    void SetChecked(Control c, bool checked) override;
    void SetCaption(Control c, const std::string& text, int index = 0) override;
    void SetVisible(Control c, bool visible, int index = 0) override;
    void SetFocus(Control c) override;
    std::string ControlText(Control c) override;
    void SetWindowEnabled(bool enabled) override;
    void ShowPrompt(const std::string& text) override;
    void DrawPosition(const PositionDrawing& drawing) override;
    void ClearSurface() override;
    void ResetPieces() override;
    void SetDraggable(int piece, bool draggable) override;
    void PutBack(const PieceFace& piece) override;
    void OutlineSquare(int square) override;
    void ShowTurnedOver(const PieceFace& pressed, int face) override;
    void ShowLegalSquares(const ReachMap& squares) override;
    void ShowInfoWindow(const InfoPage& page) override;
    void ShowOrderWindow() override;
    void CloseWindow() override;
    void RunMoveDialog(MoveDialogModel& model) override;
    void RunOnboardDialog(OnboardDialogModel& model) override;
    void RunNewGameDialog(NewGameDialogModel& model) override;
    void RunPlayerInfoDialog(PlayerInfoDialogModel& model) override;
    std::optional<std::string> ChooseSaveFile(const std::string& suggestedPath) override;
    std::optional<std::string> ChooseOpenFile() override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) override;
    std::optional<bool> StoredSetting(Setting setting) override;
    void StoreSetting(Setting setting, bool value) override;
    void ShowProgress(int done, int total) override;
    void LetEventsRun() override;
    void Beep() override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Closing by the title bar or by the desktop runs Exit's questions; the
    // window stays open when they keep the program running.
    void closeEvent(QCloseEvent* event) override;
    // A game file (.vor or .txt) dragged from outside opens as Load Game opens one.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Placement {
        QWidget* widget;
        TwipRect place;
        int fontTwips;
        bool bold;
        bool autoSize;  // keeps its left and top, takes the size of its text
    };

    // Runs an event handler's body; a failure goes to the error report.
    void Trap(const std::function<void()>& body);

    void BuildControls();
    void BuildTitleArea();
    void BuildCommentsAndBooth();
    void BuildTenderBox();
    void BuildPromptAndRowButtons();
    void BuildGameBox();
    void BuildMenus();
    void BuildSprites();
    void Relayout();
    QPushButton* AddButton(Control c, const QString& caption, const TwipRect& place);
    QLabel* AddLabel(const QString& objectName, const QString& text, const TwipRect& place, int fontTwips,
                     bool autoSize = false);
    void Place(QWidget* widget, const TwipRect& place, int fontTwips, bool bold = false, bool autoSize = false);
    // The six captions of a prisoner row and the "More than 6 captured!" note under it.
    void AddPrisonerCaptions(Control caption, TwipRect (*place)(int), std::array<QLabel*, 7>& labels, Control extra,
                             const TwipRect& extraPlace);
    void Register(Control c, QWidget* widget, int index = 0);
    void Register(Control c, QAction* action);

    // Steps of DrawPosition.
    void ParkUnusedPictures(const PositionDrawing& d);
    void PlaceOffBoardPieces(const PositionDrawing& d);
    void ShowPrisonerCaptions(const PositionDrawing& d);
    void PlaceStacks(const PositionDrawing& d);

    // Hit targets and sprites.
    void MoveLabel(int slot, int left, int top);
    void ParkLabel(int slot);
    void ParkImage(int slot);
    void PositionLabelWidget(int slot);
    void ShowAt(int slot, const TwipRect& spritePlace, bool hitTarget);

    // Gestures on HitTarget(slot); points are the label's own logical pixels.
    void LabelPressed(int slot, QPointF at);
    void LabelDragged(int slot, QPointF at, bool buttonHeld);
    void LabelReleased(int slot, QPointF at);
    void LabelDoubleClicked(int slot);
    DropPlace PlaceUnder(int slot) const;

    std::unique_ptr<Game> game_;
    BoardSurface* surface_ = nullptr;
    SpriteLayer* layer_ = nullptr;
    TwipScale scale_;
    std::vector<Placement> placements_;
    std::map<std::pair<int, int>, QWidget*> widgets_;
    std::map<int, QAction*> actions_;
    QPlainTextEdit* prompt_ = nullptr;
    QPlainTextEdit* comments_ = nullptr;
    QLineEdit* rowBox_ = nullptr;
    ProgressBox* progress_ = nullptr;
    std::array<QLabel*, 7> heldCaptions_{};
    std::array<QLabel*, 7> lostCaptions_{};
    DeveloperPanel* developer_ = nullptr;
    std::map<int, std::string> developerTexts_;

    SpriteCollection faceSprites_;
    SpriteCollection hiddenSprites_;
    std::array<PieceHitTarget*, 33> labels_{};
    std::array<QPoint, 33> labelPlace_{};

    // Drag state of the gesture in progress (twips).
    QPointF grabOffset_;
    QPoint labelStart_;
    QPoint spriteStart_;
    bool activated_ = false;
    bool settingComments_ = false;
    bool exitApproved_ = false;  // Exit's questions have let the program end
};

}  // namespace vortana::ui
