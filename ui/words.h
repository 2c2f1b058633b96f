#pragma once

#include "tabla.h"
#include "tobrik.h"

#include <QString>

// What the game windows tell a screen reader: what a picture or an answer
// button shows, where a picture lies, what an action did, what F1 sums up.
namespace reci {

inline const QString prazno = QStringLiteral("prazno");
inline const QString nepoznato = QStringLiteral("nepoznato");
inline const QString tacno = QStringLiteral("tačno");
inline const QString delimicno = QStringLiteral("delimično");
inline const QString netacno = QStringLiteral("netačno");
// A solution tile showing nothing hides the combination.
inline const QString skriveno = QStringLiteral("skriveno");
inline const QString novaIgra = QStringLiteral("nova igra");
// Filled in with the numbers of a row, a place, a key.
inline const QString mestoPolja = QStringLiteral("red %1, polje %2");
inline const QString mestoKlina = QStringLiteral("red %1, klin %2");
inline const QString mestoResenja = QStringLiteral("rešenje, polje %1");
inline const QString taster = QStringLiteral("taster %1");
inline const QString obrisano = QStringLiteral("polje %1: prazno");

// A symbol's name, "prazno" for none; its artwork and its palette control
// ("i" + name) carry the same word.
QString simbol(std::int32_t kod);
// The symbols of a row or of the combination, in order.
QString simboli(const mindora::OneBased<std::int32_t, mindora::brojPolja> &kodovi);
// A revealed solution: the combination, or the final answer.
QString resenje(const QString &sta);
// What a check scored and, when it ended the round, the combination.
QString posleProvere(const mindora::TobrikRunda &runda, const mindora::Provera &provera);
// Each checked row with its symbols and result, then the row being filled, or
// the combination once the round is over.
QString sazetak(const mindora::TobrikRunda &runda);

// What a screen reader calls a column's answer and the final answer until
// they are solved; solved, their buttons are read by their captions.
QString nazivKolone(int kolona);
inline const QString nazivKonacnog = QStringLiteral("konačno rešenje");
// Each column's open clues and, once solved, its answer; then the final answer.
QString sazetak(const mindora::Tabla &tabla);

} // namespace reci
