#include "katalog.h"

#include "random.h"

#include <cstddef>
#include <utility>

namespace mindora {

namespace {

// One column as it is laid out below: four clues, the answer and, only where
// the answer has a diacritic letter, the same word written without it.
struct Kolona
{
    OneBased<std::string, brojPojmova> pojmovi;
    std::string resenje;
    std::string drugoResenje{bezDrugogResenja};
};

Asocijacija asocijacija(const std::array<Kolona, brojKolona> &kolone, std::string konacno,
                        std::string drugoKonacno = std::string(bezDrugogResenja))
{
    Asocijacija a;
    for (int k = 1; k <= brojKolona; ++k) {
        const Kolona &kolona = kolone[static_cast<std::size_t>(k - 1)];
        a.pojmovi[k] = kolona.pojmovi;
        a.resenjaKolona[k] = kolona.resenje;
        a.drugaResenja[k] = kolona.drugoResenje;
    }
    a.konacnoResenje = std::move(konacno);
    a.drugoKonacno = std::move(drugoKonacno);
    return a;
}

} // namespace

// Each puzzle: its columns A, B, V, G (clues in row order), then the final answer.
// clang-format off
const std::array<Asocijacija, brojAsocijacija> katalog{
    // 0
    asocijacija({{
        {{"gnezdo", "štala", "strašilo", "kum"}, "slama"},      // A
        {{"omotač", "pritisak", "struja", "banja"}, "vazduh"},  // B
        {{"indija", "meditacija", "medved", "c.film"}, "jogi"}, // V
        {{"gorivo", "bicikl", "srce", "hidrofor"}, "pumpa"},    // G
    }}, "dušek", "dusek"),
    // 1
    asocijacija({{
        {{"ograda", "telefon", "akrobat", "bodljikava"}, "žica", "zica"}, // A
        {{"medicinski", "merni", "duvački", "udarački"}, "instrument"},   // B
        {{"brava", "šifra", "kost", "francuska"}, "ključ", "kljuc"},      // V
        {{"lasta", "liga", "brazda", "pomoć"}, "prva"},                   // G
    }}, "violina"),
    // 2
    asocijacija({{
        {{"levant", "s.afrika", "j.evropa", "sredozmlje"}, "mediteran"}, // A
        {{"tovilj", "krst", "jezero", "smak"}, "kragujevac"},            // B
        {{"ocila", "lav", "orao", "heraldika"}, "grb"},                  // V
        {{"kvasac", "iz kreveta", "tegovi", "optužnice"}, "dizanje"},    // G
    }}, "zastava"),
    // 3
    asocijacija({{
        {{"uređaj", "pojas", "promena", "vreme"}, "klima"},   // A
        {{"saksija", "cvet", "bodlje", "meksiko"}, "kaktus"}, // B
        {{"južni", "kartum", "podela", "afrika"}, "sudan"},   // V
        {{"država", "sad", "reka", "kanjon"}, "kolorado"},    // G
    }}, "pustinja"),
    // 4
    asocijacija({{
        {{"instrument", "duvački", "lepak", "ambalaža"}, "tuba"},     // A
        {{"zimska", "sportska", "letnja", "noge"}, "obuća", "obuca"}, // B
        {{"sardinija", "lacio", "toskana", "lombardija"}, "italija"}, // V
        {{"brašno", "voda", "list", "oklagija"}, "testo"},            // G
    }}, "pasta"),
    // 5
    asocijacija({{
        {{"regulisanje", "policija", "špic", "gužva"}, "saobraćaj", "saobracaj"}, // A
        {{"gume", "prednji", "zadnji", "osovine"}, "točkovi", "tockovi"},         // B
        {{"uređaj", "brzina", "kontrola", "snimak"}, "radar"},                    // V
        {{"graditelj", "formula 1", "sklapanje", "inženjer"}, "konstruktor"},     // G
    }}, "avion"),
    // 6
    asocijacija({{
        {{"trbuh", "koraci", "škola", "poziv"}, "ples"},                    // A
        {{"brekton", "dravelor", "fimuran", "svirač"}, "trubač", "trubac"}, // B
        {{"duša", "uvce", "kafana", "linija"}, "muzika"},                   // V
        {{"svita", "poslovna", "počasna", "policijska"}, "pratnja"},        // G
    }}, "orkestar"),
    // 7
    asocijacija({{
        {{"terapija", "kina", "tačke", "iglice"}, "akupultura"},               // A
        {{"pertle", "mokasine", "četka", "šimi"}, "cipele"},                   // B
        {{"osetljivost", "reakcija", "polen", "ambrozija"}, "alergija"},       // V
        {{"građevina", "kancelarijski", "sirovina", "štampani"}, "materijal"}, // G
    }}, "koža", "koza"),
    // 8
    asocijacija({{
        {{"čaša", "lavor", "tanjir", "činija"}, "posuda"},                            // A
        {{"metla", "cvet", "čekić", "rukohvat"}, "drška", "drska"},                   // B
        {{"s dzemom", "poslastica", "s orasima", "slane"}, "palačinke", "palacinke"}, // V
        {{"jaja", "omlet", "morovin", "jelo"}, "kajgana"},                            // G
    }}, "tiganj"),
    // 9
    asocijacija({{
        {{"specifična", "veličina", "fizika", "sila"}, "težina", "tezina"},     // A
        {{"parni", "cilindar", "molerski", "crvi"}, "valjak"},                  // B
        {{"...romantično", "...moj si", "potpuno", "bezuslovno"}, "apsolutno"}, // V
        {{"grožđe", "more", "rad na...", "žalost"}, "crno"},                    // G
    }}, "telo"),
};
// clang-format on

int izaberiAsocijaciju()
{
    return random_generator::below(brojAsocijacija);
}

} // namespace mindora
