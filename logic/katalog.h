#pragma once

#include "one_based.h"

#include <array>
#include <string>
#include <string_view>

namespace mindora {

constexpr int brojKolona = 4;
constexpr int brojPojmova = 4;
constexpr int brojAsocijacija = 10;

// Marks a second spelling that a puzzle does not have; it accepts nothing.
inline constexpr std::string_view bezDrugogResenja = "###";

// One puzzle. Texts are UTF-8, lower case, exactly as shown and compared.
struct Asocijacija
{
    OneBased<OneBased<std::string, brojPojmova>, brojKolona> pojmovi; // [kolona][red]
    OneBased<std::string, brojKolona> resenjaKolona;
    OneBased<std::string, brojKolona> drugaResenja;
    std::string konacnoResenje;
    std::string drugoKonacno;

    friend bool operator==(const Asocijacija &, const Asocijacija &) = default;
};

extern const std::array<Asocijacija, brojAsocijacija> katalog;

// A puzzle number 0..9, drawn without reseeding the generator.
int izaberiAsocijaciju();

} // namespace mindora
