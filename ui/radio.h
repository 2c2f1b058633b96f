#pragma once

#include <QRadioButton>
#include <QRect>

// A radio button the game draws itself, the same in every colour scheme and
// style, for the navy windows: a white face, a black dot when checked, and a
// yellow focus ring round the face, parted from it by a line of navy. It
// takes a click anywhere in its box, not only on its circle: the game's name
// is a label drawn over the box's empty text area.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    // Where the circle and its focus ring are drawn, in the button's coordinates.
    QRect circle() const;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *event) override;
};
