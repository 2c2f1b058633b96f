// Text no player should type, typed anyway: control characters, lone
// surrogates, direction marks, combining marks, emoji, a mebibyte at once.
// Each is judged exactly as it stands in the editor, and cleared.

#include "Unit1.h"
#include "Unit5.h"
#include "forms.h"
#include "katalog.h"
#include "window_test.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace mindora;

namespace {

constexpr qsizetype mebibyte = 1 << 20;

// What an input method commits: any text, in one piece.
void commit(const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

QString repeated(const QString &piece, qsizetype length)
{
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    text.truncate(length);
    return text;
}

// Puzzle 0's answers, the puzzle every arrival shows in these tests.
const Asocijacija &puzzle()
{
    return katalog[0];
}

QString answerFor(const QString &button)
{
    if (button == QStringLiteral("konacno"))
        return tekst(puzzle().konacnoResenje);
    return tekst(puzzle().resenjaKolona[int(kolone.indexOf(button)) + 1]);
}

} // namespace

class HostileTyping : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_; // the windows, for the whole test case

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void judgedExactlyAsItStands_data();
    void judgedExactlyAsItStands();
    void anEditorStillAnswersAfterAMebibyte();
};

void HostileTyping::initTestCase()
{
    forms_.emplace();
}

void HostileTyping::cleanupTestCase()
{
    forms_.reset();
}

// Every case arrives at a fresh board, by way of the start window, as the
// player does, and plays puzzle 0.
void HostileTyping::init()
{
    QVERIFY(prekoPocetnog());
    Fasoc->ucitajAsocijaciju(0);
    QCOMPARE(dugme(Fasoc, QStringLiteral("konacno"))->text(), QStringLiteral("???"));
}

void HostileTyping::judgedExactlyAsItStands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("way"); // "keys", "input method" or "paste"
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("held"); // what the editor holds when Enter is pressed
    QTest::addColumn<bool>("solves");

    const QString nul(QChar(0));
    const QString high(QChar(0xd800));
    const QString low(QChar(0xdc00));
    const QString rlm(QChar(0x200f));
    const QString lrm(QChar(0x200e));
    const QString rlo(QChar(0x202e));
    const QString caron(QChar(0x030c));
    const QString nbsp(QChar(0x00a0));
    const QString emoji = QStringLiteral("🧘");
    const QString slama = QStringLiteral("slama");
    const QString dusek = QStringLiteral("dušek");
    const auto row = [](const char *name, const char *button, const char *way,
                        const QString &entered, const QString &held, bool solves) {
        QTest::newRow(name) << QString::fromLatin1(button) << QString::fromLatin1(way) << entered
                            << held << solves;
    };
    // Most texts reach the editor whole.
    const auto kept = [&row](const char *name, const char *button, const char *way,
                             const QString &text,
                             bool solves) { row(name, button, way, text, text, solves); };

    // From the keyboard. The editor takes no control character and no lone
    // surrogate from a key; everything printable goes in as it is.
    kept("answer", "a", "keys", slama, true);
    row("control keys add nothing", "a", "keys",
        QStringLiteral("s\x01l\x1b") + nul + QStringLiteral("a\tm\x7f") + high +
            QStringLiteral("a") + low,
        slama, true);
    kept("right-to-left mark first", "a", "keys", rlm + slama, false);
    kept("right-to-left mark inside", "b", "keys",
         QStringLiteral("vaz") + rlm + QStringLiteral("duh"), false);
    kept("left-to-right mark last", "v", "keys", QStringLiteral("jogi") + lrm, false);
    kept("right-to-left override", "konacno", "keys", rlo + QStringLiteral("kešud"), false);
    kept("precomposed dušek", "konacno", "keys", dusek, true);
    kept("decomposed dušek", "konacno", "keys",
         QStringLiteral("dus") + caron + QStringLiteral("ek"), false);
    kept("emoji after", "g", "keys", QStringLiteral("pumpa") + emoji, false);
    kept("emoji alone", "konacno", "keys", QStringLiteral("🧘‍♂️"), false);
    kept("non-breaking space", "a", "keys", slama + nbsp, false);

    // Committed by an input method: every character goes in.
    kept("answer by input method", "a", "input method", slama, true);
    kept("NUL last", "a", "input method", slama + nul, false);
    kept("NUL first", "konacno", "input method", nul + dusek, false);
    kept("carriage return last", "g", "input method", QStringLiteral("pumpa\r"), false);
    kept("line feed last", "b", "input method", QStringLiteral("vazduh\n"), false);
    kept("control character inside", "v", "input method", QStringLiteral("jo\x01gi"), false);
    kept("lone high surrogate last", "a", "input method", slama + high, false);
    kept("lone low surrogate first", "konacno", "input method", low + dusek, false);
    kept("lone surrogate inside", "a", "input method",
         QStringLiteral("sla") + high + QStringLiteral("ma"), false);

    // A mebibyte pasted at once.
    const QString letters = repeated(QStringLiteral("x"), mebibyte);
    const QString spaces = slama + repeated(QStringLiteral(" "), mebibyte - slama.size());
    const QString hostile = repeated(QStringLiteral("dus") + caron + QStringLiteral("ek") + rlm +
                                         emoji + nul + high + QStringLiteral("\x01") + low + rlo,
                                     mebibyte);
    kept("a mebibyte of letters", "a", "paste", letters, false);
    kept("the answer and a mebibyte of spaces", "a", "paste", spaces, false);
    kept("a mebibyte of everything above", "konacno", "paste", hostile, false);
}

void HostileTyping::judgedExactlyAsItStands()
{
    QFETCH(QString, button);
    QFETCH(QString, way);
    QFETCH(QString, entered);
    QFETCH(QString, held);
    QFETCH(bool, solves);

    QVERIFY(klik(Fasoc, button));
    QLineEdit *edit = editorIspod(button);
    QCOMPARE(QApplication::focusWidget(), edit);
    if (way == QStringLiteral("keys"))
        QVERIFY(kucaj(entered));
    else if (way == QStringLiteral("input method"))
        commit(entered);
    else
        QVERIFY(nalepi(entered));
    // Laid out and drawn as the player would see it.
    QCoreApplication::processEvents();
    // QCOMPARE would print a mebibyte on failure.
    QVERIFY2(edit->text() == held, qPrintable(edit->text().left(80)));

    QVERIFY(enter());

    QCOMPARE(edit->text(), QString());
    QCOMPARE(QApplication::focusWidget(), dugme(Fasoc, button));
    QVERIFY(dugme(Fasoc, button)->isVisible());
    const QString unsolved =
        button == QStringLiteral("konacno") ? QStringLiteral("???") : button.toUpper();
    QCOMPARE(dugme(Fasoc, button)->text(), solves ? answerFor(button) : unsolved);
    // Its clues open with it, and only then.
    const QString clue = button == QStringLiteral("konacno") ? QStringLiteral("g4") : button + u'1';
    QCOMPARE(dugme(Fasoc, clue)->text() != clue.toUpper(), solves);
}

// A mebibyte pasted, then replaced by the answer: the editor still answers.
void HostileTyping::anEditorStillAnswersAfterAMebibyte()
{
    QVERIFY(klik(Fasoc, QStringLiteral("konacno")));
    QVERIFY(nalepi(repeated(QStringLiteral("dušek "), mebibyte)));
    QCoreApplication::processEvents();
    QCOMPARE(editorIspod(QStringLiteral("konacno"))->text().size(), mebibyte);
    QVERIFY(taster(Qt::Key_A, {}, Qt::ControlModifier));
    QVERIFY(kucaj(QStringLiteral("dusek")));
    QCOMPARE(editorIspod(QStringLiteral("konacno"))->text(), QStringLiteral("dusek"));
    QVERIFY(enter());

    QCOMPARE(dugme(Fasoc, QStringLiteral("konacno"))->text(), QStringLiteral("dušek"));
    QCOMPARE(dugme(Fasoc, QStringLiteral("g4"))->text(), QStringLiteral("hidrofor"));
}

QTEST_MAIN(HostileTyping)
#include "test_hostile_typing.moc"
