#pragma once
// What the exercise families of topic 1 share.

#include "core/fel.h"
#include "core/generator.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zok::algebrautanexponenter {

// The level string of the search tags.
inline constexpr const char* kNivåer = "s23ytYST";

// A bare line feed, where a text breaks a row without the blank of NyRad.
inline constexpr const char* kLF = "\n";

// The header of a type of this topic: no calculator, no figure, and the
// contents line "n. title".
constexpr Uppgiftshuvud Huvudet(Långt version, const char* rubrik, int svårighet, const char* typer,
                                const char* beskrivning, const char* listrubrik = nullptr) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .beskrivning = beskrivning,
            .listform = {Listform::Slag::Enkel, listrubrik}};
}

// The letter of an exercise: drawn from the range (an empty bound is "a"
// or "z"), f not allowed, and "x" when only the usual letters are wanted
// (the draw still takes place).
inline QString Bokstav(const QString& från = {}, const QString& till = {}) {
    const QString L = SlumpaBokstav(från.isEmpty() ? QStringLiteral("a") : från,
                                    till.isEmpty() ? QStringLiteral("z") : till, false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : L;
}

// The letter of types 3 and 8 from their letter range, then a count from
// the fewest to the most; a count of 0 gives the type's default.
inline std::pair<QString, int> BokstavOchAntal(Byte minsta, Byte största, int minstaNormalt, int störstaNormalt,
                                               const QString& från, const QString& till) {
    const QString L = Bokstav(från, till);
    const int n = SlumpaHeltal(minsta == 0 ? minstaNormalt : minsta, största == 0 ? störstaNormalt : största, 0);
    return {L, n};
}

// A letter from the range, f not allowed, drawn again until it is not P.
inline QString AnnanBokstav(const QString& P, const QString& från, const QString& till) {
    QString Q;
    do Q = SlumpaBokstav(från, till, false);
    while (Q == P);
    return Q;
}

// Two different letters from "a" to "z"; "x" and "y" when only the usual
// letters are wanted.
inline std::pair<QString, QString> TvåBokstäver() {
    const QString L1 = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("z"), false);
    const QString L2 = AnnanBokstav(L1, QStringLiteral("a"), QStringLiteral("z"));
    if (Flaggor().VanligaBeteckningar) return {QStringLiteral("x"), QStringLiteral("y")};
    return {L1, L2};
}

// The text t written n times with sep between ("q + q + q", "p · p · p").
inline QString Upprepat(const QString& t, int n, const char* sep) {
    return QStringList(n, t).join(QString::fromUtf8(sep));
}

// The six orders of three things, as the digits 1-3 in the order of
// number p (1..6): "123", "132", "213", "231", "312", "321"; empty for any
// other p.
inline QString Ordning(int p) {
    return QStringList{QStringLiteral("123"), QStringLiteral("132"), QStringLiteral("213"),
                       QStringLiteral("231"), QStringLiteral("312"), QStringLiteral("321")}
        .value(p - 1);
}

// One term of an expression: a whole coefficient and a letter (empty for a
// known term).
struct Uttrycksterm {
    int koeff = 0;
    QString bokstav;
};

// The terms in the order given, written by the term writer Ekvation (no
// exponents; a term with coefficient 0 left out). At most six terms.
inline QString Uttryck(const std::vector<Uttrycksterm>& t) {
    if (t.empty() || t.size() > 6) throw IndexFel();
    const auto k = [&t](std::size_t i) {
        return i < t.size() ? std::optional<float>(static_cast<float>(t[i].koeff)) : std::nullopt;
    };
    const auto b = [&t](std::size_t i) { return i < t.size() ? t[i].bokstav : QString(); };
    return Ekvation(static_cast<float>(t[0].koeff), b(0), {}, k(1), b(1), {}, k(2), b(2), {}, k(3), b(3), {}, k(4),
                    b(4), {}, k(5), b(5), {});
}

}  // namespace zok::algebrautanexponenter
