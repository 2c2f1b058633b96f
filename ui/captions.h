#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

#include <optional>

// Tahoma at a character height in pixels; a sans face where Tahoma is missing.
QFont tahoma(int pixelHeight, bool bold = false);

// Makes the Tahoma face of fonts-wine known to Qt even when fontconfig does
// not list it. Call before any window is built. The first call decides, so
// that a test can name a missing file and play a system without fonts-wine.
void loadTahoma(const QString &file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));

// Where a caption is drawn: a label's contents, a button's face inside its
// frame with a pixel to spare on each side.
QRect captionRoom(const QWidget *control);
// Sets a label's or a button's font so that its caption fits its box: the
// layout's boxes are drawn for Wine's Tahoma.
void fitCaption(QWidget *control, const QString &text);

// A label on one of the backgrounds the game fixes, whose text the game
// paints: in a colour of its own (the titles' yellow), or in the desktop's
// text colour where that stands out against the background by the ratio its
// size needs, else in black or white. The colour is chosen as the text is
// painted, so no palette change, reset or theme reload can take it away.
class Caption : public QLabel
{
    Q_OBJECT

public:
    Caption(const QString &text, const QColor &background, std::optional<QColor> fixed,
            QWidget *parent);

    // The colour the text is painted in now.
    QColor colour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor background_;
    std::optional<QColor> fixed_;
};
