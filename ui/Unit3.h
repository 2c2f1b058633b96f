#pragma once

#include "form.h"
#include "tobrik.h"

class PictureBox;
class QKeyEvent;
class QPushButton;

// The Tobrik window: owns the program's one round and draws what the round
// asks for by copying pictures between its picture controls.
class TFTobrik : public Form, private mindora::PrikazTobrik
{
    Q_OBJECT

public:
    TFTobrik();
    const mindora::TobrikRunda &runda() const { return runda_; }

protected:
    void FormShow() override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void resetClick();
    void proveraClick();
    void itobrikClick();
    void itrefClick();
    void ipikClick();
    void ihercClick();
    void ikaroClick();
    void izvezdaClick();

    // The requests of the round, carried out on the controls.
    void prikaziPolje(int red, int kolona, mindora::Simbol s) override;
    void isprazniPolje(int red, int kolona) override;
    void klinPitanje(int red, int k) override;
    void klinTacan(int red, int k) override;
    void klinDelimican(int red, int k) override;
    void prikaziResenje(int k, mindora::Simbol s) override;
    void isprazniResenje(int k) override;
    void natpisResenja(bool vidljiv) override;
    void dugmeProvere(bool vidljivo) override;
    void spustiProveru() override;
    void vratiProveruNaPrviRed() override;

    mindora::PrikazTobrik &prikaz() { return *this; }
    PictureBox &simbol(mindora::Simbol s) const { return *paleta_[mindora::kod(s)]; }

    // A click on a cell, or Backspace: the cell it empties is told.
    void obrisi(int red, int kolona);

    mindora::TobrikRunda runda_;
    // The picture controls, held by row and position as the round numbers them.
    mindora::OneBased<mindora::OneBased<PictureBox *, mindora::brojPolja>, mindora::brojRedova>
        polja_;
    mindora::OneBased<mindora::OneBased<PictureBox *, mindora::brojPolja>, mindora::brojRedova>
        klinovi_;
    mindora::OneBased<PictureBox *, mindora::brojPolja> resenje_;
    mindora::OneBased<PictureBox *, mindora::brojSimbola> paleta_;
    // The hidden templates whose pictures the others copy.
    PictureBox *pitanje_ = nullptr;
    PictureBox *tacno_ = nullptr;
    PictureBox *delimicno_ = nullptr;
    PictureBox *prazno_ = nullptr;
    QPushButton *provera_ = nullptr;
    QWidget *res_ = nullptr;
};

extern TFTobrik *FTobrik;
