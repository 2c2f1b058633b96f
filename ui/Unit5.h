#pragma once

#include "form.h"
#include "tabla.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;

// The Associations window: owns the program's one board, turns clicks and
// the Enter key into the board's operations and mirrors the board on its
// buttons and editors.
class TFasoc : public Form
{
    Q_OBJECT

public:
    TFasoc();
    const mindora::Tabla &tabla() const { return tabla_; }
    // A fresh board of catalogue puzzle n, as "Ponovo" gives one of a drawn
    // puzzle; for tests that need a known puzzle.
    void ucitajAsocijaciju(int n);

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Button1Click();
    void Button2Click();
    void ponovoClick();
    void resenjeClick();
    void aClick();
    void bClick();
    void vClick();
    void gClick();
    void konacnoClick();
    void okaClick();
    void okbClick();
    void okvClick();
    void okgClick();
    void okkClick();
    // Each returns true when it consumed the key.
    bool aeditKeyPress(const QKeyEvent &key);
    bool beditKeyPress(const QKeyEvent &key);
    bool veditKeyPress(const QKeyEvent &key);
    bool geditKeyPress(const QKeyEvent &key);
    bool keditKeyPress(const QKeyEvent &key);

    void kolonaClick(int kolona);
    void okKoloneClick(int kolona);
    // Enter judges an editor's text as its "OK" does; other keys are typed.
    bool okNaEnter(const QKeyEvent &key, void (TFasoc::*ok)());

    // Puts the board's captions, open editors and typed texts on the controls.
    void prikaziTablu();

    mindora::Tabla tabla_;
    mindora::OneBased<mindora::OneBased<QPushButton *, mindora::brojPojmova>, mindora::brojKolona>
        polja_;
    mindora::OneBased<QPushButton *, mindora::brojKolona> kolone_;
    mindora::OneBased<QPushButton *, mindora::brojKolona> okKolone_;
    mindora::OneBased<QLineEdit *, mindora::brojKolona> editKolone_;
    QPushButton *konacno_ = nullptr;
    QPushButton *okk_ = nullptr;
    QLineEdit *kedit_ = nullptr;
};

extern TFasoc *Fasoc;
