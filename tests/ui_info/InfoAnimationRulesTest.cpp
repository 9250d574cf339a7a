// The animations of the information window teach the rules the engine
// plays: every move an animation shows as allowed is a result move
// generation lists, every one it shows as forbidden is not, and every win it
// shows is one GameResult gives. Each animation also ends where its frames
// say, with every piece exactly on its square and level.

#include <QtTest>
#include <set>

#include "engine/VortanaEngine.h"
#include "ui/info/Animations.h"

using namespace vortana;
using namespace vortana::ui;

namespace {

// Whether `after` is among the results of moving (or onboarding) `piece` from `before`.
bool Generated(const Position& before, const Position& after, int piece) {
    VortanaEngine engine;
    PositionArray source = EmptyPositionArray();
    source[0] = before;
    PositionArray list;
    engine.GenerateMoves(source, 0, list, piece, piece, GenerationMode::MovesOnly, before);
    for (int r = 1; r <= LastRow(list); ++r) {
        const Position& c = list[static_cast<std::size_t>(r)];
        bool same = true;
        for (int p = 1; p <= PieceCount && same; ++p) {
            same = c[p].Square == after[p].Square && c[p].Height == after[p].Height &&
                   c[p].Prisoner == after[p].Prisoner && c[p].Weapon == after[p].Weapon;
        }
        if (same) return true;
    }
    return false;
}

// Every claim of `a` holds; returns how many claims there were.
int CheckClaims(const Animation& a, const char* name) {
    for (const RuleClaim& c : a.Claims) {
        const Position before = StagePosition(c.Before);
        const Position after = StagePosition(c.After);
        const QByteArray what = QByteArray(name) + ": " + QByteArray::fromStdString(c.Description);
        switch (c.What) {
        case RuleClaim::Kind::LegalMove:
        case RuleClaim::Kind::LegalOnboard:
            if (c.Mover < 0) {
                QTest::qFail(("no mover: " + what).constData(), __FILE__, __LINE__);
                return -1;
            }
            if (!Generated(before, after, c.After.Pieces[std::size_t(c.Mover)].Piece)) {
                QTest::qFail(("not a legal half-move: " + what).constData(), __FILE__, __LINE__);
                return -1;
            }
            break;
        case RuleClaim::Kind::IllegalMove:
        case RuleClaim::Kind::IllegalOnboard:
            if (Generated(before, after, c.After.Pieces[std::size_t(c.Mover)].Piece)) {
                QTest::qFail(("shown as forbidden but legal: " + what).constData(), __FILE__, __LINE__);
                return -1;
            }
            break;
        case RuleClaim::Kind::Result:
            if (GameResult(after) != c.Result) {
                QTest::qFail(("not the result shown: " + what).constData(), __FILE__, __LINE__);
                return -1;
            }
            break;
        }
    }
    return int(a.Claims.size());
}

// Applying every frame from a clean stage gives the end state, and every
// piece on the stage stands exactly on its column and level.
bool EndsInPlace(const Animation& a) {
    StageState s = CleanStage();
    for (const StageFrame& f : a.Frames) ApplyFrame(s, f);
    if (!(s == a.End)) return false;
    for (const StagePiece& p : s.Pieces) {
        if (!p.Shown) continue;
        if (p.Column < 0 || p.Column >= stage::Columns || p.Level < 0 || p.Level > stage::TopLevel) return false;
        if (p.Left != stage::PieceLeft(p.Column) || p.Top != stage::PieceTop(p.Level)) return false;
    }
    return true;
}

std::set<int> Coloured(const StageState& s, Rgb colour) {
    std::set<int> out;
    for (int q = 0; q < SquareCount; ++q) {
        if (s.Map[std::size_t(q)] == colour) out.insert(q);
    }
    return out;
}

}  // namespace

class InfoAnimationRulesTest : public QObject {
    Q_OBJECT

private slots:
    void NumberedAnimationsShowOnlyWhatTheRulesAllow() {
        for (int n = 1; n <= NumberedAnimations; ++n) {
            const Animation a = NumberedAnimation(n);
            const QByteArray name = "animation " + QByteArray::number(n);
            const int claims = CheckClaims(a, name.constData());
            if (QTest::currentTestFailed()) return;
            QVERIFY2(claims >= 1, name.constData());
            QVERIFY2(EndsInPlace(a), name.constData());
            QVERIFY2(a.End.Text.rfind(AnimationTitle(n), 0) == 0, name.constData());
        }
        // The sixth shows a forbidden drop and then an allowed one.
        const Animation six = NumberedAnimation(6);
        QCOMPARE(six.Claims.size(), std::size_t(2));
        QCOMPARE(six.Claims[0].What, RuleClaim::Kind::IllegalMove);
        QCOMPARE(six.Claims[1].What, RuleClaim::Kind::LegalMove);
    }

    void CapturesTakeTheNumberTheTitlesPromise() {
        auto prisoners = [](const Animation& a) {
            int n = 0;
            for (const StagePiece& p : a.End.Pieces) n += p.Prisoner;
            return n;
        };
        QCOMPARE(prisoners(NumberedAnimation(7)), 2);   // lands on a 2-unit, captures both
        QCOMPARE(prisoners(NumberedAnimation(8)), 1);   // leaves two, captures one
        QCOMPARE(prisoners(NumberedAnimation(9)), 3);   // picks one up, captures three
        QCOMPARE(prisoners(NumberedAnimation(10)), 1);  // the piece jumped over stays
        QCOMPARE(prisoners(NumberedAnimation(11)), 1);  // one piece captures one straight down
        QCOMPARE(prisoners(NumberedAnimation(12)), 2);  // a 2-unit on a 3-stack takes two
        for (int n = 1; n <= 6; ++n) QCOMPARE(prisoners(NumberedAnimation(n)), 0);
    }

    void TopicAnimationsShowOnlyWhatTheRulesAllow() {
        const Animation object = TopicAnimation(InfoTopic::Object);
        QCOMPARE(CheckClaims(object, "object"), 4);
        QVERIFY(EndsInPlace(object));
        // Both ways to win are shown: a White six-stack, then six Black prisoners.
        QVERIFY(object.Claims[0].Result == GameOutcome::WhiteBySixStack);
        QVERIFY(object.Claims[3].Result == GameOutcome::WhiteByCapture);

        const Animation onboarding = TopicAnimation(InfoTopic::Onboarding);
        const int tries = CheckClaims(onboarding, "onboarding");
        QVERIFY(EndsInPlace(onboarding));
        // Heights 1 of the empty square, 1..3 of the three 2-stacks: ten places tried.
        QCOMPARE(tries, 10);
        int legal = 0;
        for (const RuleClaim& c : onboarding.Claims) legal += c.What == RuleClaim::Kind::LegalOnboard;
        // Not on top of or between enemy pieces: three of the ten are forbidden.
        QCOMPARE(legal, 7);

        QVERIFY(EndsInPlace(TopicAnimation(InfoTopic::HowToStart)));
        QVERIFY(EndsInPlace(WelcomeAnimation()));
    }

    void MarkerMapsFollowTheLinesOfTravel() {
        struct Case {
            Marker marker;
            Rgb colour;
            std::set<int> reached;
        };
        // From B2 (square 5), a unit of three.
        const Case cases[] = {
            {Marker::Blue, MapColour::BlueMarker, {0, 2, 8, 10, 15}},
            {Marker::Red, MapColour::RedMarker, {1, 4, 6, 7, 9, 13}},
            {Marker::Twister, MapColour::TwisterMarker, {3, 11, 12, 14}},
            {Marker::Blank, MapColour::BlankMarker, {0, 1, 2, 4, 6, 7, 8, 9, 10, 13, 15}},
        };
        for (const Case& c : cases) {
            const Animation a = MarkerAnimation(c.marker);
            QVERIFY(EndsInPlace(a));
            QCOMPARE(Coloured(a.End, c.colour), c.reached);
            QCOMPARE(Coloured(a.End, MapColour::Start), std::set<int>{5});
        }
        QCOMPARE(Coloured(MarkerAnimation(Marker::Twister).End, MapColour::TwisterPassed), (std::set<int>{6, 9}));
    }

    void MotionsFollowTheirPaths() {
        // A hop is a half circle of 60 steps; a drop by one level takes six steps.
        ScriptBuilder b(CleanStage());
        b.Place(0, 9, Face::Blank, 0, 0);
        b.Pause(0);
        const std::size_t before = 1;
        b.Hop({0});
        b.Lift({0}, 1);
        const Animation a = b.Finish();
        QCOMPARE(a.Frames.size(), before + 60 + 6);
        StageState s = CleanStage();
        ApplyFrame(s, a.Frames[0]);
        ApplyFrame(s, a.Frames[30]);  // halfway round the hop: a radius up, a radius on
        QVERIFY(qAbs(s.Pieces[0].Left - (stage::PieceLeft(0) + stage::HopRadius)) < 1e-6);
        QVERIFY(qAbs(s.Pieces[0].Top - (stage::PieceTop(0) - stage::HopRadius)) < 1e-6);
        for (std::size_t i = 31; i < a.Frames.size(); ++i) ApplyFrame(s, a.Frames[i]);
        QCOMPARE(s.Pieces[0].Column, 1);
        QCOMPARE(s.Pieces[0].Level, 1);
        QCOMPARE(s.Pieces[0].Top, double(stage::PieceTop(1)));
        for (std::size_t i = 1; i < a.Frames.size(); ++i) QCOMPARE(a.Frames[i].WaitMs, stage::FrameMs);
    }
};

QTEST_MAIN(InfoAnimationRulesTest)
#include "InfoAnimationRulesTest.moc"
