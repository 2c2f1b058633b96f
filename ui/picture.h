#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

// A picture control: shows its picture in its top-left corner (scaled only
// where its drawing has another density than the screen), with
// the window's background around it, and reports clicks.
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    PictureBox(const QString &name, QWidget *parent);

    // Shows one of our pictures (art.h) at its size in the design.
    void showArt(const QString &name, QSize size);

    // Takes the picture another control shows, and with it the name a screen
    // reader reads for it; pictures are shared, not copied.
    void copyPicture(const PictureBox &source) { copyPicture(source, source.accessibleName()); }
    // The same, under a name of this control's own for that picture.
    void copyPicture(const PictureBox &source, const QString &name);

    // For a window drawn at a factor on a screen of a density: a control that
    // shows a picture of its own draws it again at that size, and a copy
    // takes the picture of the control it copied once that has.
    void redraw(qreal factor, qreal density);
    void recopy();

    // Does what a click on the picture does, as QAbstractButton::click().
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setPicture(const QPixmap &picture, QSizeF shown);

    QPixmap picture_;
    // The size the picture is shown at, in pixels: its own, or smaller in a
    // window drawn smaller.
    QSizeF shown_;
    QString art_;
    QSize artSize_;
    // The control that shows the copied picture as its own.
    const PictureBox *source_ = nullptr;
};
