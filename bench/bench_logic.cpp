#include "tabla.h"
#include "tobrik.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace mindora;

namespace {

// A window that draws nothing: what is left is the cost of the rules.
class BezPrikaza : public PrikazTobrik
{
public:
    void prikaziPolje(int, int, Simbol) override {}
    void isprazniPolje(int, int) override {}
    void klinPitanje(int, int) override {}
    void klinTacan(int, int) override {}
    void klinDelimican(int, int) override {}
    void prikaziResenje(int, Simbol) override {}
    void isprazniResenje(int) override {}
    void natpisResenja(bool) override {}
    void dugmeProvere(bool) override {}
    void spustiProveru() override {}
    void vratiProveruNaPrviRed() override {}
};

// Hidden 5 3 4 1; guesses: two right and two misplaced, then a win.
void BM_proveri(benchmark::State &state)
{
    const bool pogodak = state.range(0) != 0;
    BezPrikaza prikaz;
    TobrikRunda pocetna;
    pocetna.pokusaj = 1;
    pocetna.pozicija = 5;
    pocetna.kombinacija = {{5, 3, 4, 1}};
    pocetna.izbor = pogodak ? pocetna.kombinacija : decltype(pocetna.izbor){{5, 3, 1, 4}};
    for (auto _ : state) {
        TobrikRunda runda = pocetna;
        proveri(runda, prikaz);
        benchmark::DoNotOptimize(runda);
    }
}
BENCHMARK(BM_proveri)->ArgName("win")->Arg(0)->Arg(1);

// A short answer is put in place inside the timing (a copy of a few bytes);
// 1 MiB is put in place outside it, so that its figure is only the judging
// and the clearing of the typed text.
void zatvori(benchmark::State &state, Tabla &tabla, const std::string &unos)
{
    const bool dugo = unos.size() > 64;
    for (auto _ : state) {
        if (dugo)
            state.PauseTiming();
        tabla.kolonaOtvorena[1] = true;
        tabla.unosKolone[1] = unos;
        if (dugo)
            state.ResumeTiming();
        zatvoriKolonu(tabla, 1);
        benchmark::DoNotOptimize(tabla);
    }
}

void BM_zatvoriKolonu_pogresno(benchmark::State &state)
{
    Tabla tabla;
    novaTabla(tabla);
    zatvori(state, tabla, "pogrešno");
}
BENCHMARK(BM_zatvoriKolonu_pogresno);

void BM_zatvoriKolonu_tacno(benchmark::State &state)
{
    Tabla tabla;
    novaTabla(tabla);
    const std::string resenje = tabla.asocijacija.resenjaKolona[1];
    zatvori(state, tabla, resenje);
}
BENCHMARK(BM_zatvoriKolonu_tacno);

void BM_zatvoriKolonu_1MiB(benchmark::State &state)
{
    Tabla tabla;
    novaTabla(tabla);
    zatvori(state, tabla, std::string(std::size_t{1} << 20, 'a'));
}
BENCHMARK(BM_zatvoriKolonu_1MiB);

} // namespace

BENCHMARK_MAIN();
