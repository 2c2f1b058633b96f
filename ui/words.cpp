/*
 * Turns the state of a round or a board into the Serbian text a screen reader speaks. Small
 * helpers name a symbol, a row and a score, and the summaries join them, with full stops between
 * rows or columns and semicolons between the parts of one. The game state is only read, so a
 * summary can be asked for at any moment.
 */
#include "words.h"

#include <QStringList>

#include <array>

using namespace mindora;

namespace reci {
namespace {

// In the order of the symbol codes, which start at 1: code 1 is "tobrik" and code 6 "zvezda".
constexpr std::array<const char *, brojSimbola> imena{"tobrik", "tref", "pik",
                                                      "herc",   "karo", "zvezda"};

QString oRedu(int red, const QString &sta)
{
    return QStringLiteral("red %1: %2").arg(red).arg(sta);
}

QString klinovi(const Provera &provera)
{
    // With 2 in tacnih and 1 in delimicnih this reads "2 tačno, 1 delimično".
    return QStringLiteral("%1 %2, %3 %4")
        .arg(QString::number(provera.tacnih), tacno, QString::number(provera.delimicnih),
             delimicno);
}

} // namespace

QString simbol(std::int32_t kod)
{
    // kod must lie between 0 and brojSimbola, as the index is not checked.
    return kod == 0 ? prazno : QString::fromLatin1(imena[kod - 1]);
}

QString simboli(const OneBased<std::int32_t, brojPolja> &kodovi)
{
    QStringList lista;
    for (const std::int32_t kod : kodovi)
        lista << simbol(kod);
    return lista.join(QStringLiteral(", "));
}

QString resenje(const QString &sta)
{
    return QStringLiteral("rešenje: ") + sta;
}

QString posleProvere(const TobrikRunda &runda, const Provera &provera)
{
    QStringList najava;
    if (provera.red)
        najava << oRedu(provera.red, klinovi(provera));
    // A pokusaj beyond brojRedova marks the round as over; until then the combination stays
    // untold.
    if (runda.pokusaj > brojRedova)
        najava << resenje(simboli(runda.kombinacija));
    return najava.join(QStringLiteral("; "));
}

QString sazetak(const TobrikRunda &runda)
{
    QStringList delovi;
    for (const ProverenRed &red : runda.provereni)
        delovi << oRedu(red.provera.red,
                        simboli(red.simboli) + QStringLiteral("; ") + klinovi(red.provera));
    // The row being filled comes last, its empty places read as "prazno".
    delovi << (runda.pokusaj > brojRedova ? resenje(simboli(runda.kombinacija))
                                          : oRedu(runda.pokusaj, simboli(runda.izbor)));
    return delovi.join(QStringLiteral(". "));
}

QString nazivKolone(int kolona)
{
    return QStringLiteral("rešenje kolone ") + QString::fromStdString(slovaKolona[kolona]);
}

QString sazetak(const Tabla &tabla)
{
    QStringList delovi;
    for (int kolona = 1; kolona <= brojKolona; ++kolona) {
        QStringList pojmovi;
        for (int red = 1; red <= brojPojmova; ++red) {
            if (poljeOtvoreno(tabla, kolona, red))
                pojmovi << QString::fromStdString(tabla.natpisPolja[kolona][red]);
        }
        QString deo =
            QStringLiteral("kolona ") + QString::fromStdString(slovaKolona[kolona]) +
            QStringLiteral(": ") +
            (pojmovi.isEmpty() ? QStringLiteral("zatvorena") : pojmovi.join(QStringLiteral(", ")));
        // Added to the column's own part, so that clues and answer are heard together.
        if (kolonaResena(tabla, kolona))
            deo +=
                QStringLiteral("; ") + resenje(QString::fromStdString(tabla.natpisKolone[kolona]));
        delovi << deo;
    }
    // Unsolved, the final answer is read as "nepoznato", which keeps the summary from giving it
    // away.
    delovi << nazivKonacnog + QStringLiteral(": ") +
                  (konacnoReseno(tabla) ? QString::fromStdString(tabla.natpisKonacnog) : nepoznato);
    return delovi.join(QStringLiteral(". "));
}

} // namespace reci
