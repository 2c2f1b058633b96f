#pragma once

#include <QLabel>

// A picture control: shows its picture in its top-left corner (scaled only
// where its drawing has another density than the screen), with
// the window's background around it, and reports clicks.
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    PictureBox(const QString &name, const QRect &geometry, QWidget *parent);

    // Takes the picture another control shows, and with it the name a screen
    // reader reads for it; pictures are shared, not copied.
    void copyPicture(const PictureBox &source) { copyPicture(source, source.accessibleName()); }
    // The same, under a name of this control's own for that picture.
    void copyPicture(const PictureBox &source, const QString &name)
    {
        setPixmap(source.pixmap());
        setAccessibleName(name);
    }

    // Does what a click on the picture does, as QAbstractButton::click().
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
