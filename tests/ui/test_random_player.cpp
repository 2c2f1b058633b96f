// A random player: clicks, drags and keys at random on the real windows, and
// after every action checks what must hold whatever the player does.
//
// MINDORA_SEED picks another game (the default is the one CI plays);
// MINDORA_ACTIONS plays a longer or shorter one.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"
#include "katalog.h"
#include "picture.h"
#include "random.h"
#include "standard_pegs.h"
#include "tabla.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>

#include <optional>

#include <array>
#include <csignal>
#include <cstring>
#include <deque>
#include <random>
#include <unistd.h>

using namespace mindora;

namespace {

// Used when MINDORA_SEED is unset or unreadable, and as the starting value of seed_ and dice_
// until initTestCase() replaces both.
constexpr std::uint64_t defaultSeed = 20240611;
// Also the threshold in play(): only a run of at least this many actions has to reach the
// milestones, so a short run chosen through MINDORA_ACTIONS cannot fail for lack of time.
constexpr int defaultActions = 50000;
// How many actions the log keeps, counting the one just done; older ones drop off the front.
constexpr int logLength = 20;

// An unset, empty, non-decimal or overflowing value leaves ok false and gives the default. Zero is
// accepted as a seed, unlike in actionsFromEnvironment().
std::uint64_t seedFromEnvironment()
{
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("MINDORA_SEED").toULongLong(&ok);
    return ok ? seed : defaultSeed;
}

// Zero and negative counts fall back to the default like unreadable ones, so play() makes at least
// one action.
int actionsFromEnvironment()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("MINDORA_ACTIONS", &ok);
    return ok && actions > 0 ? actions : defaultActions;
}

// What a crash prints: the seed, the action under way and the ones before
// it, kept ready in a plain buffer because a signal handler may only write.
char crashNote[16384];
// The handler writes exactly this many bytes, so crashNote needs no terminator. It stays zero
// until the first announce().
std::size_t crashNoteLength = 0;
// Indexed by the signal number itself, hence the size NSIG. Filled by catchCrashes(), read by the
// handler and by releaseCrashes().
std::array<struct sigaction, NSIG> previousHandlers{};
constexpr std::array fatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Writes the prepared note, puts back the handler that was there before and raises the signal
// again. The signal is blocked while this function runs, so the second one is delivered when it
// returns, and the process ends the way it would have without the note.
void onFatalSignal(int signal)
{
    // Nothing can be done here about a short or failed write; the result is stored because some C
    // libraries warn when it is ignored.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, crashNote, crashNoteLength);
    sigaction(signal, &previousHandlers[std::size_t(signal)], nullptr);
    raise(signal);
}

// Saves the handler each signal had and installs onFatalSignal. Call it once before
// releaseCrashes(): a second call would save onFatalSignal as its own predecessor, and the
// re-raised signal would come back to it endlessly.
void catchCrashes()
{
    using SignalAction = struct sigaction;
    // Zeroed, so that sa_flags carries no SA_SIGINFO and the system reads sa_handler, the
    // one-argument form.
    SignalAction handler{};
    handler.sa_handler = onFatalSignal;
    sigemptyset(&handler.sa_mask);
    for (const int signal : fatalSignals)
        sigaction(signal, &handler, &previousHandlers[std::size_t(signal)]);
}

// The counterpart of catchCrashes(), for the same list of signals.
void releaseCrashes()
{
    for (const int signal : fatalSignals)
        sigaction(signal, &previousHandlers[std::size_t(signal)], nullptr);
}

// The handler that was in place before quietRaise, as qInstallMessageHandler() returned it.
// quietRaise forwards to it, and cleanupTestCase() installs it again.
QtMessageHandler testLog = nullptr;

// The headless platform cannot raise a window, and says so each time
// "O maturskom" raises About; everything else goes to the test log.
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The whole text has to match, so a message that differs in any way is still logged.
    if (message != QLatin1String("This plugin does not support raise()"))
        testLog(type, context, message);
}

// The one source of the player's choices. The game is the sequence of draws, so adding, removing
// or reordering a single draw anywhere changes every later action that a given seed produces.
class Dice
{
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    // Plain modulo: the bias is far below anything a game could show.
    int below(int bound) { return int(engine_() % std::uint64_t(bound)); }
    // With p = 45 the rolls 0 to 44 succeed and 45 to 99 do not; 0 never succeeds and 100 always
    // does.
    bool percent(int p) { return below(100) < p; }
    // The full 64 bits, for seeding the game's own generator.
    std::uint64_t next() { return engine_(); }

    // The list must not be empty: below(0) would divide by zero.
    template <typename T> T pick(const QList<T> &items) { return items[below(int(items.size()))]; }

    // An index into weights, drawn in proportion to them.
    int weighted(std::initializer_list<int> weights)
    {
        int total = 0;
        for (const int w : weights)
            total += w;
        // With weights {50, 15, 10, 10, 10, 5} the total is 100. A roll of 70 passes the first
        // weight and leaves 20, passes the second and leaves 5, and 5 is below the third weight,
        // 10, so the result is index 2.
        int roll = below(total);
        int index = 0;
        for (const int w : weights) {
            if (roll < w)
                return index;
            roll -= w;
            ++index;
        }
        // Not reached while the weights are non-negative and add up to more than zero, since roll
        // starts below their total.
        return index - 1;
    }

private:
    std::mt19937_64 engine_;
};

// A name for the logs and fault texts. Null is allowed because childAt() returns it for a point on
// the background; an object without a name is called by its class.
QString nameOf(const QObject *object)
{
    if (!object)
        return QStringLiteral("nothing");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// A red peg, then grey, then question marks; nothing else.
const QRegularExpression pegPattern(QStringLiteral("^R*G*\\?*$"));

} // namespace

// Qt Test runs initTestCase() first, then the other slots in the order they are declared, then
// cleanupTestCase(). All share one set of windows, so the closing test starts from whatever window
// play() left in front. During play() each action is followed by the invariants, and the first
// fault ends the game.
class RandomPlayer : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_; // the windows, for the whole test case

private slots:
    void initTestCase();
    void cleanupTestCase();
    void play();
    void closingTheVisibleWindowEndsTheProgram();

protected:
private:
    // The controls the invariants read, found once.
    struct Tobrik
    {
        // Zero-based [row][column], while the control names count from one: cells[0][0] is the
        // control i11.
        std::array<std::array<PictureBox *, 4>, 6> cells{};
        std::array<std::array<PictureBox *, 4>, 6> pegs{};
        std::array<PictureBox *, 4> solution{};
        std::array<PictureBox *, 6> palette{};
        std::array<PictureBox *, 4> templates{};
        // The cache keys of the pictures at the start. A tile given another pixmap gets another
        // key, so comparing keys shows a change without comparing pixels.
        std::array<qint64, 6> paletteKeys{};
        std::array<qint64, 4> templateKeys{};
        // Its vertical position tells how many rows are checked, and its visibility whether the
        // current row is full; see grid() and tobrikFault().
        QPushButton *provera = nullptr;
        QLabel *res = nullptr;
    };
    struct Asoc
    {
        std::array<std::array<QPushButton *, 4>, 4> clues{}; // [column][row]
        std::array<QPushButton *, 4> columns{};
        std::array<QPushButton *, 4> oks{};
        // The editors are never hidden themselves. One counts as open when the button lying over
        // it is hidden and its ok button is shown.
        std::array<QLineEdit *, 4> edits{};
        QPushButton *konacno = nullptr;
        QPushButton *okk = nullptr;
        QLineEdit *kedit = nullptr;
    };
    // What the player sees of the Tobrik grid, read back from the pictures.
    struct Grid
    {
        std::array<std::array<int, 4>, 6> symbols{}; // 0 empty, 1..6, -1 anything else
        std::array<QString, 6> pegs;                 // 'R' 'G' '?', 'x' anything else
        std::array<int, 4> solution{};
        // Also the zero-based index of the row being filled; 6 means that no row is left.
        int checked = 0; // rows above the check button
        bool over = false;
    };
    // Milestones of the game, so that a player that stopped reaching the
    // game's corners would be noticed.
    struct Counts
    {
        // In the order of mainWindows(), which play() uses to find the index. The window shown at
        // the start is not counted as an arrival.
        std::array<int, 4> arrivals{};
        int aboutShown = 0;
        int checks = 0;
        int roundsWon = 0;
        int roundsLost = 0;
        int columnsSolvedByTyping = 0;
        int finalsSolvedByTyping = 0;
        // A part of finalsSolvedByTyping, not an addition to it.
        int finalSolvedUnderOpenColumn = 0;
    };

    // The order matters: counts_.arrivals is indexed by it, and the summary in play() prints the
    // numbers under these names. About is left out because it may be open beside any of the four.
    QList<Form *> mainWindows() const { return {Mindora, Igre, FTobrik, Fasoc}; }
    Form *visibleWindow() const;

    // Invariants; each returns what is broken, or nothing.
    QString windowsFault() const;
    QString tobrikFault() const;
    QString asocFault() const;
    QString chooserFault() const;
    Grid grid() const;
    int symbolOn(const PictureBox *tile) const;
    QList<int> puzzlesOnBoard() const;

    // Actions; each returns its description for the log.
    QString act();
    QString clickAnywhere(QWidget *window);
    QString clickControl(QWidget *window);
    QString drag(QWidget *window);
    QString key();
    QString playMove(Form *window);
    QString switchWindow(Form *window);
    QString toggleAbout();
    QString tobrikMove();
    QString asocMove();
    QString typeGuess(QLineEdit *edit);

    QString clickAt(QWidget *window, QPoint point, const QString &why = {});
    QString clickOn(QWidget *target, const QString &why = {});
    void activate(QWidget *window);
    QWindow *keyboardWindow() const;
    QWidget *keyboardReceiver() const;
    void expectJudged(QLineEdit *editor);
    void press(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    void countMilestones(const Grid &before, const Grid &after, const QStringList &asocBefore,
                         const QString &action);
    QStringList asocCaptions() const;
    void announce(const QString &step);
    QString report(int number, const QString &action, const QString &fault) const;

    std::uint64_t seed_ = defaultSeed;
    int actions_ = defaultActions;
    Dice dice_{defaultSeed};
    Tobrik tobrik_;
    Asoc asoc_;
    // Oldest first, at most logLength lines.
    std::deque<QString> log_;
    // The lines of log_ already joined as UTF-8, so that announce(), which runs before each step,
    // only has to append them.
    QByteArray logText_;
    int number_ = 0;
    Counts counts_;
    // Drawn from dice_ for each action and given to random_generator, which ties the game's random
    // choices to the player's seed.
    std::uint64_t actionSeed_ = 0;
    // What an action found wrong in its own outcome.
    QString postFault_;
};

// Builds the windows, looks up the controls the invariants read and records the pictures that must
// not change. The pointers kept in tobrik_ and asoc_ belong to the windows and are valid until
// cleanupTestCase() resets forms_.
void RandomPlayer::initTestCase()
{
    seed_ = seedFromEnvironment();
    actions_ = actionsFromEnvironment();
    dice_ = Dice(seed_);
    qInfo("random player: seed %llu, %d actions (MINDORA_SEED, MINDORA_ACTIONS)",
          static_cast<unsigned long long>(seed_), actions_);

    testLog = qInstallMessageHandler(quietRaise);
    // Has to come before the lookups below, which search the windows created here.
    forms_.emplace();

    auto &t = tobrik_;
    for (int r = 1; r <= 6; ++r) {
        for (int k = 1; k <= 4; ++k) {
            t.cells[r - 1][k - 1] = slika('i', r, k);
            t.pegs[r - 1][k - 1] = slika('p', r, k);
        }
    }
    for (int k = 1; k <= 4; ++k)
        t.solution[k - 1] = slika(QLatin1Char('z') + QString::number(k));
    for (int s = 0; s < 6; ++s) {
        // paleta counts from one, so symbol n sits at palette[n - 1]; tobrikMove() relies on this.
        t.palette[s] = slika(paleta[s + 1]);
        t.paletteKeys[s] = t.palette[s]->pixmap().cacheKey();
    }
    for (int i = 0; i < 4; ++i) {
        t.templates[i] = slika(predlosci[i]);
        t.templateKeys[i] = t.templates[i]->pixmap().cacheKey();
    }
    t.provera = provera();
    t.res = kontrola<QLabel>(FTobrik, QStringLiteral("res"));

    auto &a = asoc_;
    for (int k = 0; k < 4; ++k) {
        // The control names are built from the column's letter: for a letter x the clues are x1 to
        // x4, the answer button is x and its ok button okx. slovaKolona counts from one, the
        // arrays here from zero.
        const QString letter = tekst(slovaKolona[k + 1]).toLower();
        for (int r = 0; r < 4; ++r)
            a.clues[k][r] = dugme(Fasoc, letter + QString::number(r + 1));
        a.columns[k] = dugme(Fasoc, letter);
        a.oks[k] = dugme(Fasoc, QStringLiteral("ok") + letter);
        a.edits[k] = editorIspod(letter);
    }
    a.konacno = dugme(Fasoc, QStringLiteral("konacno"));
    a.okk = dugme(Fasoc, QStringLiteral("okk"));
    a.kedit = editorIspod(QStringLiteral("konacno"));

    Mindora->show();
    // Clicks and keys depend on an active window. If it never becomes active the setup fails here,
    // before the crash handlers are installed.
    QVERIFY(QTest::qWaitForWindowActive(Mindora));
    // From here on a fatal signal prints the crash note; one raised while the windows were being
    // built goes to the handlers set before.
    catchCrashes();
}

// The signal and message handlers go back first, so whatever happens while the windows are
// destroyed is reported in the ordinary way. Finally the seed fixed for the last action is
// withdrawn.
void RandomPlayer::cleanupTestCase()
{
    releaseCrashes();
    qInstallMessageHandler(testLog);
    forms_.reset();
    random_generator::fixSeed(std::nullopt);
}

// One turn: fix the game's seed, note the state, act, let pending events run, log, check the
// invariants, count milestones. QFAIL returns from the function, so the game stops at the first
// action that broke something and the report ends with that action.
void RandomPlayer::play()
{
    // The actions use visibleWindow() without testing for null, so exactly one main window has to
    // be visible before the first of them; after that the same check at the end of each turn
    // guarantees it.
    QVERIFY2(windowsFault().isEmpty(), qPrintable(windowsFault()));
    Form *shown = visibleWindow();
    for (int number = 1; number <= actions_; ++number) {
        // Every reseed the action causes draws from the game's own seed, so
        // that the whole game replays from the player's seed.
        actionSeed_ = dice_.next();
        random_generator::fixSeed(actionSeed_);
        number_ = number;

        // Taken before the action so that countMilestones() can tell what the action changed.
        const Grid before = grid();
        const QStringList asocBefore = asocCaptions();
        const bool aboutBefore = opis->isVisible();
        postFault_.clear();
        const QString action = act();
        // Lets events the action left in the queue run, so that the invariants see the windows
        // settled.
        QCoreApplication::processEvents();

        log_.push_back(QStringLiteral("#%1 %2").arg(number).arg(action));
        if (log_.size() > logLength)
            log_.pop_front();
        // Rebuilt after the action is logged, so a crash in the checks below lists that action
        // last, while a crash in the next action lists it among the ones before.
        logText_ = "the actions before it:\n";
        for (const QString &line : log_)
            logText_ += "  " + line.toUtf8() + '\n';
        announce(QStringLiteral("checking the invariants"));

        // The list is built first, so all the checks run even if an earlier one found something.
        // The first non-empty fault in this order is the one reported.
        for (const QString &fault :
             {postFault_, windowsFault(), tobrikFault(), asocFault(), chooserFault()}) {
            if (!fault.isEmpty())
                QFAIL(qPrintable(report(number, action, fault)));
        }

        countMilestones(before, grid(), asocBefore, action);
        // Compared once per action: a window that was left and reached again within the same
        // action does not count. The windows check has passed, so the window is one of the four
        // and indexOf() finds it.
        if (visibleWindow() != shown) {
            shown = visibleWindow();
            ++counts_.arrivals[mainWindows().indexOf(shown)];
        }
        // Counts the change from hidden to visible, not the turns About stays open.
        if (!aboutBefore && opis->isVisible())
            ++counts_.aboutShown;
    }

    const Counts &c = counts_;
    qInfo("arrivals: Mindora %d, Igre %d, FTobrik %d, Fasoc %d; About shown %d", c.arrivals[0],
          c.arrivals[1], c.arrivals[2], c.arrivals[3], c.aboutShown);
    qInfo("Tobrik: %d checks, %d rounds won, %d lost at the sixth row", c.checks, c.roundsWon,
          c.roundsLost);
    qInfo("Asocijacije: %d columns and %d finals solved by typing, %d finals solved while a "
          "column editor stayed open",
          c.columnsSolvedByTyping, c.finalsSolvedByTyping, c.finalSolvedUnderOpenColumn);
    // A full game reaches every window and both games' endings; a player that
    // stopped doing so would check nothing.
    if (actions_ >= defaultActions) {
        for (const int arrivals : c.arrivals)
            QVERIFY(arrivals >= 50);
        QVERIFY(c.aboutShown >= 10);
        QVERIFY(c.checks >= 100);
        QVERIFY(c.roundsWon >= 1);
        QVERIFY(c.roundsLost >= 1);
        QVERIFY(c.columnsSolvedByTyping >= 10);
        // Finals solved under an open column editor are printed above but not required, since they
        // depend on a rarer chain of moves.
        QVERIFY(c.finalsSolvedByTyping >= 1);
    }
}

// Ends the game as the player would: by closing the window in front.
void RandomPlayer::closingTheVisibleWindowEndsTheProgram()
{
    Form *shown = visibleWindow();
    QVERIFY(shown);
    // The close happens inside the helper, which has to report that the program ended.
    QVERIFY(zavrsavaProgram([shown] { shown->close(); }));
    for (const Form *window : mainWindows())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// The first visible one in the order of mainWindows(), or null if there is none. That it is also
// the only one is for windowsFault() to check.
Form *RandomPlayer::visibleWindow() const
{
    for (Form *window : mainWindows()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

// ---- invariants

QString RandomPlayer::windowsFault() const
{
    // About may be open or closed at any time, so its name is removed before counting; removing a
    // name that is not there does nothing.
    QStringList visible = vidljivi();
    visible.removeOne(QStringLiteral("opis"));
    if (visible.size() != 1)
        return QStringLiteral("visible windows: [%1], not exactly one of the four")
            .arg(visible.join(u' '));
    // No focus at all is acceptable. Focus on a hidden control is not: keys would go to something
    // the player cannot see.
    const QWidget *focused = QApplication::focusWidget();
    if (focused && !focused->isVisible())
        return QStringLiteral("the keyboard focus is on the hidden %1 of %2")
            .arg(nameOf(focused), nameOf(focused->window()));
    return {};
}

int RandomPlayer::symbolOn(const PictureBox *tile) const
{
    // digitValue() gives -1 for a character that is no digit, so every reading that is not a digit
    // ends up as -1.
    const QChar symbol = znak(tile);
    return symbol == u'x' ? -1 : symbol.digitValue();
}

RandomPlayer::Grid RandomPlayer::grid() const
{
    Grid g;
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 4; ++k) {
            g.symbols[r][k] = symbolOn(tobrik_.cells[r][k]);
            // Appended from left to right, so each string reads like the row of pegs on the
            // screen.
            g.pegs[r] += klin(tobrik_.pegs[r][k]);
        }
    }
    for (int k = 0; k < 4; ++k)
        g.solution[k] = symbolOn(tobrik_.solution[k]);
    // The button starts at y = 120 and moves 64 down per checked row: y = 248 gives 2 and y = 504
    // gives 6. The division would also round a position between rows, which is why tobrikFault()
    // checks the position before it uses this number.
    g.checked = (tobrik_.provera->y() - 120) / 64;
    g.over = !tobrik_.res->isHidden();
    return g;
}

// The round as the player sees it. The check button travels one row per
// check, so the rows above it are the checked ones and the row beside it is
// the one being filled.
QString RandomPlayer::tobrikFault() const
{
    // The checks build on one another: the button's position comes before grid() turns it into a
    // row index, and the tiles are known to be readable before rows are called full or empty. Keep
    // the order when adding to them.
    const Tobrik &t = tobrik_;
    for (int i = 0; i < 4; ++i) {
        // isHidden(), not !isVisible(), here and below: the checks also run while another window
        // is in front, and then every control of this one is invisible although it was not hidden
        // itself.
        if (!t.templates[i]->isHidden())
            return QStringLiteral("the template %1 is shown").arg(nameOf(t.templates[i]));
        if (t.templates[i]->pixmap().cacheKey() != t.templateKeys[i])
            return QStringLiteral("the template %1 changed").arg(nameOf(t.templates[i]));
    }
    for (int s = 0; s < 6; ++s) {
        if (t.palette[s]->isHidden() || t.palette[s]->pixmap().cacheKey() != t.paletteKeys[s])
            return QStringLiteral("the palette tile %1 changed").arg(nameOf(t.palette[s]));
    }

    const QPoint at = t.provera->pos();
    // Seven positions are allowed, y = 120, 184 and so on to 504: one beside each of the six rows
    // and one below the last, where the button stands after six checks.
    if (at.x() != 280 || at.y() < 120 || at.y() > 120 + 6 * 64 || (at.y() - 120) % 64 != 0)
        return QStringLiteral("PROVERI stands at %1, %2, beside no row").arg(at.x()).arg(at.y());

    const Grid g = grid();
    // The row as digits for the fault texts, such as 3005 for a row with its two middle cells
    // empty.
    const auto rowText = [&g](int r) {
        QString text;
        for (const int s : g.symbols[r])
            text += QString::number(s);
        return text;
    };
    const auto full = [&g](int r) {
        return std::all_of(g.symbols[r].begin(), g.symbols[r].end(), [](int s) { return s > 0; });
    };
    const auto empty = [&g](int r) {
        return std::all_of(g.symbols[r].begin(), g.symbols[r].end(), [](int s) { return s == 0; });
    };
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 4; ++k) {
            if (g.symbols[r][k] < 0)
                return QStringLiteral("cell i%1%2 shows neither the empty tile nor a symbol")
                    .arg(r + 1)
                    .arg(k + 1);
        }
        if (!pegPattern.match(g.pegs[r]).hasMatch())
            return QStringLiteral("the pegs of row %1 read %2").arg(r + 1).arg(g.pegs[r]);
    }
    for (int k = 0; k < 4; ++k) {
        // All four tiles show a symbol once the round is over and none does before, so a solution
        // that is partly shown or shown too early fails here.
        if (g.solution[k] < 0 || (g.solution[k] > 0) != g.over)
            return QStringLiteral("solution tile z%1 shows %2 while \"Rešenje:\" is %3")
                .arg(k + 1)
                .arg(g.solution[k])
                .arg(g.over ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }

    const int current = g.checked; // index of the row beside the button
    // A check needs a complete row, and a checked row can no longer be cleared.
    for (int r = 0; r < current; ++r) {
        if (!full(r))
            return QStringLiteral("row %1 is checked but reads %2").arg(r + 1).arg(rowText(r));
    }
    // From the current row on there are no pegs yet, and the rows after it hold nothing, because
    // picks go to the current row. With six rows checked the loop has nothing to do.
    for (int r = current; r < 6; ++r) {
        if (g.pegs[r] != QStringLiteral("????"))
            return QStringLiteral("row %1 is not checked yet but its pegs read %2")
                .arg(r + 1)
                .arg(g.pegs[r]);
        if (r > current && !empty(r))
            return QStringLiteral("row %1 reads %2 while the current row is %3")
                .arg(r + 1)
                .arg(rowText(r))
                .arg(current + 1);
    }
    // Shown exactly while the current row is full: picks stop at the end of
    // the round, and a row left full by "Rešenje" keeps its button.
    const bool shown = !t.provera->isHidden();
    // current < 6 is tested first because the grid has no row 6; after the sixth check the button
    // must be hidden.
    if (shown != (current < 6 && full(current)))
        return QStringLiteral("PROVERI is %1 beside row %2, which reads %3")
            .arg(shown ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(current + 1)
            .arg(current < 6 ? rowText(current) : QStringLiteral("(none)"));

    // Finding the combination ends the round at once, so four red pegs can stand only in the last
    // checked row, and only with the solution shown.
    for (int r = 0; r < current; ++r) {
        if (g.pegs[r] == QStringLiteral("RRRR") && (r != current - 1 || !g.over))
            return QStringLiteral("row %1 found the combination but the round went on").arg(r + 1);
    }
    if (current == 6 && !g.over)
        return QStringLiteral("six rows are checked but the combination is not shown");
    // Until the round is over the solution tiles are empty, so this is the first moment when the
    // pegs can be compared with the combination. Each checked row is scored again against the
    // solution on the screen.
    if (g.over) {
        for (int r = 0; r < current; ++r) {
            const QString expected = QString::fromStdString(standardPegs(g.solution, g.symbols[r]));
            // A row checked after "Rešenje" gets no pegs; only the last can be.
            const bool checkedAfterReveal = r == current - 1 && g.pegs[r] == QStringLiteral("????");
            if (g.pegs[r] != expected && !checkedAfterReveal)
                return QStringLiteral("row %1 (%2) reads %3, but against the shown %4 it scores %5")
                    .arg(r + 1)
                    .arg(rowText(r))
                    .arg(g.pegs[r])
                    .arg(QString::number(g.solution[0]) + QString::number(g.solution[1]) +
                         QString::number(g.solution[2]) + QString::number(g.solution[3]))
                    .arg(expected);
        }
    }
    return {};
}

// The puzzles every caption on the board could come from.
QList<int> RandomPlayer::puzzlesOnBoard() const
{
    // A caption fits a puzzle if it is still the closed one, such as a letter with a number, or is
    // that puzzle's own text. On an untouched board every puzzle fits, and each opened field
    // narrows the list. An empty list means that the captions mix several puzzles.
    QList<int> puzzles;
    // The catalogue counts from zero, while the columns and clues inside a puzzle count from one,
    // hence the + 1 below.
    for (int n = 0; n < brojAsocijacija; ++n) {
        const Asocijacija &p = katalog[std::size_t(n)];
        bool fits = asoc_.konacno->text() == tekst(nepoznatoKonacno) ||
                    asoc_.konacno->text() == tekst(p.konacnoResenje);
        for (int k = 0; k < 4 && fits; ++k) {
            const QString caption = asoc_.columns[k]->text();
            fits = caption == tekst(slovaKolona[k + 1]) || caption == tekst(p.resenjaKolona[k + 1]);
            for (int r = 0; r < 4 && fits; ++r) {
                const QString clue = asoc_.clues[k][r]->text();
                fits = clue == tekst(slovaKolona[k + 1]) + QString::number(r + 1) ||
                       clue == tekst(p.pojmovi[k + 1][r + 1]);
            }
        }
        if (fits)
            puzzles << n;
    }
    return puzzles;
}

QStringList RandomPlayer::asocCaptions() const
{
    // The final answer is at index 0 and the columns follow; countMilestones() depends on this
    // order.
    QStringList captions{asoc_.konacno->text()};
    for (const QPushButton *column : asoc_.columns)
        captions << column->text();
    return captions;
}

QString RandomPlayer::asocFault() const
{
    const Asoc &a = asoc_;
    // The captions mirror the board; whether a column or the final is solved
    // is then the board's to say.
    const Tabla &tabla = Fasoc->tabla();
    // The captions are compared with the board first, because everything below asks the board what
    // is solved and would otherwise say nothing about the screen.
    if (a.konacno->text() != tekst(tabla.natpisKonacnog))
        return QStringLiteral("%1 reads %2, the board %3")
            .arg(nameOf(a.konacno), a.konacno->text(), tekst(tabla.natpisKonacnog));
    for (int k = 0; k < 4; ++k) {
        if (a.columns[k]->text() != tekst(tabla.natpisKolone[k + 1]))
            return QStringLiteral("%1 reads %2, the board %3")
                .arg(nameOf(a.columns[k]), a.columns[k]->text(), tekst(tabla.natpisKolone[k + 1]));
    }
    const bool finalSolved = konacnoReseno(tabla);
    QStringList open;
    // Checks one answer button with its ok button and editor, and adds the editor to open if it is
    // in use. It captures open by reference, so the count after the calls covers all five editors.
    const auto editorFault = [&open](QPushButton *button, QPushButton *ok,
                                     QLineEdit *edit) -> QString {
        if (edit->isHidden())
            return QStringLiteral("the editor %1 is hidden").arg(nameOf(edit));
        const bool opened = button->isHidden();
        // Exactly one of the two buttons may be shown: the answer button while the editor is
        // closed, the ok button while it is open.
        if (ok->isHidden() == opened)
            return QStringLiteral("%1 is %2 and so is %3")
                .arg(nameOf(button), opened ? QStringLiteral("hidden") : QStringLiteral("shown"),
                     nameOf(ok));
        // A hidden button keeps its geometry, so its centre is the right point in both states.
        // childAt() skips hidden children and returns the topmost one there: the button when
        // closed, the editor when open.
        const QWidget *onTop = Fasoc->childAt(button->geometry().center());
        if (onTop != (opened ? static_cast<QWidget *>(edit) : button))
            return QStringLiteral("%1 lies on top where %2 should")
                .arg(nameOf(onTop), opened ? nameOf(edit) : nameOf(button));
        if (opened)
            open << nameOf(edit);
        return {};
    };
    for (int k = 0; k < 4; ++k) {
        const QString fault = editorFault(a.columns[k], a.oks[k], a.edits[k]);
        if (!fault.isEmpty())
            return fault;
    }
    if (const QString fault = editorFault(a.konacno, a.okk, a.kedit); !fault.isEmpty())
        return fault;
    // Opening one editor has to close another that was open; this includes the final one.
    if (open.size() > 1)
        return QStringLiteral("%1 editors are open: %2").arg(open.size()).arg(open.join(u' '));

    // A solved final answer has its button back, whichever way it was solved.
    if (a.konacno->isHidden() && finalSolved)
        return QStringLiteral("the final editor is open on a solved final answer");
    for (int k = 0; k < 4; ++k) {
        const QString letter = tekst(slovaKolona[k + 1]);
        const bool solved = kolonaResena(tabla, k + 1);
        // Solving the final answer in its covered editor is the one way a
        // column gets solved under its own open editor.
        if (a.columns[k]->isHidden() && solved && !finalSolved)
            return QStringLiteral("column %1 is solved but its editor is open").arg(letter);
        // Solving the final answer solves all four columns. Through the loop below this also means
        // that all sixteen clues are open.
        if (finalSolved && !solved)
            return QStringLiteral("the final answer is solved but column %1 is not").arg(letter);
        // A clue still reading its column letter and number is closed, and a solved column must
        // not have one.
        for (int r = 0; r < 4 && solved; ++r) {
            if (a.clues[k][r]->text() == letter + QString::number(r + 1))
                return QStringLiteral("column %1 is solved but its clue %2 is closed")
                    .arg(letter, a.clues[k][r]->text());
        }
    }
    // The last check, since it looks at all the captions together; the text lists every one of
    // them, because no single caption need be wrong by itself.
    if (puzzlesOnBoard().isEmpty()) {
        QStringList captions = asocCaptions();
        for (const auto &column : a.clues) {
            for (const QPushButton *clue : column)
                captions << clue->text();
        }
        return QStringLiteral("the captions come from no single puzzle: %1")
            .arg(captions.join(QStringLiteral(", ")));
    }
    return {};
}

QString RandomPlayer::chooserFault() const
{
    const bool tobrik = kontrola<QRadioButton>(Igre, QStringLiteral("rtobrik"))->isChecked();
    const bool asoc = kontrola<QRadioButton>(Igre, QStringLiteral("rasoc"))->isChecked();
    // Equal values mean that both buttons are checked or neither is; exactly one has to be.
    if (tobrik == asoc)
        return QStringLiteral("the chooser has %1 games checked").arg(tobrik ? 2 : 0);
    return {};
}

// ---- actions

QString RandomPlayer::act()
{
    // Not null: the windows check after the previous action, or the one at the start of play(),
    // has made sure of it.
    Form *window = visibleWindow();
    // The game windows keep the player longer, so that rounds get played
    // to their end; the other two are mostly passed through.
    const bool game = window == FTobrik || window == Fasoc;
    // Each set of weights adds up to 100, so they read as percentages, and their positions are the
    // case numbers below. In a game window 35 in 100 actions are proper moves and 1 switches the
    // window; elsewhere it is 12 and 5.
    const int choice = game ? dice_.weighted({20, 3, 12, 2, 25, 35, 1, 2})
                            : dice_.weighted({28, 4, 18, 3, 28, 12, 5, 2});
    switch (choice) {
    case 0:
        return clickAnywhere(window);
    case 1:
        // A click on About when it is open, otherwise the same as case 0.
        return clickAnywhere(opis->isVisible() ? static_cast<QWidget *>(opis) : window);
    case 2:
        return clickControl(window);
    case 3:
        return drag(window);
    case 4:
        return key();
    case 5:
        return playMove(window);
    case 6:
        return switchWindow(window);
    default:
        return toggleAbout();
    }
}

// A window manager gives the keyboard to the window the player clicks.
void RandomPlayer::activate(QWidget *window)
{
    // The events are processed at once so that the activation has arrived before the click or key
    // that follows.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
}

QString RandomPlayer::clickAt(QWidget *window, QPoint point, const QString &why)
{
    // Described before the click, because the click may hide the control under the point or change
    // the window.
    const QString where = QStringLiteral("click %1 at %2,%3 on %4%5")
                              .arg(nameOf(window))
                              .arg(point.x())
                              .arg(point.y())
                              .arg(window->childAt(point) ? nameOf(window->childAt(point))
                                                          : QStringLiteral("the background"))
                              .arg(why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')');
    announce(where);
    activate(window);
    // Sent to the native window instead of a control, so Qt itself decides what lies under the
    // point, as it does for a real mouse. A covered control therefore does not get the click.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
    return where;
}

// A click somewhere inside the control, where the player's pointer would be.
QString RandomPlayer::clickOn(QWidget *target, const QString &why)
{
    QWidget *window = target->window();
    // geometry() is relative to the parent, so the target has to be a direct child of its window
    // for the point to be in window coordinates. below() keeps the point inside: a width of 75
    // gives offsets 0 to 74.
    const QRect box = target->geometry();
    const QPoint point(box.left() + dice_.below(box.width()),
                       box.top() + dice_.below(box.height()));
    return clickAt(window, point, why);
}

QString RandomPlayer::clickAnywhere(QWidget *window)
{
    return clickAt(window, {dice_.below(window->width()), dice_.below(window->height())});
}

QString RandomPlayer::clickControl(QWidget *window)
{
    QList<QWidget *> controls;
    // Direct children only, because clickOn() needs them to be. Hidden ones are left out, and a
    // window with no visible children gets a click anywhere.
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            controls << child;
    }
    if (controls.isEmpty())
        return clickAnywhere(window);
    return clickOn(dice_.pick(controls), QStringLiteral("aimed"));
}

// Press in one place, let go in another: neither end may count as a click
// unless both are on the same control.
QString RandomPlayer::drag(QWidget *window)
{
    const QPoint from(dice_.below(window->width()), dice_.below(window->height()));
    const QPoint to(dice_.below(window->width()), dice_.below(window->height()));
    activate(window);
    QWindow *handle = window->windowHandle();
    // The names are read before the press for the same reason as in clickAt(): pressing may
    // already change what lies at either end.
    const QString description = QStringLiteral("drag in %1 from %2,%3 (%4) to %5,%6 (%7)")
                                    .arg(nameOf(window))
                                    .arg(from.x())
                                    .arg(from.y())
                                    .arg(nameOf(window->childAt(from)))
                                    .arg(to.x())
                                    .arg(to.y())
                                    .arg(nameOf(window->childAt(to)));
    announce(description);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    return description;
}

// Keys go where the keyboard goes: the active window, else the one in front.
QWindow *RandomPlayer::keyboardWindow() const
{
    // After a window is hidden the focus window may be null or no longer visible; the keys then go
    // to the main window that is showing.
    QWindow *focused = QGuiApplication::focusWindow();
    if (focused && focused->isVisible())
        return focused;
    return visibleWindow()->windowHandle();
}

// The control a key reaches: the focused control of that window.
QWidget *RandomPlayer::keyboardReceiver() const
{
    // Finds the widget that belongs to the native window. Its focusWidget() is the child that has
    // or would get the focus, so this also works while the window is not active. A window without
    // one receives the key itself.
    const QWindow *handle = keyboardWindow();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == handle)
            return window->focusWidget() ? window->focusWidget() : window;
    }
    return nullptr;
}

void RandomPlayer::press(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    announce(QStringLiteral("key %1 \"%2\" to %3")
                 .arg(QKeySequence(key | modifiers).toString(), text, nameOf(keyboardReceiver())));
    // A click here is a press followed by a release. The text goes along because a line edit
    // inserts the text of the event, not the key code.
    QTest::sendKeyEvent(QTest::Click, keyboardWindow(), key, text, modifiers);
}

QString RandomPlayer::key()
{
    struct Key
    {
        Qt::Key key;
        const char *name;
        const char *text = "";
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    // The texts are what a keyboard sends with these keys.
    static const QList<Key> keys{
        {Qt::Key_Return, "Enter", "\r"},
        {Qt::Key_Enter, "keypad Enter", "\r"},
        {Qt::Key_Tab, "Tab", "\t"},
        {Qt::Key_Backtab, "Shift+Tab", "", Qt::ShiftModifier},
        {Qt::Key_Backspace, "Backspace", "\b"},
        {Qt::Key_Escape, "Escape", "\x1b"},
        {Qt::Key_Space, "Space", " "},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Delete, "Delete", "\x7f"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_A, "Ctrl+A", "\x01", Qt::ControlModifier},
        {Qt::Key_X, "Ctrl+X", "\x18", Qt::ControlModifier},
        {Qt::Key_V, "Ctrl+V", "\x16", Qt::ControlModifier},
        {Qt::Key_Z, "Ctrl+Z", "\x1a", Qt::ControlModifier},
    };
    // The basic Latin letters and five with diacritics, in both cases: 62 in all, so a letter is a
    // capital half of the time.
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzčćžšđABCDEFGHIJKLMNOPQRSTUVWXYZČĆŽŠĐ");

    // Read before the key is sent: Enter or Tab may move the focus, and the log and expectJudged()
    // need the control that got the key.
    QWidget *receiver = keyboardReceiver();
    auto *editor = qobject_cast<QLineEdit *>(receiver);
    const QString to =
        QStringLiteral(" to %1 in %2").arg(nameOf(receiver), nameOf(receiver->window()));
    if (dice_.percent(45)) {
        const QChar letter = letters[dice_.below(int(letters.size()))];
        // Qt's codes for the basic letters are the Unicode values of the capitals: a becomes A,
        // 0x41, which is Qt::Key_A. The case travels in the text and the Shift modifier.
        press(Qt::Key(letter.toUpper().unicode()), QString(letter),
              letter.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        return QStringLiteral("key %1").arg(letter) + to;
    }
    const Key &k = keys[dice_.below(int(keys.size()))];
    press(k.key, QString::fromLatin1(k.text), k.modifiers);
    if (editor && (k.key == Qt::Key_Return || k.key == Qt::Key_Enter))
        expectJudged(editor);
    return QStringLiteral("key %1").arg(QLatin1String(k.name)) + to;
}

// Enter in an editor of the board judges it: whatever it held is gone, and
// its answer button is back with the focus.
void RandomPlayer::expectJudged(QLineEdit *editor)
{
    // The position among the column editors picks the matching button below. An editor that is
    // neither one of these nor the final one is not judged, so nothing is expected of it.
    const auto column = std::find(asoc_.edits.begin(), asoc_.edits.end(), editor);
    if (column == asoc_.edits.end() && editor != asoc_.kedit)
        return;
    QPushButton *button = editor == asoc_.kedit
                              ? asoc_.konacno
                              : asoc_.columns[std::size_t(column - asoc_.edits.begin())];
    // The text is cut to 40 characters to keep the report readable after many random keys.
    if (!editor->text().isEmpty())
        postFault_ =
            QStringLiteral("Enter left \"%1\" in %2").arg(editor->text().left(40), nameOf(editor));
    else if (button->isHidden() || button->window()->focusWidget() != button)
        postFault_ = QStringLiteral("after Enter in %1, %2 is not back with the focus")
                         .arg(nameOf(editor), nameOf(button));
}

QString RandomPlayer::playMove(Form *window)
{
    if (window == FTobrik)
        return tobrikMove();
    if (window == Fasoc)
        return asocMove();
    // The other two windows have no game to play, so the move there is to go somewhere else.
    return switchWindow(window);
}

QString RandomPlayer::tobrikMove()
{
    const Tobrik &t = tobrik_;
    // The button is shown only beside a full row. In the other half of the cases the player goes
    // on to clear a cell or pick against the full row, which must also leave the invariants
    // intact.
    if (!t.provera->isHidden() && dice_.percent(50))
        return clickOn(t.provera, QStringLiteral("check"));
    const Grid g = grid();
    const int current = g.checked;
    // Any of the four cells, whether it holds a symbol or not, so clicks on empty cells are tried
    // as well.
    if (current < 6 && dice_.percent(8))
        return clickOn(t.cells[current][dice_.below(4)], QStringLiteral("clear a cell"));
    // Now and then a row that finds the combination, so that rounds are won.
    if (current < 6 && g.pegs[current] == QStringLiteral("????") &&
        std::all_of(
            g.symbols[current].begin(), g.symbols[current].end(), [](int s) { return s == 0; }) &&
        dice_.percent(3)) {
        QStringList picks;
        // Each character is a symbol's digit from 1 to 6, so 3 is the tile palette[2]. The row was
        // empty, so the picks fill it exactly; the check itself is left to a later action.
        for (const QChar s : kombinacija()) {
            PictureBox *tile = t.palette[s.digitValue() - 1];
            clickAt(FTobrik, tile->mapTo(FTobrik, QPoint(dice_.below(45), dice_.below(45))));
            picks << nameOf(tile);
        }
        return QStringLiteral("pick the round's combination: %1").arg(picks.join(u' '));
    }
    // The palette tiles overlap by a pixel outside their pictures; the
    // player aims at a picture.
    PictureBox *tile = t.palette[dice_.below(6)];
    // Offsets 0 to 44 from the tile's corner, turned into window coordinates by mapTo().
    return clickAt(FTobrik, tile->mapTo(FTobrik, QPoint(dice_.below(45), dice_.below(45))),
                   QStringLiteral("pick"));
}

QString RandomPlayer::asocMove()
{
    // Once an editor has the focus, the move is to type into it. That is how the clicks and Tabs
    // below lead to a guess on a later turn.
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        edit && edit->window() == Fasoc)
        return typeGuess(edit);
    const Asoc &a = asoc_;
    // Tab reaches the editors under their buttons too; typing there is how
    // a final answer gets solved while a column's editor stays open.
    if (dice_.percent(15)) {
        QList<QLineEdit *> editors(a.edits.begin(), a.edits.end());
        editors << a.kedit;
        QLineEdit *target = dice_.pick(editors);
        activate(Fasoc);
        int presses = 0;
        // The limit ends the walk if Tab does not lead to the target; the move then stops wherever
        // the focus is, and the log shows 40 presses.
        while (QApplication::focusWidget() != target && presses < 40) {
            press(Qt::Key_Tab, QStringLiteral("\t"));
            ++presses;
        }
        return QStringLiteral("Tab %1 times to %2").arg(presses).arg(nameOf(target));
    }
    // Of all moves made without an open editor, 15 in 100 are Tab walks, about 51 click an answer
    // and about 34 a clue.
    if (dice_.percent(60)) {
        QList<QWidget *> answers;
        for (QPushButton *button : a.columns)
            answers << button;
        answers << a.konacno;
        return clickOn(dice_.pick(answers), QStringLiteral("answer"));
    }
    return clickOn(a.clues[dice_.below(4)][dice_.below(4)], QStringLiteral("clue"));
}

// Types an answer into the focused editor: right for one of the puzzles the
// board may show, in its second spelling, or a near miss.
QString RandomPlayer::typeGuess(QLineEdit *edit)
{
    // find() gives the end for the final editor, so column is 4 there and 0 to 3 for the column
    // editors.
    const int column =
        int(std::find(asoc_.edits.begin(), asoc_.edits.end(), edit) - asoc_.edits.begin());
    // Not empty, as pick() requires: asocFault() ends the game as soon as no puzzle fits the
    // board. While few fields are open many puzzles fit, so early guesses are mostly for the wrong
    // one.
    const QList<int> puzzles = puzzlesOnBoard();
    const Asocijacija &p = katalog[std::size_t(dice_.pick(puzzles))];
    const QString answer =
        column < 4 ? tekst(p.resenjaKolona[column + 1]) : tekst(p.konacnoResenje);
    const QString second = column < 4 ? tekst(p.drugaResenja[column + 1]) : tekst(p.drugoKonacno);
    QString guess;
    switch (dice_.weighted({50, 15, 10, 10, 10, 5})) {
    case 0:
        guess = answer;
        break;
    case 1:
        guess = second; // "###" where there is none, which solves nothing
        break;
    case 2:
        // The right answer with a capital first letter.
        guess = answer.left(1).toUpper() + answer.mid(1);
        break;
    case 3:
        // The right answer with a space after it.
        guess = answer + u' ';
        break;
    case 4:
        // The right answer without its last letter.
        guess = answer.left(answer.size() - 1);
        break;
    default:
        // The final answer typed wherever the focus is; in a column's editor that is usually the
        // wrong place, in the final one it is the answer itself.
        guess = tekst(p.konacnoResenje);
        break;
    }
    const QString typing = QStringLiteral("type \"%1\" into %2").arg(guess, nameOf(edit));
    QString description = typing;
    // Selecting everything makes the guess replace the old text. In the other 30 cases in 100 the
    // guess is typed into what was left there and usually spoils it.
    if (!edit->text().isEmpty() && dice_.percent(70)) {
        press(Qt::Key_A, {}, Qt::ControlModifier);
        description.prepend(QStringLiteral("Ctrl+A, "));
    }
    // press() has just put Ctrl+A into the crash note, so the note is set again for the typing.
    announce(typing);
    if (!kucaj(guess))
        postFault_ = QStringLiteral("%1 could not be typed").arg(nameOf(edit));
    // Without Enter the guess stays in the editor, and later actions meet an editor that is half
    // done.
    if (dice_.percent(70)) {
        press(Qt::Key_Return, QStringLiteral("\r"));
        expectJudged(edit);
        // countMilestones() looks for the word Enter in this description, so changing the word
        // would stop the solved answers from being counted.
        description += QStringLiteral(", Enter");
    }
    return description;
}

QString RandomPlayer::switchWindow(Form *window)
{
    // Several windows have buttons of the same name, so the search is limited to the given one.
    // QAbstractButton covers the push buttons and the radio buttons alike.
    const auto button = [window](const char *name) {
        return kontrola<QAbstractButton>(window, QString::fromLatin1(name));
    };
    if (window == Mindora) {
        const char *names[]{"Button1", "Button2", "Button3"};
        return clickOn(button(names[dice_.weighted({40, 40, 20})]), QStringLiteral("switch"));
    }
    if (window == Igre) {
        // The order matches the weights below. The last two are the chooser's radio buttons, so 35
        // in 100 of these clicks change the chosen game.
        const char *names[]{"Button1", "Button2", "rtobrik", "rasoc"};
        return clickOn(button(names[dice_.weighted({45, 20, 15, 20})]), QStringLiteral("switch"));
    }
    if (window == FTobrik)
        return clickOn(button(dice_.percent(60) ? "Button3" : "Button1"), QStringLiteral("switch"));
    return clickOn(button(dice_.percent(50) ? "Button2" : "Button1"), QStringLiteral("switch"));
}

// About closes by its close box and comes back by "O maturskom".
QString RandomPlayer::toggleAbout()
{
    // Closed by a direct call, because the close box belongs to the window frame, where the test's
    // clicks do not reach.
    if (opis->isVisible()) {
        announce(QStringLiteral("close About"));
        opis->close();
        return QStringLiteral("close About");
    }
    if (Mindora->isVisible())
        return clickOn(dugme(Mindora, QStringLiteral("Button3")), QStringLiteral("About"));
    // About can be opened only from Mindora; in another window the turn becomes an ordinary click.
    return clickAnywhere(visibleWindow());
}

// ---- bookkeeping

void RandomPlayer::countMilestones(const Grid &before, const Grid &after,
                                   const QStringList &asocBefore, const QString &action)
{
    Counts &c = counts_;
    // One more row than before is a check. A new round sets the number back and is not counted.
    if (after.checked == before.checked + 1) {
        ++c.checks;
        const int row = after.checked - 1;
        // Tested first, so a combination found in the sixth row counts as won, not lost.
        if (after.pegs[row] == QStringLiteral("RRRR"))
            ++c.roundsWon;
        else if (after.checked == 6 && after.over)
            ++c.roundsLost;
    }
    const QStringList captions = asocCaptions();
    // Captions can also change through clicks, so only actions whose description mentions Enter
    // are counted; the name keypad Enter contains the word too.
    if (!action.contains(QStringLiteral("Enter")) || captions == asocBefore)
        return;
    // Solving the final answer changes the column captions as well, so it is tested first and the
    // columns are not counted on top of it.
    if (captions[0] != asocBefore[0]) {
        ++c.finalsSolvedByTyping;
        // An answer button that is still hidden now means that its column's editor was open when
        // the final answer was solved.
        if (std::any_of(asoc_.columns.begin(), asoc_.columns.end(),
                        [](const QPushButton *column) { return column->isHidden(); }))
            ++c.finalSolvedUnderOpenColumn;
    } else {
        ++c.columnsSolvedByTyping;
    }
}

// Keeps the crash note up to date with what is about to happen.
void RandomPlayer::announce(const QString &step)
{
    // The step is put in last, so a percent sign with a digit inside it is not taken for one of
    // the other places.
    const QByteArray head = QStringLiteral("\nrandom player crashed: seed %1 (MINDORA_SEED=%1 "
                                           "replays it), action %2 of %3: %4\n")
                                .arg(seed_)
                                .arg(number_)
                                .arg(actions_)
                                .arg(step)
                                .toUtf8();
    // The seed and the step come first, so a note too long for the buffer loses the end of the log
    // and not what is needed to replay the game.
    const QByteArray note = head + logText_;
    crashNoteLength = std::min<std::size_t>(std::size_t(note.size()), sizeof crashNote);
    std::memcpy(crashNote, note.constData(), crashNoteLength);
}

// The text of a failed check, with the same replay hint as the crash note. The broken action is
// already in log_ and stands as its last line.
QString RandomPlayer::report(int number, const QString &action, const QString &fault) const
{
    QString text = QStringLiteral("seed %1 (MINDORA_SEED=%1 replays it), action %2 of %3: %4\n"
                                  "  broken: %5\n  the last actions:\n")
                       .arg(seed_)
                       .arg(number)
                       .arg(actions_)
                       .arg(action, fault);
    for (const QString &line : log_)
        text += QStringLiteral("    ") + line + u'\n';
    return text;
}

// Supplies main() with a QApplication and runs the slots of the class. The generated file is
// included below because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(RandomPlayer)
#include "test_random_player.moc"
