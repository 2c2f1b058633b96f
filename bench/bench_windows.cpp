#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"
#include "katalog.h"
#include "picture.h"
#include "random.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <optional>

using namespace mindora;

namespace {

// Under this seed the hidden Tobrik combination is 5 3 4 1.
constexpr std::uint64_t seme = 4;

// Each timed click needs an untimed preparation many times longer (a new
// round, a filled row); a tenth of a second of clicks is still thousands.
constexpr double kratko = 0.1;

// Counts the paint events of every control, to show that each figure
// includes the drawing its click caused.
class Bojenja : public QObject
{
public:
    int broj = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++broj;
        return false;
    }
};

Bojenja *bojenja = nullptr;

// Runs what the click left waiting: the repaint of what it changed.
void nacrtaj()
{
    QApplication::processEvents();
}

template <typename T> T *kontrola(QWidget *window, const char *name)
{
    auto *control = window->findChild<T *>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

void klik(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// The one game window on screen, drawn and active, as the player has it.
void prikazi(QWidget *window)
{
    for (QWidget *other : {static_cast<QWidget *>(Mindora), static_cast<QWidget *>(Igre),
                           static_cast<QWidget *>(FTobrik), static_cast<QWidget *>(Fasoc),
                           static_cast<QWidget *>(opis)}) {
        if (other != window)
            other->hide();
    }
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
    nacrtaj();
}

// The average number of paints per timed click.
void zapisiBojenja(benchmark::State &state, int ukupno)
{
    state.counters["paints"] = benchmark::Counter(ukupno, benchmark::Counter::kAvgIterations);
}

struct Tobrik
{
    std::array<PictureBox *, 7> paleta{};
    QPushButton *ponovo = kontrola<QPushButton>(FTobrik, "reset");
    QPushButton *provera = kontrola<QPushButton>(FTobrik, "provera");
    QPushButton *resenje = kontrola<QPushButton>(FTobrik, "Button2");

    Tobrik()
    {
        prikazi(FTobrik);
        const std::array<const char *, 7> imena{nullptr, "itobrik", "itref",  "ipik",
                                                "iherc", "ikaro",   "izvezda"};
        for (int s = 1; s <= 6; ++s)
            paleta[s] = kontrola<PictureBox>(FTobrik, imena[s]);
    }

    // A fresh round with the first row holding these picks.
    template <std::size_t N> void novaRunda(const std::array<int, N> &izbor)
    {
        klik(ponovo);
        for (const int s : izbor)
            klik(paleta[s]);
        nacrtaj();
    }
};

// Argument: the position the pick fills; the fourth also brings up the
// check button.
void BM_TobrikPalettePick(benchmark::State &state)
{
    const auto polozaj = static_cast<std::size_t>(state.range(0));
    Tobrik prozor;
    const std::array<int, 4> red{5, 3, 4, 1};
    int ukupno = 0;
    for (auto _ : state) {
        state.PauseTiming();
        klik(prozor.ponovo);
        for (std::size_t k = 0; k + 1 < polozaj; ++k)
            klik(prozor.paleta[red[k]]);
        nacrtaj();
        const int pre = bojenja->broj;
        state.ResumeTiming();
        klik(prozor.paleta[red[polozaj - 1]]);
        nacrtaj();
        ukupno += bojenja->broj - pre;
    }
    if (!prozor.provera->isVisible() && polozaj == 4)
        state.SkipWithError("the full row shows no check button");
    zapisiBojenja(state, ukupno);
}
BENCHMARK(BM_TobrikPalettePick)->ArgName("position")->DenseRange(1, 4)->MinTime(kratko);

// Argument 0: two red and two grey pegs; 1: four red, and the solution
// comes up.
void BM_TobrikCheck(benchmark::State &state)
{
    const bool pogodak = state.range(0) != 0;
    const std::array<int, 4> red = pogodak ? std::array{5, 3, 4, 1} : std::array{5, 3, 1, 4};
    Tobrik prozor;
    int ukupno = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prozor.novaRunda(red);
        const int pre = bojenja->broj;
        state.ResumeTiming();
        klik(prozor.provera);
        nacrtaj();
        ukupno += bojenja->broj - pre;
    }
    const bool resenjeVidljivo = kontrola<QLabel>(FTobrik, "res")->isVisible();
    if (resenjeVidljivo != pogodak)
        state.SkipWithError("the check did not score the row as expected");
    zapisiBojenja(state, ukupno);
}
BENCHMARK(BM_TobrikCheck)->ArgName("win")->Arg(0)->Arg(1)->MinTime(kratko);

void BM_TobrikResenje(benchmark::State &state)
{
    Tobrik prozor;
    int ukupno = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prozor.novaRunda(std::array<int, 0>{});
        const int pre = bojenja->broj;
        state.ResumeTiming();
        klik(prozor.resenje);
        nacrtaj();
        ukupno += bojenja->broj - pre;
    }
    zapisiBojenja(state, ukupno);
}
BENCHMARK(BM_TobrikResenje)->MinTime(kratko);

struct Asocijacije
{
    QPushButton *a = kontrola<QPushButton>(Fasoc, "a");
    QPushButton *oka = kontrola<QPushButton>(Fasoc, "oka");
    QLineEdit *aedit = kontrola<QLineEdit>(Fasoc, "aedit");
    QPushButton *ponovo = kontrola<QPushButton>(Fasoc, "ponovo");
    QPushButton *resenje = kontrola<QPushButton>(Fasoc, "resenje");
    // The puzzle "Ponovo" draws right after a reseed.
    int zagonetka = -1;

    Asocijacije()
    {
        prikazi(Fasoc);
        random_generator::reseedFromClock();
        zagonetka = izaberiAsocijaciju();
    }

    // A fresh board of the known puzzle.
    void novaTabla()
    {
        random_generator::reseedFromClock();
        klik(ponovo);
        nacrtaj();
    }

    QString resenjeA() const
    {
        return QString::fromStdString(
            katalog[static_cast<std::size_t>(zagonetka)].resenjaKolona[1]);
    }

    // "A" clicked and drawn, the text put in, the editor closed by Enter or
    // by "OK" and the outcome drawn.
    void odgovori(const QString &text, bool okom)
    {
        klik(a);
        nacrtaj();
        aedit->setText(text);
        if (okom)
            klik(oka);
        else
            QTest::keyClick(aedit, Qt::Key_Return);
        nacrtaj();
    }
};

// Arguments: closed by "OK" rather than Enter; the right answer rather than
// a wrong one (which also opens the column's clues).
void BM_AsocEditor(benchmark::State &state)
{
    const bool okom = state.range(0) != 0;
    const bool tacno = state.range(1) != 0;
    Asocijacije prozor;
    const QString odgovor = tacno ? prozor.resenjeA() : QStringLiteral("pogrešno");
    int ukupno = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prozor.novaTabla();
        const int pre = bojenja->broj;
        state.ResumeTiming();
        prozor.odgovori(odgovor, okom);
        ukupno += bojenja->broj - pre;
    }
    if ((prozor.a->text() == prozor.resenjeA()) != tacno || prozor.oka->isVisible())
        state.SkipWithError("the answer was not judged as expected");
    zapisiBojenja(state, ukupno);
}
BENCHMARK(BM_AsocEditor)->ArgNames({"ok", "right"})->ArgsProduct({{0, 1}, {0, 1}})->MinTime(kratko);

// At least 1 MiB of UTF-8, as a player could paste it: Serbian letters,
// spaces and punctuation.
QString megabajt()
{
    const QString komad = QStringLiteral("Žuti dušek, čađ i šećer. ");
    const auto bajtova = komad.toUtf8().size();
    return komad.repeated(static_cast<qsizetype>((1 << 20) / bajtova + 1));
}

// The whole answer: "A", 1 MiB put in, Enter, both drawn.
void BM_AsocEditor1MiB(benchmark::State &state)
{
    Asocijacije prozor;
    const QString tekst = megabajt();
    int ukupno = 0;
    for (auto _ : state) {
        const int pre = bojenja->broj;
        prozor.odgovori(tekst, false);
        ukupno += bojenja->broj - pre;
    }
    if (!prozor.aedit->text().isEmpty())
        state.SkipWithError("the editor kept its text");
    zapisiBojenja(state, ukupno);
}
BENCHMARK(BM_AsocEditor1MiB)->Unit(benchmark::kMillisecond)->Iterations(5);

// Only the judging: Enter on an open editor holding 1 MiB, and its drawing.
void BM_AsocJudge1MiB(benchmark::State &state)
{
    Asocijacije prozor;
    const QString tekst = megabajt();
    int ukupno = 0;
    for (auto _ : state) {
        state.PauseTiming();
        klik(prozor.a);
        prozor.aedit->setText(tekst);
        nacrtaj();
        const int pre = bojenja->broj;
        state.ResumeTiming();
        QTest::keyClick(prozor.aedit, Qt::Key_Return);
        nacrtaj();
        ukupno += bojenja->broj - pre;
    }
    if (!prozor.aedit->text().isEmpty())
        state.SkipWithError("the editor kept its text");
    zapisiBojenja(state, ukupno);
}
BENCHMARK(BM_AsocJudge1MiB)->Unit(benchmark::kMillisecond)->MinTime(kratko);

void BM_AsocResenje(benchmark::State &state)
{
    Asocijacije prozor;
    int ukupno = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prozor.novaTabla();
        const int pre = bojenja->broj;
        state.ResumeTiming();
        klik(prozor.resenje);
        nacrtaj();
        ukupno += bojenja->broj - pre;
    }
    zapisiBojenja(state, ukupno);
}
BENCHMARK(BM_AsocResenje)->MinTime(kratko);

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Headless unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    random_generator::fixSeed(seme);
    std::optional<Forms> forms(std::in_place);
    Bojenja brojac;
    bojenja = &brojac;
    application.installEventFilter(&brojac);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms.reset(); // before the application goes
    return 0;
}
