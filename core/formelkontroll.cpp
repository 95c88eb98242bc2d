/*
 * Splits a marked-up text into words at blanks and into units between "#" marks, then checks one
 * word or unit at a time. The check reads a word once from left to right with a stack of what
 * stands open, and weighs most of its counts at the end. Since the stack lives for one word only,
 * a construction opened in one word cannot close in the next. The first fault found ends the work
 * and is returned as text.
 */
#include "core/formelkontroll.h"

#include "core/formelkod.h"

#include <vector>

namespace zok {

namespace {

enum class Öppen { Täljare, Nämnare, Exponent, Index, Rot };

std::optional<QString> KontrolleraOrd(const QString& ord) {
    auto fel = [&](const char* vad) {
        return std::optional<QString>(QString::fromUtf8(vad) + QStringLiteral(": «") + ord +
                                      QStringLiteral("»"));
    };
    if (ord.size() > 254) return fel("ordet är längre än 254 tecken");

    // The innermost open construction lies last and a closing sign must match it, so crossed pairs
    // fail: "ß1÷^2¶»" stops at the "¶", where an exponent is on top.
    std::vector<Öppen> stack;
    // steg is the present depth of fractions, exponents and indices and falls when one closes,
    // whereas the other counts are totals for the word; roots add nothing to steg.
    int bråk = 0, rötter = 0, steg = 0, limTabell = 0, gränskonstruktioner = 0, summor = 0;
    for (qsizetype i = 0; i < ord.size(); ++i) {
        const QChar c = ord[i];
        if (c == fk::BråkStart) {
            stack.push_back(Öppen::Täljare);
            ++bråk;
            ++steg;
        } else if (c == fk::BråkStreck) {
            if (stack.empty() || stack.back() != Öppen::Täljare) return fel("bråkstreck utan täljare");
            stack.back() = Öppen::Nämnare;
        } else if (c == fk::BråkSlut) {
            if (stack.empty() || stack.back() != Öppen::Nämnare) return fel("bråkslut utan nämnare");
            stack.pop_back();
            --steg;
        } else if (c == fk::ExpStart || c == fk::IndexStart) {
            stack.push_back(c == fk::ExpStart ? Öppen::Exponent : Öppen::Index);
            ++steg;
        } else if (c == fk::ExpSlut || c == fk::IndexSlut) {
            const Öppen väntad = c == fk::ExpSlut ? Öppen::Exponent : Öppen::Index;
            if (stack.empty() || stack.back() != väntad) return fel("exponent eller index stängs utan att vara öppet");
            stack.pop_back();
            --steg;
        } else if (c == fk::RotStart) {
            if (i + 1 >= ord.size()) return fel("rottecken utan rotindex");
            // Stepping past it keeps a markup character used as index from being read as an
            // opening or closing sign.
            ++i;  // the root's index character
            stack.push_back(Öppen::Rot);
            ++rötter;
        } else if (c == fk::RotSlut) {
            if (stack.empty() || stack.back() != Öppen::Rot) return fel("rotslut utan rottecken");
            stack.pop_back();
        } else if (c == fk::LimTabell) {
            ++limTabell;
        } else if (c == fk::Summa) {
            ++summor;
        } else if (c == fk::Integral || (c == fk::Insättning && fk::ÄrInsättningsklammer(ord, i))) {
            ++gränskonstruktioner;
            // The limits are plain text up to "£" and "@".
            const qsizetype undre = ord.indexOf(fk::UndreGränsSlut, i + 1);
            // Only an integral can stop here, as ÄrInsättningsklammer has already found both end
            // signs. What stood open before it still counts as unclosed after the loop.
            if (undre < 0) break;  // the rest of the word is the lower limit
            const qsizetype övre = ord.indexOf(fk::ÖvreGränsSlut, undre + 1);
            if (övre < 0) break;
            i = övre;
        }
        if (steg > 4) return fel("fler än fyra storlekssteg");
    }
    if (!stack.empty()) return fel("en konstruktion stängs inte i ordet");
    if (bråk > 7) return fel("fler än sju bråk");
    if (rötter > 7) return fel("fler än sju rötter");
    if (limTabell > 3) return fel("fler än tre gränsvärden");
    if (gränskonstruktioner > 1) return fel("mer än en integral eller insättningsklammer");
    if (gränskonstruktioner == 1 && summor > 0) return fel("summatecken i samma ord som en integral");
    return std::nullopt;
}

}  // namespace

std::optional<QString> FormelkodFel(const QString& text) {
    QString ord;
    bool iEnhet = false;
    for (QChar c : text) {
        if (iEnhet) {
            if (c == fk::Enhet) {
                if (auto f = KontrolleraOrd(ord)) return f;
                ord.clear();
                iEnhet = false;
            } else if (c == fk::Radbrytning) {
                return QStringLiteral("radbrytning inuti en enhet: «") + ord + QStringLiteral("»");
            } else {
                ord.append(c);
            }
            continue;
        }
        if (c == QLatin1Char(' ')) {
            // Two blanks in a row check an empty word, which passes.
            if (auto f = KontrolleraOrd(ord)) return f;
            ord.clear();
        } else if (c == fk::Radbrytning) {
            // A line feed that does not follow a blank lets the word run on.
        } else if (c == fk::Enhet) {
            if (!ord.isEmpty()) {
                // "#" in the middle of a word closes the word as a unit.
                if (auto f = KontrolleraOrd(ord)) return f;
                // The unit flag stays off: in "ab#cd" both "ab" and "cd" are checked as ordinary
                // words.
                ord.clear();
            } else {
                iEnhet = true;
            }
        } else {
            ord.append(c);
        }
    }
    if (iEnhet) return QStringLiteral("enheten stängs inte: «") + ord + QStringLiteral("»");
    // The last word has no blank after it to trigger its check.
    return KontrolleraOrd(ord);
}

}  // namespace zok
