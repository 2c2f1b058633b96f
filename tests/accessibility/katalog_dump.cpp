// Prints the puzzle catalogue as JSON, for the tests that play by ear: they
// recognise a puzzle by its first clue and answer it as a player would.
// A list of puzzles, each {"kolone": [{"pojmovi": [four clues], "resenje",
// "drugoResenje"} x 4], "konacno", "drugoKonacno"}; a second spelling the
// puzzle does not have is null.

#include "katalog.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

using namespace mindora;

namespace {

std::string tekst(std::string_view s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string drugo(std::string_view s)
{
    return s == bezDrugogResenja ? std::string("null") : tekst(s);
}

} // namespace

int main()
{
    std::string out = "[";
    for (const Asocijacija &a : katalog) {
        out += out.size() > 1 ? ",\n {\"kolone\": [" : "\n {\"kolone\": [";
        for (int k = 1; k <= brojKolona; ++k) {
            out += k > 1 ? ",\n   {\"pojmovi\": [" : "\n   {\"pojmovi\": [";
            for (int r = 1; r <= brojPojmova; ++r)
                out += (r > 1 ? ", " : "") + tekst(a.pojmovi[k][r]);
            out += "], \"resenje\": " + tekst(a.resenjaKolona[k]) +
                   ", \"drugoResenje\": " + drugo(a.drugaResenja[k]) + "}";
        }
        out += "],\n  \"konacno\": " + tekst(a.konacnoResenje) +
               ", \"drugoKonacno\": " + drugo(a.drugoKonacno) + "}";
    }
    std::cout << out << "\n]\n";
    return std::cout ? 0 : 1;
}
