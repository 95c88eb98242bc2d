/*
 * Works out how deeply each character of a marked-up text is nested, as a level from 0 to 6, and
 * turns the levels present into numbers. NivåSträng steps through the text with NästaNivå, NivåerI
 * collects which levels occur, and the remaining functions map that set to a mask, an index or a
 * root's top and bottom values.
 */
#include "typeset/nivaer.h"

#include "core/formelkod.h"

namespace zok {

// The levels form a tree: 0 opens into 1 and 2, 1 into 3 and 4, and 2 into 5 and 6. Odd levels are
// numerators and exponents, even ones denominators and indices. An exponent in a denominator goes
// 0, 1, 2, 5 and back through 2 to 0. Openings at levels 3 to 6 change nothing.
int NästaNivå(int nivå, QChar c) {
    if (c == fk::BråkStart || c == fk::ExpStart) {
        switch (nivå) {
            case 0: return 1;
            case 1: return 3;
            case 2: return 5;
            default: return nivå;
        }
    }
    if (c == fk::IndexStart) {
        switch (nivå) {
            case 0: return 2;
            case 1: return 4;
            case 2: return 6;
            default: return nivå;
        }
    }
    if (c == fk::BråkStreck) {
        switch (nivå) {
            case 1: return 2;
            case 3: return 4;
            case 5: return 6;
            default: return nivå;
        }
    }
    if (c == fk::BråkSlut || c == fk::IndexSlut) {
        switch (nivå) {
            case 2: return 0;
            case 4: return 1;
            case 6: return 2;
            default: return nivå;
        }
    }
    if (c == fk::ExpSlut) {
        switch (nivå) {
            case 1: return 0;
            case 3: return 1;
            case 5: return 2;
            default: return nivå;
        }
    }
    // These two set the level outright, whatever it was before.
    if (c == fk::LimH) return 1;
    if (c == fk::LimDeltaX) return 2;
    return nivå;
}

QString NivåSträng(QStringView text) {
    QString resultat(text.size(), QLatin1Char('0'));
    int nivå = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A control character gets the level that holds after it, so an opening belongs to the
        // inside and a closing to the outside.
        nivå = NästaNivå(nivå, text[i]);
        resultat[i] = QChar(char16_t(u'0' + nivå));
    }
    return resultat;
}

std::array<bool, 7> NivåerI(QStringView nivåsträng) {
    std::array<bool, 7> finns{};
    for (QChar c : nivåsträng) {
        const int d = c.unicode() - u'0';
        if (d >= 0 && d <= 6) finns[static_cast<std::size_t>(d)] = true;
    }
    return finns;
}

// Level 0 has no bit, so text on the base line alone gives mask 0.
Byte NivåMask(bool nivå1, bool nivå2, bool nivå3, bool nivå4, bool nivå5, bool nivå6) {
    return static_cast<Byte>((nivå1 ? 1 : 0) | (nivå2 ? 2 : 0) | (nivå3 ? 4 : 0) | (nivå4 ? 8 : 0) |
                             (nivå5 ? 16 : 0) | (nivå6 ? 32 : 0));
}

// Matches whole masks: levels 1 and 3 give 1 + 4 = 5 and so 13, while an unlisted combination such
// as 3 gives 0.
Heltal NivåIndex(Byte mask) {
    switch (mask) {
        case 0: return 11;
        case 1: return 13;
        case 5: return 13;
        case 9: return 14;
        case 13: return 14;
        case 4: return 15;
        case 8: return 12;
        case 2: return 8;
        case 34: return 8;
        case 18: return 7;
        case 50: return 7;
        case 16: return 8;
        case 32: return 4;
        default: return 0;
    }
}

// The first match wins, so the order matters: levels 1 and 3 together give 14, not 13.
Byte RotTaknivå(bool n0, bool n1, bool n2, bool n3, bool n4, bool n5, bool n6) {
    if (n3 && n4) return 15;
    if (n3 || n4) return 14;
    if (n1) return 13;
    if (n2 || n5 || n6) return 8;
    if (n0) return 11;
    return 0;
}

// Here level 0 is tested before level 1, so a text with both gives 5.
Byte RotGolvNivå(bool n0, bool n1, bool n2, bool n3, bool n4, bool n5, bool n6) {
    if (n5 && n6) return 1;
    if (n5 || n6) return 2;
    if (n2) return 3;
    if (n0) return 5;
    if (n1 || n3 || n4) return 8;
    return 0;
}

Byte NivåMask(const std::array<bool, 7>& n) { return NivåMask(n[1], n[2], n[3], n[4], n[5], n[6]); }
Byte RotTaknivå(const std::array<bool, 7>& n) { return RotTaknivå(n[0], n[1], n[2], n[3], n[4], n[5], n[6]); }
Byte RotGolvNivå(const std::array<bool, 7>& n) { return RotGolvNivå(n[0], n[1], n[2], n[3], n[4], n[5], n[6]); }

}  // namespace zok
