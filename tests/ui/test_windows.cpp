/*
 * Checks the program's five windows from outside: frames, placement, focus, buttons, closing and
 * captions. One Forms object creates the windows before the first test and destroys them after the
 * last, and the tests share them. Before each test function and each data row, init() resets which
 * windows are visible; checked games, focus and positions carry over, so a test that changes the
 * chooser's game ends by choosing Tobrik again. The _data functions supply rows, and the test
 * bodies look up windows and controls by object name. ShowLog records the order in which a button
 * hides and shows windows.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "forms.h"
#include "katalog.h"
#include "window_test.h"

#include <QButtonGroup>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QWindow>
#include <QtTest>

#include <optional>

namespace {

// Records the windows' show and hide events as "Name+" and "Name-".
class ShowLog : public QObject
{
public:
    // Qt drops an event filter when the filter object is destroyed, so a log that is a local
    // variable leaves nothing behind on the shared windows.
    ShowLog()
    {
        for (Form *window : prozori())
            window->installEventFilter(this);
    }

    // In order of delivery, so comparing the whole list also checks which window was hidden or
    // shown first.
    QStringList events;

protected:
    // Runs before the window handles the event; the false it returns lets the event go on, so that
    // logging does not change what the window does.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous events come from the window system, for instance when a window is minimised.
        // Only show() and hide() calls made inside the program are to be counted.
        if (!event->spontaneous() &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            events << watched->objectName() + (event->type() == QEvent::Show ? u'+' : u'-');
        return false;
    }
};

// Escaping makes characters such as "+" or "." stand for themselves, and anchoring demands the
// whole caption: exactly("Tobrik") refuses "Tobrik 2".
QRegularExpression exactly(const char *text)
{
    return QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(QString::fromUtf8(text))));
}

// The text is a pattern here, not escaped, but it must still cover the caption from end to end. So
// ".+" accepts whatever single line has at least one character.
QRegularExpression matching(const char *pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot named like a test
// plus "_data" fills that test's table beforehand. The order matters because the windows live on
// from one test to the next.
class TestWindows : public QObject
{
    Q_OBJECT

    std::optional<Forms> forms_; // the windows, for the whole test case

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Runs ahead of the tests that open the other windows, since the placement of a first show can
    // be checked only once for each window.
    void frames_data();
    void frames();
    void tallWindowStaysReachable();
    void firstFocusAndTabOrder();
    void keyPressesTheFocusedButton_data();
    void keyPressesTheFocusedButton();
    void switching_data();
    void switching();
    void closing_data();
    void closing();
    void aboutGivesTheFocusBack();
    void chooserKeepsTheChoice();
    void shownAgainWhereItWasLeft_data();
    void shownAgainWhereItWasLeft();
    void plainWindowControls_data();
    void plainWindowControls();
    void captionsFit_data();
    void captionsFit();
    void boardCaptionsFit();
};

void TestWindows::initTestCase()
{
    // The windows are built here rather than with the test object, and they must exist before a
    // _data function or a helper uses the global window pointers.
    forms_.emplace();
    QCOMPARE(vidljivi(), QStringList()); // created hidden; main() shows the start window
    Mindora->show();
    // Waits until the window system has really put the window on the screen; show() alone only
    // asks for it.
    QVERIFY(QTest::qWaitForWindowExposed(Mindora));
}

void TestWindows::cleanupTestCase()
{
    // Destroys the windows while the QApplication in main() is still alive, which widgets need.
    forms_.reset();
}

// Every test begins with the program as the player finds it after start.
void TestWindows::init()
{
    // Hides whatever the previous row left open, About included. Only visibility is reset: a
    // window keeps its position, its focused control and its checked buttons.
    for (Form *window : prozori())
        window->hide();
    Mindora->show();
}

void TestWindows::frames_data()
{
    // "name" is the object name by which prozor() finds the window, while "title" is the text of
    // its title bar; the two differ for every window but the start window.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");

    const QColor navy(0, 0, 128);
    QTest::newRow("start") << "Mindora"
                           << "Mindora" << QSize(658, 648) << navy;
    QTest::newRow("chooser") << "Igre"
                             << "Izbor igara" << QSize(503, 529) << navy;
    QTest::newRow("Tobrik") << "FTobrik"
                            << "Tobrik" << QSize(734, 648) << navy;
    QTest::newRow("Associations") << "Fasoc"
                                  << "Asocijacije" << QSize(753, 693) << navy;
    QTest::newRow("About") << "opis"
                           << "O maturskom" << QSize(479, 560) << QColor(Qt::white);
}

// The frame, and the placement of the first show: centred on the screen. The
// window manager's real frame is not known before the first show, so the
// centre may be off by the frame the program assumes.
void TestWindows::frames()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QColor, background);

    // prozor() records a failure and returns null for an unknown name, so the next line must leave
    // the test before the pointer is used.
    Form *form = prozor(name);
    QVERIFY(form);
    QCOMPARE(form->objectName(), name);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->size(), size);
    QCOMPARE(form->background(), background);
    // background() only reports the colour; the grabbed corner pixel shows that it is also
    // painted. This relies on no control covering the point (0, 0).
    QCOMPARE(form->grab().toImage().pixelColor(0, 0), background);
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // The window can be resized by its frame but offers no maximise box, so this flag and the size
    // limits below are checked separately.
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form->minimumSize() != form->maximumSize()); // the frame is sizeable
    QVERIFY(!form->windowIcon().isNull());
    // QFontInfo gives the family that the font system really found, where font().family() would
    // only repeat the one asked for.
    QCOMPARE(QFontInfo(form->font()).family(), liceNatpisa());
    QCOMPARE(form->font().pixelSize(), 11);

    // For the start window this call does nothing, because init() has shown it already; the
    // position checked is then the one from its own first show.
    form->show(); // the first show of every window but the start window
    // The available area leaves out panels and docks. If it is 1920 wide and starts at x 0, its
    // centre is 959, and a frame centred anywhere from 951 to 967 passes the check below.
    const QRect area = form->screen()->availableGeometry();
    const QRect outer = form->frameGeometry();
    QVERIFY2(qAbs(outer.center().x() - area.center().x()) <= 8,
             qPrintable(QStringLiteral("frame %1,%2 on screen %3x%4")
                            .arg(outer.left())
                            .arg(outer.top())
                            .arg(area.width())
                            .arg(area.height())));
    // The vertical tolerance is wider, since the assumed and the real title bar may differ by more
    // than the side borders do.
    QVERIFY(qAbs(outer.center().y() - area.center().y()) <= 20);
}

// A window taller than the screen keeps its title bar on the screen.
void TestWindows::tallWindowStaysReachable()
{
    // A window of its own, so that the shared About window keeps its size and place. It is
    // destroyed at the end of the test.
    Topis tall;
    // Plain centring would lose the title bar: on an area 1080 high, the top would come to (1080 -
    // 4000) / 2 = -1460. The top must instead equal that of the area, while the horizontal
    // centring still holds.
    tall.resize(479, 4000);
    tall.show();
    const QRect area = tall.screen()->availableGeometry();
    QCOMPARE(tall.frameGeometry().top(), area.top());
    QVERIFY(qAbs(tall.frameGeometry().center().x() - area.center().x()) <= 8);
}

// The first activation focuses "Nova igra" and the chooser's checked game;
// Tab walks the buttons in their order and stops only on the checked radio
// button, while the arrow keys move the choice.
void TestWindows::firstFocusAndTabOrder()
{
    // Activated as the window system would, at once: Qt 6.5 deprecates this
    // call, but QWidget::activateWindow() on the offscreen platform leaves the
    // focus where an earlier test put it.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(Mindora);
    // Focus is meaningful only in the active window; before activation fokus() could still return
    // an empty name.
    QVERIFY(QTest::qWaitForWindowActive(Mindora));
    QCOMPARE(fokus(), QStringLiteral("Button1"));
    // Starting from Button1, the third Tab must arrive at Button1 again, which shows that the
    // chain is closed and holds no further stop.
    const QStringList startOrder{QStringLiteral("Button2"), QStringLiteral("Button3"),
                                 QStringLiteral("Button1")};
    for (const QString &next : startOrder) {
        // The key goes to whichever control has the focus now, so each press continues from where
        // the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(fokus(), next);
    }

    // The start window is hidden first, as when its own button opens the chooser.
    Mindora->hide();
    Igre->show();
    QApplication::setActiveWindow(Igre);
    QT_WARNING_POP
    QVERIFY(QTest::qWaitForWindowActive(Igre));
    QCOMPARE(fokus(), QStringLiteral("rtobrik"));
    // rasoc is absent from this list on purpose: in a group of radio buttons only the checked one
    // is a Tab stop.
    const QStringList chooserOrder{QStringLiteral("Button1"), QStringLiteral("Button2"),
                                   QStringLiteral("rtobrik")};
    for (const QString &next : chooserOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(fokus(), next);
    }

    auto *rasoc = kontrola<QRadioButton>(Igre, QStringLiteral("rasoc"));
    // An arrow key moves the focus and the check mark together, so both are verified.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), rasoc);
    QVERIFY(rasoc->isChecked());
    // Now that rasoc is checked, it has taken over the group's Tab stop: Tab leaves it for
    // Button1, and Backtab returns to it and not to rtobrik.
    QTest::keyClick(rasoc, Qt::Key_Tab);
    QCOMPARE(fokus(), QStringLiteral("Button1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), rasoc);

    // Besides checking the Up key, this puts the choice back to Tobrik. The "Izaberi" row of
    // switching() and the first lines of chooserKeepsTheChoice() depend on that.
    QTest::keyClick(rasoc, Qt::Key_Up);
    QVERIFY(kontrola<QRadioButton>(Igre, QStringLiteral("rtobrik"))->isChecked());
}

void TestWindows::keyPressesTheFocusedButton_data()
{
    // Return and the keypad's Enter are two different key codes in Qt, so each has its own row.
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

// The games can be reached from the keyboard alone.
void TestWindows::keyPressesTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    auto *novaIgra = kontrola<QPushButton>(Mindora, QStringLiteral("Button1"));
    // keyClick() delivers the key straight to the button, and the focus is set beforehand so that
    // the button is in the state a player would meet.
    novaIgra->setFocus();
    QTest::keyClick(novaIgra, key);
    // The one name proves two things: Tobrik has opened, and the start window has gone.
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("FTobrik")});
}

void TestWindows::switching_data()
{
    // A row reads: with window "from" open, and About too if "aboutOpen", pressing "button" must
    // cause "events" and leave "visible". The visible names must stand in the order of prozori(),
    // hence "FTobrik opis" and not "opis FTobrik".
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("aboutOpen");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("visible");

    // Turns "Mindora- FTobrik+" into the two entries that ShowLog would record.
    const auto list = [](const char *names) {
        return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("Nova igra") << "Mindora"
                               << "Button1" << false << list("Mindora- FTobrik+")
                               << list("FTobrik");
    QTest::newRow("Izbor igara") << "Mindora"
                                 << "Button2" << false << list("Mindora- Igre+") << list("Igre");
    QTest::newRow("O maturskom") << "Mindora"
                                 << "Button3" << false << list("opis+") << list("Mindora opis");
    // Showing a window that is open only brings it to the front.
    QTest::newRow("O maturskom, About open")
        << "Mindora"
        << "Button3" << true << list("") << list("Mindora opis");
    // About is independent of the other windows: it stays open while the start window gives way to
    // a game.
    QTest::newRow("Nova igra, About open")
        << "Mindora"
        << "Button1" << true << list("Mindora- FTobrik+") << list("FTobrik opis");
    // The default choice is Tobrik.
    QTest::newRow("Izaberi") << "Igre"
                             << "Button1" << false << list("Igre- FTobrik+") << list("FTobrik");
    QTest::newRow("chooser Početna")
        << "Igre"
        << "Button2" << false << list("Igre- Mindora+") << list("Mindora");
    QTest::newRow("Tobrik Početna")
        << "FTobrik"
        << "Button1" << false << list("FTobrik- Mindora+") << list("Mindora");
    // The two games lead to each other: Button3 goes from Tobrik to Associations, and Button2 of
    // Associations, in the last row, goes back.
    QTest::newRow("Sledeća>") << "FTobrik"
                              << "Button3" << false << list("FTobrik- Fasoc+") << list("Fasoc");
    QTest::newRow("Associations Početna")
        << "Fasoc"
        << "Button1" << false << list("Fasoc- Mindora+") << list("Mindora");
    QTest::newRow("<Predhodna") << "Fasoc"
                                << "Button2" << false << list("Fasoc- FTobrik+") << list("FTobrik");
}

// Each button hides its own window first and then shows the target.
void TestWindows::switching()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(bool, aboutOpen);
    QFETCH(QStringList, events);
    QFETCH(QStringList, visible);

    Form *window = prozor(from);
    QVERIFY(window);
    // init() has left the start window open. It is hidden so that only the row's own window is
    // showing; where that is the start window itself, the next line shows it again.
    Mindora->hide();
    window->show();
    if (aboutOpen)
        opis->show();
    // Created only after the preparations above, so that their show and hide events do not get
    // into the list.
    ShowLog log;
    QVERIFY(klik(window, button));
    // The order counts: "Mindora- FTobrik+" fails if the game is shown before the start window is
    // hidden.
    QCOMPARE(log.events, events);
    QCOMPARE(vidljivi(), visible);
    // An open About window yields no show event, so its coming to the front has to be seen from
    // the activation. That arrives through the event loop, which is why the comparison is retried.
    if (aboutOpen && button == QStringLiteral("Button3"))
        QTRY_COMPARE(QApplication::activeWindow(), opis);
}

void TestWindows::closing_data()
{
    // "shown" is the window open beside About, "closed" the one whose close box is used, and
    // "ends" tells whether the program must finish as a result.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("aboutOpen");
    QTest::addColumn<QString>("closed");
    QTest::addColumn<bool>("ends");

    QTest::newRow("start") << "Mindora" << false << "Mindora" << true;
    QTest::newRow("start, About open") << "Mindora" << true << "Mindora" << true;
    QTest::newRow("chooser") << "Igre" << false << "Igre" << true;
    QTest::newRow("Tobrik") << "FTobrik" << false << "FTobrik" << true;
    QTest::newRow("Tobrik, About open") << "FTobrik" << true << "FTobrik" << true;
    QTest::newRow("Associations") << "Fasoc" << false << "Fasoc" << true;
    // About is the exception: closing it leaves the program running and the other window open,
    // whichever that is.
    QTest::newRow("About") << "Mindora" << true << "opis" << false;
    QTest::newRow("About beside Tobrik") << "FTobrik" << true << "opis" << false;
}

// Closing goes through the window system's close, as the close box does.
void TestWindows::closing()
{
    QFETCH(QString, shown);
    QFETCH(bool, aboutOpen);
    QFETCH(QString, closed);
    QFETCH(bool, ends);

    Form *shownWindow = prozor(shown);
    Form *closedWindow = prozor(closed);
    QVERIFY(shownWindow && closedWindow);
    Mindora->hide();
    shownWindow->show();
    if (aboutOpen)
        opis->show();
    // A widget has a QWindow only once its native window has been created, so the handle is
    // checked before it is used below.
    QVERIFY(closedWindow->windowHandle());
    // The close runs inside an event loop, where a request to quit can take effect; the result is
    // true if the loop then ended with exit code 0.
    QCOMPARE(zavrsavaProgram([&] { closedWindow->windowHandle()->close(); }), ends);
    // When the program ends, no window may remain visible, not even an open About. Otherwise
    // exactly the other window is left.
    QCOMPARE(vidljivi(), ends ? QStringList() : QStringList{shown});
}

// The player goes back to where they opened About from, on the button they pressed.
void TestWindows::aboutGivesTheFocusBack()
{
    Mindora->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Mindora));
    // The press also gives Button3 the focus, which is what must be found again after About has
    // closed.
    QVERIFY(klik(Mindora, QStringLiteral("Button3")));
    QVERIFY(QTest::qWaitForWindowActive(opis));
    opis->windowHandle()->close();
    // Activation comes back through the event loop; without the wait, fokus() could be read while
    // no window is active.
    QVERIFY(QTest::qWaitForWindowActive(Mindora));
    QCOMPARE(fokus(), QStringLiteral("Button3"));
}

// The choice survives leaving the chooser, and a click on a game's name picks it.
void TestWindows::chooserKeepsTheChoice()
{
    auto *rtobrik = kontrola<QRadioButton>(Igre, QStringLiteral("rtobrik"));
    auto *rasoc = kontrola<QRadioButton>(Igre, QStringLiteral("rasoc"));
    // Depends on the choice left by the earlier tests, which is Tobrik.
    QVERIFY(rtobrik->isChecked());
    QVERIFY(!rasoc->isChecked());
    // One exclusive group must hold both buttons, since that is what makes checking one clear the
    // other.
    QVERIFY(rtobrik->group());
    QCOMPARE(rasoc->group(), rtobrik->group());
    QVERIFY(rtobrik->group()->exclusive());

    QVERIFY(klik(Mindora, QStringLiteral("Button2")));
    // Label3 lies over its radio button. Its centre is (176, 279), which is also inside rasoc's
    // rectangle from (96, 264) to (248, 296). klikNa() sends the click to the control it finds at
    // that point, so the test does not presume which of the two reacts.
    const QRect asocijacije = kontrola<QLabel>(Igre, QStringLiteral("Label3"))->geometry();
    QVERIFY(klikNa(Igre, asocijacije.center()));
    QVERIFY(rasoc->isChecked());
    QVERIFY(!rtobrik->isChecked());

    QVERIFY(klik(Igre, QStringLiteral("Button1")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Fasoc")});
    // Takes the way back through the start window, so that the chooser is hidden and shown again
    // before the choice is checked a second time.
    QVERIFY(klik(Fasoc, QStringLiteral("Button1")));
    QVERIFY(klik(Mindora, QStringLiteral("Button2")));
    QVERIFY(rasoc->isChecked());
    QVERIFY(klik(Igre, QStringLiteral("Button1")));
    QCOMPARE(vidljivi(), QStringList{QStringLiteral("Fasoc")});

    // The same route with the other name. It checks the opposite change and also leaves Tobrik
    // chosen for whatever runs next.
    QVERIFY(klik(Fasoc, QStringLiteral("Button1")));
    QVERIFY(klik(Mindora, QStringLiteral("Button2")));
    const QRect tobrik = kontrola<QLabel>(Igre, QStringLiteral("Label2"))->geometry();
    QVERIFY(klikNa(Igre, tobrik.center()));
    QVERIFY(rtobrik->isChecked());
    QVERIFY(!rasoc->isChecked());
}

void TestWindows::shownAgainWhereItWasLeft_data()
{
    // "open" brings the window up, "leave" takes it away and "back" brings it up again; the
    // position is compared after the third step.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("back");

    // Buttons as "Window.Button"; an empty one is nothing to press (the start
    // window is open already) or, for leaving, the window's close box.
    QTest::newRow("Tobrik") << "FTobrik"
                            << "Mindora.Button1"
                            << "FTobrik.Button1"
                            << "Mindora.Button1";
    QTest::newRow("chooser") << "Igre"
                             << "Mindora.Button2"
                             << "Igre.Button2"
                             << "Mindora.Button2";
    QTest::newRow("About") << "opis"
                           << "Mindora.Button3"
                           << ""
                           << "Mindora.Button3";
    // The start window is left by opening the chooser, and the chooser's own Button2 brings it
    // back.
    QTest::newRow("start") << "Mindora"
                           << ""
                           << "Mindora.Button2"
                           << "Igre.Button2";
}

// The player's drag is a move of the window; it must survive leaving the
// window and coming back, and must not be undone by the first-show centring.
void TestWindows::shownAgainWhereItWasLeft()
{
    QFETCH(QString, name);
    QFETCH(QString, open);
    QFETCH(QString, leave);
    QFETCH(QString, back);
    // "Window.button", or nothing to press.
    const auto press = [](const QString &button) {
        // Having nothing to press counts as success, so the caller can verify every step in the
        // same way.
        if (button.isEmpty())
            return true;
        // "FTobrik.Button1" is split at the dot into the window "FTobrik" and the button
        // "Button1".
        const Form *window = prozor(button.section(u'.', 0, 0));
        return window && klik(window, button.section(u'.', 1));
    };

    Form *form = prozor(name);
    QVERIFY(form);
    QVERIFY(press(open));
    QVERIFY(form->isVisible());
    // A window at (400, 200) goes to (363, 223). The shift is needed because an unmoved window
    // would pass even if every show centred it anew.
    const QPoint dragged = form->pos() + QPoint(-37, 23);
    form->move(dragged);

    if (leave.isEmpty())
        form->close();
    else
        QVERIFY(press(leave));
    // Makes sure that the window has really gone; otherwise the comparison at the end would prove
    // nothing about showing it again.
    QVERIFY(!form->isVisible());
    QVERIFY(press(back));
    QVERIFY(form->isVisible());
    // pos() and move() both count from the corner of the frame, so the two values can be compared
    // exactly.
    QCOMPARE(form->pos(), dragged);
}

void TestWindows::plainWindowControls_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRegularExpression>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QColor yellow(255, 255, 0);
    const QColor black(0, 0, 0);
    // An invalid colour, which makes the test skip the colour check for controls that have no
    // caption colour.
    const QColor none;
    // Names the row, for example "Igre Label1", and fills the first two columns. The caller must
    // stream the other six in the order in which they were added above.
    const auto row = [](const char *windowName, const char *name) -> QTestData & {
        return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(windowName, name)))
               << QString::fromLatin1(windowName) << QString::fromLatin1(name);
    };

    // The box begins 8 pixels left of the window's edge, so a strip of that width is cut off.
    row("Mindora", "Image1") << "PictureBox" << QRect(-8, 88, 665, 465) << exactly("") << 11
                             << false << none;
    row("Mindora", "Label1") << "QLabel" << QRect(176, 5, 351, 77) << exactly("Maturski rad") << 64
                             << false << yellow;
    row("Mindora", "Button1") << "QPushButton" << QRect(264, 512, 129, 57) << exactly("Nova igra")
                              << 27 << false << none;
    row("Mindora", "Button2") << "QPushButton" << QRect(104, 544, 121, 57) << exactly("Izbor igara")
                              << 21 << false << none;
    row("Mindora", "Button3") << "QPushButton" << QRect(432, 544, 121, 57) << exactly("O maturskom")
                              << 19 << false << none;

    row("Igre", "Label1") << "QLabel" << QRect(88, 64, 347, 58) << exactly("Izaberite igru:") << 48
                          << true << yellow;
    row("Igre", "rtobrik") << "QRadioButton" << QRect(96, 200, 121, 25) << exactly("") << 11
                           << false << none;
    // The game's name is a label of its own, laid over the radio button: it spans x 115 to 197,
    // inside rtobrik's 96 to 216.
    row("Igre", "Label2") << "QLabel" << QRect(115, 195, 83, 33) << exactly("Tobrik") << 27 << false
                          << yellow;
    row("Igre", "rasoc") << "QRadioButton" << QRect(96, 264, 153, 33) << exactly("") << 11 << false
                         << none;
    row("Igre", "Label3") << "QLabel" << QRect(115, 263, 123, 33) << exactly("Asocijacije") << 27
                          << false << yellow;
    row("Igre", "Button1") << "QPushButton" << QRect(88, 432, 105, 33) << exactly("Izaberi") << 16
                           << false << none;
    row("Igre", "Button2") << "QPushButton" << QRect(304, 432, 97, 33) << exactly("Početna") << 16
                           << false << none;

    // The school, town, people and year are ours to word: only their form is fixed.
    row("opis", "Label1") << "QLabel" << QRect(168, 32, 140, 18) << matching(".+") << 15 << false
                          << black;
    row("opis", "Label2") << "QLabel" << QRect(200, 48, 81, 18) << matching(".+") << 15 << false
                          << black;
    row("opis", "Label3") << "QLabel" << QRect(176, 208, 151, 23) << exactly("MATURSKI RAD") << 19
                          << true << black;
    row("opis", "Label10") << "QLabel" << QRect(232, 232, 21, 23) << exactly("IZ") << 19 << true
                           << black;
    row("opis", "Label11") << "QLabel" << QRect(176, 256, 140, 23) << exactly("INFORMATIKE") << 19
                           << true << black;
    // The wording may vary around the fixed parts, which must appear in this order; "kviza?"
    // accepts both "kviz" and "kviza".
    row("opis", "Label4") << "QLabel" << QRect(32, 312, 430, 18)
                          << matching("Tema: .*TV kviza? Mindora.*C\\+\\+.*Qt.*") << 15 << false
                          << black;
    row("opis", "Label5") << "QLabel" << QRect(64, 456, 51, 18) << exactly("Mentor:") << 15 << false
                          << black;
    row("opis", "Label8") << "QLabel" << QRect(64, 472, 81, 18) << matching(".+") << 15 << false
                          << black;
    row("opis", "Label6") << "QLabel" << QRect(320, 456, 47, 18) << exactly("Učenik:") << 15
                          << false << black;
    row("opis", "Label9") << "QLabel" << QRect(320, 472, 124, 18) << matching(".+") << 15 << false
                          << black;
    // Text without a comma, one comma, four digits directly after it and a full stop: "Grad,1234."
    // passes and "Grad, 1234." does not.
    row("opis", "Label7") << "QLabel" << QRect(192, 520, 123, 18)
                          << matching("[^ ,][^,]*,[0-9]{4}\\.") << 15 << false << black;
}

// Every control of the start window, the chooser and About, by its name.
void TestWindows::plainWindowControls()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QRegularExpression, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    const Form *window = prozor(windowName);
    QVERIFY(window);
    // The search goes down through all levels, so the parent is compared separately below. The
    // geometry is relative to that parent and would mean something else for a nested control.
    auto *found = window->findChild<QWidget *>(name);
    QVERIFY(found);
    // A class derived from the named one passes too, which is how a Caption satisfies "QLabel".
    QVERIFY(found->inherits(qPrintable(kind)));
    QCOMPARE(found->parentWidget(), window);
    QCOMPARE(found->geometry(), geometry);
    const QString caption = found->property("text").toString();
    QVERIFY2(text.match(caption).hasMatch(), qPrintable(caption));
    // Not a plain comparison of sizes: where Tahoma is not available, a smaller size can be right
    // as well.
    QVERIFY(velicinaNatpisa(found, pixels));
    QCOMPARE(found->font().bold(), bold);
    // Only a Caption has a colour to ask for, so a row that gives a valid colour must name one.
    if (colour.isValid())
        QCOMPARE(qobject_cast<Caption *>(found)->colour(), colour);

    if (kind == QStringLiteral("PictureBox")) {
        // The title picture, kept in proportion, fills the box's width.
        const QPixmap picture = static_cast<QLabel *>(found)->pixmap();
        // The box is 665 by 465, so the picture leaves 39 pixels of its height free. The size is
        // taken in device independent pixels, which keeps the numbers the same on a scaled screen.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(665, 426));
    }
}

void TestWindows::captionsFit_data()
{
    QTest::addColumn<QWidget *>("control");

    // The rows come from the live windows, so a newly added control is covered without a change
    // here. The stored pointers stay valid because the windows outlive this test.
    for (const Form *window : prozori()) {
        for (QWidget *child : window->findChildren<QWidget *>()) {
            const bool captioned =
                qobject_cast<QLabel *>(child) || qobject_cast<QAbstractButton *>(child);
            // A control without text has nothing to measure and gets no row.
            if (captioned && !child->property("text").toString().isEmpty())
                QTest::newRow(qPrintable(window->objectName() + u' ' + child->objectName()))
                    << child;
        }
    }
}

// Every caption of every window, the game windows' too, is set in Tahoma (or
// the face that stands for it) and is not cut off by its control.
void TestWindows::captionsFit()
{
    QFETCH(QWidget *, control);

    QCOMPARE(QFontInfo(control->font()).family(), liceNatpisa());
    QVERIFY(natpisStaje(control));
}

// The captions the Associations window shows after its first ones, every
// clue and answer of every puzzle, fit the buttons too.
void TestWindows::boardCaptionsFit()
{
    Mindora->hide();
    Fasoc->show();
    QSet<int> seen;
    // Puzzles come up by chance, so drawing goes on until each one of the catalogue has been seen.
    // The limit of 1000 keeps the loop from running for ever if one does not turn up.
    for (int draw = 0; draw < 1000 && seen.size() < int(mindora::katalog.size()); ++draw) {
        QVERIFY(klik(Fasoc, QStringLiteral("ponovo")));
        const int puzzle = naTabli();
        // A puzzle that comes up again has been measured already.
        if (seen.contains(puzzle))
            continue;
        seen.insert(puzzle);
        // Reveals the board, so that the clues and answers become the buttons' captions and can be
        // measured.
        QVERIFY(klik(Fasoc, QStringLiteral("resenje")));
        for (const QPushButton *button : Fasoc->findChildren<QPushButton *>()) {
            // Hidden buttons are passed over, since nobody sees their captions.
            if (button->isVisible())
                QVERIFY(natpisStaje(button));
        }
    }
    // Fails if the draws ran out first, so an unmeasured puzzle cannot go unnoticed.
    QCOMPARE(seen.size(), int(mindora::katalog.size()));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Fixes the resolution used for fonts, so that caption sizes do not depend on the screen the
    // tests run on.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // Run again as on a system without fonts-wine: the program's first look
    // for Tahoma finds nothing.
    if (qEnvironmentVariableIsSet("MINDORA_TEST_WITHOUT_TAHOMA"))
        loadTahoma(QString());
    // Declared after the application and therefore destroyed before it.
    TestWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_windows.moc"
