#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <array>

class Notice;
class QLabel;

// Says a text through the screen reader, once, and changes nothing on screen:
// what a sighted player sees happen (a clue turning over, a symbol landing in
// its cell, a check's pegs) is told to a blind player in words. A window that
// speaks has one, hidden; the screen reader reads it wherever the focus is.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void announce(const QString &text);

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
private:
    // A reader reads a notice's text when it gets to the notice's event,
    // which may be a few announcements later on a busy bus; a notice is
    // written again only after this many others, so that what it reads is
    // what was said.
    std::array<Notice *, 8> notices_{};
    std::size_t next_ = 0;
#else
private:
    // Where each announcement comes from: see announce().
    Notice *notice_ = nullptr;
#endif
};

// One announcement as the screen reader finds it: a notification that shows,
// inside the announcer, which reads as a status bar. Its text is a label
// inside it, not its name: Orca 43 speaks either, but puts on the braille
// line only the labels a notification holds.
class Notice : public QWidget
{
    Q_OBJECT

public:
    explicit Notice(QWidget *parent);

    void setText(const QString &text);

private:
    QLabel *text_;
};
