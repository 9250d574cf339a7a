/*
 * Picks a side's half-move, White's opening placement, or its answer to a tender by weighing a few
 * options over positions drawn from what the side knows. Each chooser lists the options once in
 * the representative world, then hands `Weighing` a `prepare` lambda that regenerates the same
 * lists in each sampled world and a `value` lambda that searches one option there through the
 * shared `WorldSearch`. `Weighing` owns the budget, the random source and the search, runs the
 * stages, and narrows the options by their mean values. The lambdas read the lists `prepare` last
 * filled, so `value` must only be called after `prepare` for the same world. `Seed` is called
 * before `Run` so that a run which finishes no world still has ranks to choose by.
 */
#include "ai/LevelThinker.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "ai/OpeningChoosers.h"
#include "ai/WorldSearch.h"

namespace vortana {

namespace {

using Clock = std::chrono::steady_clock;

// Scans the twelve pieces of the tenderer's opponent, which are the ones a tender marks, and
// answers true at the first `MoveTendered` it finds.
bool HasTender(const Position& row, Side tenderer) {
    const int first = FirstPieceOf(Opponent(tenderer));
    for (int q = first; q < first + 12; ++q)
        if (row[q].MoveType == MoveTendered) return true;
    return false;
}

// Any outcome other than the two White ones maps to Black, so the result only means something when
// `IsWin` holds, as the caller checks.
Side Winner(GameOutcome outcome) {
    return outcome == GameOutcome::WhiteByCapture || outcome == GameOutcome::WhiteBySixStack ? Side::White
                                                                                             : Side::Black;
}

// The position a refused tender leaves: the tender marks gone.
Position WithoutTender(Position p) {
    // Clears the mark on both sides' pieces; `p` is a by-value copy, so the caller's position
    // keeps its marks.
    for (int q = 1; q <= PieceCount; ++q)
        if (p[q].MoveType == MoveTendered) p[q].MoveType = MoveUnchanged;
    return p;
}

// Move and Tender come from ChooseMove, Answer and Refuse from ChooseAnswer; the kind decides how
// each chooser's `value` lambda scores the option.
enum class OptionKind { Move, Tender, Answer, Refuse };

struct Option {
    int Row = 0;   // in the list of the representative world (0 for a refusal)
    int List = 0;  // which list, where there are several (White's openings: one per square)
    OptionKind Kind = OptionKind::Move;
    // A dead option is skipped in every later world and stage and is never returned by Best.
    bool Alive = true;
    std::vector<int> Values;  // its values in the finished worlds of the stage under way
    // Its standing after the last stage that finished a world (none before).
    std::optional<double> Rank;
    // Held apart from Values so that a world in which a later option's search runs out adds no
    // value to any option.
    int Pending = 0;  // value in the world under way
    int Repeats = 0;  // times the position it leads to was seen before
};

// Whether a stands above b (ties do not).
bool Above(const Option& a, const Option& b) {
    // An unranked option stands below every ranked one; two unranked ones compare equal, so
    // neither is above.
    if (!a.Rank) return false;
    if (!b.Rank) return true;
    return *a.Rank > *b.Rank;
}

// The standing of an option from its values over the worlds: their mean.
double Standing(const std::vector<int>& values) {
    // Empty values give 0; values {4, -2, 7} give 3.0.
    if (values.empty()) return 0;
    double mean = 0;
    for (int v : values) mean += v;
    return mean / static_cast<double>(values.size());
}

// The weighing of a few options over drawn worlds, stage by stage.
class Weighing {
public:
    // Only the first limit given applies, in the order worlds per stage, nodes, milliseconds; with
    // none, the level's default node budget is used, plus a guard deadline when ClockGuard is set.
    // `search_` receives `weights_` and `budget_`, which are declared before it and so are built
    // first.
    Weighing(const SideKnowledge& knowledge, const LevelParameters& parameters, std::uint64_t seed,
             const ThinkingLimits& limits, ComputerLevel level, const ThinkingControl& control)
        : k_(knowledge), p_(parameters), random_(seed), control_(control), search_(weights_, budget_) {
        start_ = Clock::now();
        budget_.Stop = control.Stop;
        if (limits.WorldsPerStage) {
            // Clamped so a stage always allows at least one world.
            worldsPerStage_ = std::max(*limits.WorldsPerStage, 1);
        } else if (limits.Nodes) {
            budget_.NodeLimit = *limits.Nodes;
        } else if (limits.Milliseconds) {
            timeLimit_ = std::chrono::milliseconds(std::max(*limits.Milliseconds, 1));
            budget_.Deadline = start_ + *timeLimit_;
        } else {
            budget_.NodeLimit = DefaultNodeBudget(level);
            if (limits.ClockGuard) budget_.Deadline = start_ + std::chrono::milliseconds(DefaultGuardMilliseconds);
        }
    }

    WorldSearch& Search() { return search_; }
    SearchBudget& Budget() { return budget_; }
    int Worlds() const { return worlds_; }

    // Runs the stages; `value(option, world, depth, beam)` gives one option's
    // value in one world (nothing when the budget ran out), `prepare(world)`
    // is called before a world's options and returns false to skip the world.
    template <class Prepare, class Value>
    int Run(std::vector<Option>& options, Prepare&& prepare, Value&& value) {
        // Shares add up across stages, so StageOver compares against the running total: shares 20,
        // 30, 50 end the second stage at 50 percent of the budget.
        int percent = 0;
        for (std::size_t s = 0; s < p_.Stages.size(); ++s) {
            const SearchStage& stage = p_.Stages[s];
            percent += stage.SharePercent;
            // Narrowing uses the ranks of the last stage that finished a world, or Seed's ranks;
            // the first stage keeps every option.
            if (s > 0) Narrow(options, stage.Keep);
            // Never before the first stage, so even a single option goes through one stage.
            if (Alive(options) <= 1 && s > 0) break;
            for (Option& o : options) o.Values.clear();
            bool finished = false;
            for (int worldInStage = 0; worldInStage < MaxWorldsPerStage; ++worldInStage) {
                // The first world of a stage is always tried, whatever share has been used, unless
                // the budget is spent.
                if (worldInStage > 0 && StageOver(worldInStage, percent)) break;
                if (budget_.Exhausted()) break;
                const std::uint64_t nodesBefore = budget_.Nodes;
                const Position world = SampleWorld(k_, random_);
                ++worlds_;
                // A skipped world still counts toward `worlds_`, but it adds no values.
                if (!prepare(world)) continue;
                bool complete = true;
                for (Option& o : options) {
                    if (!o.Alive) continue;
                    const std::optional<int> v = value(o, world, stage.Depth, stage.Beam);
                    // A missing value means the budget ran out in this world; the whole world is
                    // dropped, including the values already pending for earlier options.
                    if (!v) {
                        complete = false;
                        break;
                    }
                    o.Pending = *v;
                }
                if (!complete) break;
                for (Option& o : options) {
                    if (!o.Alive) continue;
                    o.Values.push_back(o.Pending);
                }
                finished = true;
                Report();
                // A stage whose searches need no node learns nothing more from more worlds.
                if (budget_.Nodes == nodesBefore) break;
            }
            // Ranks are replaced only when this stage finished at least one world; otherwise the
            // earlier ranks stay. Dead options lose their rank here.
            if (finished) {
                for (Option& o : options) {
                    o.Rank.reset();
                    if (o.Alive) o.Rank = StandingOf(o);
                }
            }
            // Once the budget is spent, no later stage runs.
            if (budget_.WasExhausted()) break;
        }
        // The index of the best live option, or -1 when none is alive.
        return Best(options);
    }

    // The static score one half-move on, in one world, for every live option:
    // the ranking used when no world of any stage could be finished.
    template <class Value>
    void Seed(std::vector<Option>& options, const Position& world, Value&& value) {
        // Depth 0 and beam 0 give a ranking one half-move on; a missing value counts as 0.
        for (Option& o : options) {
            if (!o.Alive) continue;
            const std::optional<int> v = value(o, world, 0, 0);
            o.Rank = v.value_or(0);
        }
    }

private:
    static constexpr int MaxWorldsPerStage = 4096;

    // The repeat penalty only applies while the standing is above RepeatMargin, and it grows with
    // at most three repeats: standing 50, margin 0, penalty 10 and five repeats give 50 - 30 = 20.
    double StandingOf(const Option& o) const {
        double standing = Standing(o.Values);
        if (o.Repeats > 0 && standing > p_.RepeatMargin) standing -= p_.RepeatPenalty * std::min(o.Repeats, 3);
        return standing;
    }

    static int Alive(const std::vector<Option>& options) {
        return static_cast<int>(std::count_if(options.begin(), options.end(), [](const Option& o) { return o.Alive; }));
    }

    // Keeps the `keep` best of the last ranking alive (0: all).
    static void Narrow(std::vector<Option>& options, int keep) {
        // For example, with five alive and keep 2, the stable sort leaves ties and unranked
        // options in list order, and the bottom three are killed.
        if (keep <= 0 || Alive(options) <= keep) return;
        std::vector<std::size_t> alive;
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].Alive) alive.push_back(i);
        std::stable_sort(alive.begin(), alive.end(),
                         [&](std::size_t a, std::size_t b) { return Above(options[a], options[b]); });
        for (std::size_t i = static_cast<std::size_t>(keep); i < alive.size(); ++i) options[alive[i]].Alive = false;
    }

    static int Best(const std::vector<Option>& options) {
        int best = -1;
        for (std::size_t i = 0; i < options.size(); ++i) {
            const Option& o = options[i];
            if (!o.Alive) continue;
            // `Above` is strict, so on a tie the earlier option stays best.
            if (best < 0 || Above(o, options[static_cast<std::size_t>(best)])) best = static_cast<int>(i);
        }
        return best;
    }

    // Whether the stage has used its share (by nodes when a node budget is
    // set, by the clock otherwise).
    bool StageOver(int worldInStage, int cumulativePercent) const {
        // Exactly one measure applies. The node share divides before multiplying: limit 1050 at 30
        // percent gives 10 * 30 = 300 nodes. With neither a node limit (max means unset) nor a
        // time limit, a stage runs until MaxWorldsPerStage or until the budget is spent.
        if (worldsPerStage_) return worldInStage >= *worldsPerStage_;
        if (budget_.NodeLimit != std::numeric_limits<std::uint64_t>::max()) {
            return budget_.Nodes >= budget_.NodeLimit / 100 * static_cast<std::uint64_t>(cumulativePercent);
        }
        if (timeLimit_) return Clock::now() - start_ >= *timeLimit_ * cumulativePercent / 100;
        return false;
    }

    // Reports thousandths done, capped at 999, by nodes when a node limit is set, else by time; 0
    // when there is neither.
    void Report() const {
        if (!control_.Progress) return;
        int done = 0;
        if (budget_.NodeLimit != std::numeric_limits<std::uint64_t>::max() && budget_.NodeLimit > 0) {
            done = static_cast<int>(std::min<std::uint64_t>(999, budget_.Nodes * 1000 / budget_.NodeLimit));
        } else if (timeLimit_) {
            const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
            done = static_cast<int>(
                std::min<long long>(999, spent.count() * 1000 / std::max<long long>(1, timeLimit_->count())));
        }
        control_.Progress(done, 1000);
    }

    const SideKnowledge& k_;
    const LevelParameters& p_;
    const EvaluationWeights weights_{};
    SearchRandom random_;
    const ThinkingControl& control_;
    SearchBudget budget_;
    WorldSearch search_;
    Clock::time_point start_;
    std::optional<Clock::duration> timeLimit_;
    std::optional<int> worldsPerStage_;
    int worlds_ = 0;
};

// Copies the search counters into the choice and resets the progress display to zero.
LevelChoice Finish(LevelChoice choice, Weighing& weighing, const ThinkingControl& control) {
    choice.Nodes = weighing.Budget().Nodes;
    choice.Worlds = weighing.Worlds();
    choice.Stopped = weighing.Budget().WasExhausted();
    if (control.Progress) control.Progress(0, 1000);
    return choice;
}

}  // namespace

LevelThinker::LevelThinker(ComputerLevel level) : LevelThinker(level, ParametersOf(level)) {}

LevelThinker::LevelThinker(ComputerLevel level, LevelParameters parameters)
    : level_(level), parameters_(std::move(parameters)) {}

LevelChoice LevelThinker::ChooseMove(const SideKnowledge& knowledge, std::uint64_t seed, const ThinkingLimits& limits,
                                     const ThinkingControl& control) {
    const Side me = knowledge.Me;
    const Side them = Opponent(me);
    Weighing weighing(knowledge, parameters_, seed, limits, level_, control);
    VortanaEngine& engine = weighing.Search().Engine();
    WorldSearch& search = weighing.Search();

    // The options are rows of this list; sampled worlds must regenerate a list of the same length,
    // so rows can be matched by index.
    const Position seen = RepresentativeWorld(knowledge);
    PositionArray candidates{Position{}, seen};
    PositionArray list = EmptyPositionArray();
    engine.GenerateMoves(candidates, 1, list, FirstPieceOf(me), LastPieceOf(me), GenerationMode::WithTenders, seen);
    const int n = LastRow(list);
    LevelChoice choice;
    // No legal half-move leaves Row 0 and an empty Chosen.
    if (n == 0) return Finish(choice, weighing, control);

    // A half-move that wins at once: the same in every world.
    for (int j = 1; j <= n; ++j) {
        // The first winning row is taken with no search.
        const GameOutcome outcome = GameResult(list[static_cast<std::size_t>(j)]);
        if (IsWin(outcome) && Winner(outcome) == me) {
            choice.Row = j;
            choice.Chosen = list[static_cast<std::size_t>(j)];
            return Finish(choice, weighing, control);
        }
    }

    // The options: every candidate, except a second onboard of a piece alike
    // in sort and face to the same place, and tenders that may be refused.
    std::vector<Option> options;
    // Key: sort, face code, square and height of an onboarded piece. The first row with a given
    // key stays alive, and later rows repeating it are killed; a row onboarding several pieces
    // checks each of them.
    std::vector<std::tuple<int, int, int, int>> onboards;
    PositionArray answers = EmptyPositionArray();
    for (int j = 1; j <= n; ++j) {
        const Position& row = list[static_cast<std::size_t>(j)];
        Option o;
        o.Row = j;
        if (HasTender(row, me)) {
            o.Kind = OptionKind::Tender;
            engine.ListTenderResponses(list, j, answers);
            // A tender is killed when it has no answers in the seen world, or when its points fall
            // below the engine's lowest answer.
            if (LastRow(answers) == 0 || TenderPoints(row) < engine.LowestAnswer()) o.Alive = false;
        } else {
            // Repeats are only counted when a penalty would use them.
            if (parameters_.RepeatPenalty > 0) {
                const std::uint64_t sight = SightOf(row, me);
                o.Repeats =
                    static_cast<int>(std::count(knowledge.EarlierSights.begin(), knowledge.EarlierSights.end(), sight));
            }
            for (int q = FirstPieceOf(me); q <= LastPieceOf(me); ++q) {
                if (row[q].MoveType != MoveOnboarded) continue;
                const auto key = std::make_tuple(static_cast<int>(SortOfPiece(q)), CodeNumber(row[q].Weapon),
                                                 static_cast<int>(row[q].Square), static_cast<int>(row[q].Height));
                if (std::find(onboards.begin(), onboards.end(), key) != onboards.end())
                    o.Alive = false;
                else
                    onboards.push_back(key);
            }
        }
        options.push_back(o);
    }
    // With every option dead, row 1 is played unweighed.
    if (std::none_of(options.begin(), options.end(), [](const Option& o) { return o.Alive; })) {
        choice.Row = 1;
        choice.Chosen = list[1];
        return Finish(choice, weighing, control);
    }

    PositionArray worldArray{Position{}, Position{}};
    PositionArray worldList = EmptyPositionArray();
    PositionArray tenderAnswers = EmptyPositionArray();
    // Refills `worldList` for this world; a world whose list has a different length is skipped,
    // because option rows index the representative list.
    const auto prepare = [&](const Position& world) {
        worldArray[1] = world;
        engine.GenerateMoves(worldArray, 1, worldList, FirstPieceOf(me), LastPieceOf(me), GenerationMode::WithTenders,
                             world);
        return LastRow(worldList) == n;
    };
    // The search values the position for the side to move, the opponent, so the value is negated.
    const auto value = [&](const Option& o, const Position&, int depth, int beam) -> std::optional<int> {
        if (o.Kind == OptionKind::Move) {
            const std::optional<int> v = search.Value(worldList, o.Row, them, depth, beam);
            if (!v) return std::nullopt;
            return -*v;
        }
        // A tender is worth its worst answer; the opponent moves after it.
        engine.ListTenderResponses(worldList, o.Row, tenderAnswers);
        const PositionArray answersHere = tenderAnswers;
        // Starting from WinScore, a tender with no answers in this world is worth WinScore.
        int worst = WinScore;
        for (int a = 1; a <= LastRow(answersHere); ++a) {
            const std::optional<int> v = search.Value(answersHere, a, them, depth, beam);
            if (!v) return std::nullopt;
            worst = std::min(worst, -*v);
        }
        return worst;
    };

    // The ranking to fall back on: each option's score in the position the side sees.
    prepare(seen);
    weighing.Seed(options, seen, value);
    // The returned index is an option, so it is mapped back to its row in the representative list.
    const int best = weighing.Run(options, prepare, value);
    choice.Row = options[static_cast<std::size_t>(best)].Row;
    choice.Chosen = list[static_cast<std::size_t>(choice.Row)];
    return Finish(choice, weighing, control);
}

// Black's list is chosen from once; White's chooser gets up to 50 passes while it returns 0.
// Either falls back to row 1 when the list is not empty. Unlike the other choosers, Nodes comes
// from the opening chooser, and progress is not reset.
LevelChoice LevelThinker::ChooseOpening(const SideKnowledge& knowledge, int square, std::uint64_t seed,
                                        const ThinkingControl& control) {
    // The openings are chosen as Beginner chooses them, on the position the
    // side sees: its tests look at the own stack and at the top face of the
    // opponent's, nothing hidden.
    const Position seen = RepresentativeWorld(knowledge);
    PositionArray source{seen};
    PositionArray list = EmptyPositionArray();
    VortanaEngine engine;
    OpeningChooser chooser(engine);
    SeededRandom random(seed);
    LevelChoice choice;
    int row = 0;
    if (knowledge.Me == Side::Black) {
        engine.GenerateBlackOpenings(source, list, square, random);
        row = chooser.ChooseBlackOpening(list, random, control.Progress);
        if (row == 0 && LastRow(list) >= 1) row = 1;
    } else {
        engine.GenerateWhiteOpenings(source, list, square, random);
        for (int pass = 0; pass < 50 && row == 0; ++pass)
            row = chooser.ChooseWhiteOpening(list, seen, random, control.Progress);
        if (row == 0 && LastRow(list) >= 1) row = 1;
    }
    choice.Row = row;
    if (row >= 1) choice.Chosen = list[static_cast<std::size_t>(row)];
    choice.Nodes = chooser.Nodes();
    return choice;
}

LevelChoice LevelThinker::ChooseWhiteOpening(const SideKnowledge& knowledge, std::uint64_t seed,
                                             const ThinkingLimits& limits, const ThinkingControl& control) {
    Weighing weighing(knowledge, parameters_, seed, limits, level_, control);
    VortanaEngine& engine = weighing.Search().Engine();
    WorldSearch& search = weighing.Search();
    const Position seen = RepresentativeWorld(knowledge);
    // The square is given, so the draw is never asked for.
    SeededRandom unused(seed);

    // A square counts as taken when any piece of either side stands on it in the seen world.
    std::array<bool, SquareCount> taken{};
    for (int p = 1; p <= PieceCount; ++p)
        if (seen[p].OnBoard()) taken[static_cast<std::size_t>(seen[p].Square)] = true;
    std::vector<int> squares;
    for (int square : PerimeterOrder)
        if (!taken[static_cast<std::size_t>(square)]) squares.push_back(square);
    std::vector<PositionArray> lists(squares.size(), EmptyPositionArray());
    const auto generate = [&](const Position& world, std::size_t i) {
        // Overwrites list `i` for the given world, so the lists always hold the last world
        // generated.
        engine.GenerateWhiteOpenings(world, lists[i], squares[i], unused);
    };
    for (std::size_t i = 0; i < squares.size(); ++i) generate(seen, i);

    // One option per square and pair of sorts: pieces alike in sort stand alike.
    std::vector<Option> options;
    std::vector<std::tuple<int, int, int>> keys;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        for (int j = 1; j <= LastRow(lists[i]); ++j) {
            const Position& row = lists[i][static_cast<std::size_t>(j)];
            // Rows with a bad opening face are skipped before any option is made.
            if (IsBadOpeningFace(row)) continue;
            int top = 0;
            int bottom = 0;
            for (int q = FirstPieceOf(Side::White); q <= LastPieceOf(Side::White); ++q) {
                // The opening piece at height 2 is the top one and any other is the bottom; with
                // more than two, the last of each is kept.
                if (row[q].MoveType != MoveOpening) continue;
                (row[q].Height == 2 ? top : bottom) = q;
            }
            // Rows without both pieces, or with an Ace at the bottom, give no option.
            if (top == 0 || bottom == 0 || KindOf(bottom) == PieceKind::Ace) continue;
            const auto key =
                std::make_tuple(squares[i], static_cast<int>(SortOfPiece(top)), static_cast<int>(SortOfPiece(bottom)));
            // Only the first row per square and pair of top and bottom sorts becomes an option.
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
            keys.push_back(key);
            Option o;
            o.Row = j;
            o.List = static_cast<int>(i);
            options.push_back(o);
        }
    }
    LevelChoice choice;
    if (options.empty()) return Finish(choice, weighing, control);

    const auto prepare = [&](const Position& world) {
        for (std::size_t i = 0; i < squares.size(); ++i) generate(world, i);
        return true;
    };
    const auto value = [&](const Option& o, const Position&, int depth, int beam) -> std::optional<int> {
        const std::optional<int> v =
            search.Value(lists[static_cast<std::size_t>(o.List)], o.Row, Side::Black, depth, beam);
        if (!v) return std::nullopt;
        return -*v;
    };
    weighing.Seed(options, seen, value);
    const Option& best = options[static_cast<std::size_t>(weighing.Run(options, prepare, value))];
    // The chosen row as the side sees it, not as the last world drew it.
    generate(seen, static_cast<std::size_t>(best.List));
    choice.Row = best.Row;
    choice.Chosen = lists[static_cast<std::size_t>(best.List)][static_cast<std::size_t>(choice.Row)];
    return Finish(choice, weighing, control);
}

LevelChoice LevelThinker::ChooseAnswer(const SideKnowledge& knowledge, bool mayRefuse, std::uint64_t seed,
                                       const ThinkingLimits& limits, const ThinkingControl& control) {
    const Side me = knowledge.Me;
    const Side them = Opponent(me);
    Weighing weighing(knowledge, parameters_, seed, limits, level_, control);
    VortanaEngine& engine = weighing.Search().Engine();
    WorldSearch& search = weighing.Search();

    const Position seen = RepresentativeWorld(knowledge);
    PositionArray tender{Position{}, seen};
    PositionArray answers = EmptyPositionArray();
    // The answers are listed in the seen world; their rows are the Answer options, and a Refuse
    // option is appended when refusing is allowed.
    engine.ListTenderResponses(tender, 1, answers);
    const int n = LastRow(answers);
    LevelChoice choice;
    std::vector<Option> options;
    for (int a = 1; a <= n; ++a) {
        Option o;
        o.Row = a;
        o.Kind = OptionKind::Answer;
        options.push_back(o);
    }
    if (mayRefuse) {
        Option o;
        o.Kind = OptionKind::Refuse;
        options.push_back(o);
    }
    if (options.empty()) return Finish(choice, weighing, control);
    // A single option is taken without any search.
    if (options.size() > 1) {
        PositionArray worldAnswers = EmptyPositionArray();
        PositionArray refused{Position{}, Position{}};
        const auto prepare = [&](const Position& world) {
            PositionArray w{Position{}, world};
            engine.ListTenderResponses(w, 1, worldAnswers);
            // The refusal is valued on this world with its tender marks cleared.
            refused[1] = WithoutTender(world);
            // A world whose answer count differs is skipped, because answer rows index the seen
            // world's list.
            return LastRow(worldAnswers) == n;
        };
        // After an answer the answering side moves; after a refusal the tenderer moves again.
        const auto value = [&](const Option& o, const Position&, int depth, int beam) -> std::optional<int> {
            if (o.Kind == OptionKind::Answer) return search.Value(worldAnswers, o.Row, me, depth, beam);
            const std::optional<int> v = search.Value(refused, 1, them, depth, beam);
            if (!v) return std::nullopt;
            return -*v;
        };
        prepare(seen);
        weighing.Seed(options, seen, value);
        const Option& best = options[static_cast<std::size_t>(weighing.Run(options, prepare, value))];
        choice.Row = best.Row;
        choice.Refuse = best.Kind == OptionKind::Refuse;
    } else {
        choice.Row = options[0].Row;
        choice.Refuse = options[0].Kind == OptionKind::Refuse;
    }
    // A refusal leaves Chosen empty; an answer is taken from the seen world's list.
    if (!choice.Refuse) choice.Chosen = answers[static_cast<std::size_t>(choice.Row)];
    return Finish(choice, weighing, control);
}

}  // namespace vortana
