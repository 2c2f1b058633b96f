#pragma once

#include "katalog.h"

#include <string>
#include <string_view>

namespace mindora {

// Column letters, in the order every list of columns takes them.
inline const OneBased<std::string, brojKolona> slovaKolona{{"A", "B", "V", "G"}};
inline constexpr std::string_view nepoznatoKonacno = "???";

// The association board as the player sees it.
struct Tabla
{
    Tabla();

    Asocijacija asocijacija;
    OneBased<OneBased<std::string, brojPojmova>, brojKolona> natpisPolja; // [kolona][red]
    OneBased<std::string, brojKolona> natpisKolone;
    std::string natpisKonacnog;
    OneBased<bool, brojKolona> kolonaOtvorena;
    OneBased<std::string, brojKolona> unosKolone;
    bool konacnoOtvoreno = false;
    std::string unosKonacnog;
};

// A fresh board of a drawn puzzle: ucitajAsocijaciju of izaberiAsocijaciju().
void novaTabla(Tabla &tabla);
// A fresh board of catalogue puzzle n (0..9). The editors are left alone: an
// open one stays open with its text.
void ucitajAsocijaciju(Tabla &tabla, int n);
// A column or the final is solved once its caption is no longer the one it
// starts with.
bool kolonaResena(const Tabla &tabla, int kolona);
bool konacnoReseno(const Tabla &tabla);
// A clue is open once its caption is no longer its label ("A1").
bool poljeOtvoreno(const Tabla &tabla, int kolona, int red);
void otkrijPolje(Tabla &tabla, int kolona, int red);
void otvoriKolonu(Tabla &tabla, int kolona);
void zatvoriKolonu(Tabla &tabla, int kolona);
void otvoriKonacno(Tabla &tabla);
void zatvoriKonacno(Tabla &tabla);
void otkrijSve(Tabla &tabla);

} // namespace mindora
