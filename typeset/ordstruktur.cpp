/*
 * Decides, for each character of a word, whether it acts as markup, is plain text, is passed over
 * or is a root's index. Teckenroller does this in one pass with a stack of open constructs, then
 * takes back the roles of those never closed, and last drops the blanks around exponents. The
 * order matters, since an exponent left open must not swallow blanks. Nivåord then uses the
 * finished roles to hide everything that is not an active code.
 */
#include "typeset/ordstruktur.h"

#include "core/formelkod.h"

#include <algorithm>
#include <array>

namespace zok {

namespace {

// Indexed by the character's Unicode value for 0..255; "ƒ" is the only code
// outside that range.
constexpr std::array<bool, 256> SkapaKodtabell() {
    std::array<bool, 256> t{};
    constexpr int koder[] = {
        211, 210,                                  // bold
        223, 247, 182, 94, 187, 191, 171, 174, 164,  // structures
        194, 240, 199, 169, 162, 175, 227, 238,     // drawn signs, braces, thin space
        254, 195, 230, 198, 165, 215, 172, 252, 170, 184, 208, 168, 216, 218, 219, 217,  // signs
        205, 204, 193, 200, 93, 201,                // limit constructs
        233, 226, 224, 231, 234, 235, 232, 239, 236, 244, 242, 181, 251, 249, 255, 248,
        225, 237, 243, 250, 241, 245, 253, 220, 209, 202, 203, 206, 207, 212, 213,  // Greek
    };
    // The table is built at compile time, so a value above 255 in the list stops the build instead
    // of writing past the end.
    for (int k : koder) t[static_cast<std::size_t>(k)] = true;
    return t;
}
constexpr std::array<bool, 256> kKodtabell = SkapaKodtabell();

// A fraction is one stack entry that turns from Täljare into Nämnare at its bar, so an end code
// met before the bar finds no match.
enum class Slag : std::uint8_t { Täljare, Nämnare, Exponent, Index, Rot };

// Constructs beyond the limits are stacked too, so that their closing codes pair with them and not
// with an outer construct.
struct Öppen {
    Slag slag;
    bool överskott;      // beyond the limits: drawn as plain text
    qsizetype öppning;   // position of the opening code
    qsizetype streck;    // position of "÷" once the denominator has begun
};

}  // namespace

bool ÄrKodtecken(QChar c) {
    const char16_t u = c.unicode();
    if (u < 256) return kKodtabell[u];
    return c == fk::KlammerÖvre;
}

// For "]a£b@c" and i = 0 the lower limit is [1, 2), the upper [3, 4) and sista is 4. Without "£"
// the upper limit is empty at n and sista is n - 1, so a marker that ends the word gives sista =
// i.
Gränsspann GränserVid(QStringView ord, qsizetype i) {
    const qsizetype n = ord.size();
    Gränsspann g;
    const qsizetype undre = ord.indexOf(fk::UndreGränsSlut, i + 1);
    const qsizetype övre = undre < 0 ? -1 : ord.indexOf(fk::ÖvreGränsSlut, undre + 1);
    g.undreStart = std::min(i + 1, n);
    g.undreSlut = undre < 0 ? n : undre;
    g.övreStart = undre < 0 ? n : undre + 1;
    g.övreSlut = undre < 0 ? n : (övre < 0 ? n : övre);
    g.sista = undre < 0 || övre < 0 ? n - 1 : övre;
    return g;
}

Ordroller Teckenroller(QStringView ord) {
    const qsizetype n = ord.size();
    Ordroller roller(n, Teckenroll::Vanlig);
    QVarLengthArray<Öppen, 16> stack;
    // bråk, rötter and limTabell count through the whole word and never go down; steg is the
    // current depth and falls when a construct closes.
    int bråk = 0, rötter = 0, steg = 0, limTabell = 0;

    auto roll = [](bool överskott) { return överskott ? Teckenroll::Vanlig : Teckenroll::Kod; };
    auto toppÄr = [&](Slag s) { return !stack.isEmpty() && stack.back().slag == s; };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = ord[i];
        // A character missing from the code table stays plain here, whatever the branches below
        // test for.
        if (!ÄrKodtecken(c)) continue;

        if (c == fk::BråkStart) {
            const bool över = bråk >= HögstaBråk || steg >= HögstaStorlekssteg;
            stack.append({Slag::Täljare, över, i, -1});
            if (!över) {
                ++bråk;
                ++steg;
            }
            roller[i] = roll(över);
        } else if (c == fk::BråkStreck) {
            // Only the innermost open construct counts: a bar inside an exponent that is still
            // open in the numerator is ignored.
            if (toppÄr(Slag::Täljare)) {
                stack.back().slag = Slag::Nämnare;
                stack.back().streck = i;
                roller[i] = roll(stack.back().överskott);
            } else {
                roller[i] = Teckenroll::Ignorerad;
            }
        } else if (c == fk::BråkSlut) {
            if (toppÄr(Slag::Nämnare)) {
                const bool över = stack.back().överskott;
                stack.pop_back();
                // A surplus construct never raised steg, so its end must not lower it.
                if (!över) --steg;
                roller[i] = roll(över);
            } else {
                roller[i] = Teckenroll::Ignorerad;
            }
        } else if (c == fk::ExpStart || c == fk::IndexStart) {
            const bool över = steg >= HögstaStorlekssteg;
            stack.append({c == fk::ExpStart ? Slag::Exponent : Slag::Index, över, i, -1});
            if (!över) ++steg;
            roller[i] = roll(över);
        } else if (c == fk::ExpSlut || c == fk::IndexSlut) {
            if (toppÄr(c == fk::ExpSlut ? Slag::Exponent : Slag::Index)) {
                const bool över = stack.back().överskott;
                stack.pop_back();
                if (!över) --steg;
                roller[i] = roll(över);
            } else {
                roller[i] = Teckenroll::Ignorerad;
            }
        } else if (c == fk::RotStart) {
            // The index character is drawn one step smaller than the text.
            const bool harIndex = i + 1 < n;
            // A blank index needs no smaller size, so at the last size step a root with a blank
            // index still acts as a code while one with index "3" becomes text.
            const bool litetIndex = harIndex && ord[i + 1] != QLatin1Char(' ');
            const bool över = !harIndex || rötter >= HögstaRot ||
                              (litetIndex && steg >= HögstaStorlekssteg);
            stack.append({Slag::Rot, över, i, -1});
            roller[i] = roll(över);
            if (!över) {
                ++rötter;
                // The index is stepped over, so it cannot open or close anything even when it is
                // itself a code character.
                roller[i + 1] = Teckenroll::Rotindex;
                ++i;
            }
        } else if (c == fk::RotSlut) {
            if (toppÄr(Slag::Rot)) {
                roller[i] = roll(stack.back().överskott);
                stack.pop_back();
            } else {
                roller[i] = Teckenroll::Ignorerad;
            }
        } else if (c == fk::LimTabell) {
            ++limTabell;
            roller[i] = roll(limTabell > HögstaLimTabell);
        } else if (c == fk::Insättning && !fk::ÄrInsättningsklammer(ord, i)) {
            // A plain closing bracket: it and what follows are text.
            continue;
        } else if (c == fk::Integral || c == fk::Insättning) {
            // Jumping to the end of the limits keeps codes inside them off the stack and leaves
            // their role plain.
            roller[i] = Teckenroll::Kod;
            // The limits are plain text.
            i = GränserVid(ord, i).sista;
        } else {
            roller[i] = Teckenroll::Kod;
        }
    }

    // Constructs still open at the end of the word are plain text.
    for (const Öppen& ö : stack) {
        // A surplus construct is plain already. For the others the opener, any bar and any root
        // index go back to text, while closed constructs inside them keep their roles.
        if (ö.överskott) continue;
        roller[ö.öppning] = Teckenroll::Vanlig;
        if (ö.streck >= 0) roller[ö.streck] = Teckenroll::Vanlig;
        if (ö.slag == Slag::Rot) roller[ö.öppning + 1] = Teckenroll::Vanlig;
    }

    // An exponent follows its base: blanks just before its "^" and at the
    // start of its content take no room and are not drawn ("e ^0,5t»",
    // "x^ -3»", as the number texts write them).
    auto Blank = [&](qsizetype k) { return ord[k] == QLatin1Char(' ') && roller[k] == Teckenroll::Vanlig; };
    // In "a  ^ 2»" the blanks at 1, 2 and 4 become ignored. A blank that is a root's index has its
    // own role and stops the walk, so it keeps its place.
    for (qsizetype i = 0; i < n; ++i) {
        if (ord[i] != fk::ExpStart || roller[i] != Teckenroll::Kod) continue;
        for (qsizetype k = i - 1; k >= 0 && Blank(k); --k) roller[k] = Teckenroll::Ignorerad;
        for (qsizetype k = i + 1; k < n && Blank(k); ++k) roller[k] = Teckenroll::Ignorerad;
    }
    return roller;
}

// The length is kept, so positions in the result match those in the word: "x^2»" gives "_^_»".
QString Nivåord(QStringView ord, const Ordroller& roller) {
    QString ut = ord.toString();
    for (qsizetype i = 0; i < ut.size() && i < roller.size(); ++i)
        if (roller[i] != Teckenroll::Kod) ut[i] = QLatin1Char('_');
    return ut;
}

}  // namespace zok
