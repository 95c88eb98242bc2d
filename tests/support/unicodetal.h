#pragma once
// The characters a number box meets, taken from Unicode's own data as Qt
// holds it (every code point of every plane, its category, digit value,
// decomposition and case folding), not from a hand list: the digits of the
// other scripts, the spaces, and the spellings of an exponent.

#include "core/rutetal.h"

#include <QChar>
#include <QList>
#include <QString>

#include <vector>

namespace zok::test {

// The character alone (QString::fromUcs4 would drop a U+FEFF as a byte
// order mark).
inline QString Tecknet(char32_t c) {
    if (!QChar::requiresSurrogates(c)) return QString(QChar(static_cast<char16_t>(c)));
    return QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
}

// Calls f for every code point of the 17 planes but the surrogates.
template <class F>
void VarjeKodpunkt(F f) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        if (c < 0xD800 || c > 0xDFFF) f(c);
}

inline bool Ascii(char32_t c) { return c < 0x80; }

// Every decimal digit (category Nd) outside 0-9.
inline std::vector<char32_t> AndraSkriftersSiffror() {
    std::vector<char32_t> s;
    VarjeKodpunkt([&](char32_t c) {
        if (!Ascii(c) && QChar::category(c) == QChar::Number_DecimalDigit) s.push_back(c);
    });
    return s;
}

// Each script's ten digits as one text, zero to nine: a run of Nd digits
// whose values go 0, 1, ..., 9.
inline std::vector<QString> SkrifternasSiffror() {
    std::vector<QString> skrifter;
    VarjeKodpunkt([&](char32_t c) {
        if (Ascii(c) || QChar::category(c) != QChar::Number_DecimalDigit || QChar::digitValue(c) != 0) return;
        QString s;
        for (char32_t d = c; d < c + 10 && QChar::category(d) == QChar::Number_DecimalDigit &&
                             QChar::digitValue(d) == static_cast<int>(d - c);
             ++d)
            s += Tecknet(d);
        skrifter.push_back(s);
    });
    return skrifter;
}

// The characters outside 0-9 with a digit value that are no decimal digit:
// superscripts and subscripts (², ₃), circled and parenthesised digits.
inline std::vector<char32_t> AndraSiffertecken() {
    std::vector<char32_t> s;
    VarjeKodpunkt([&](char32_t c) {
        if (!Ascii(c) && QChar::category(c) != QChar::Number_DecimalDigit && QChar::digitValue(c) >= 0)
            s.push_back(c);
    });
    return s;
}

// Every space of Unicode (the White_Space characters: Zs, Zl, Zp, the tab,
// the line breaks and U+0085), U+0020 among them.
inline std::vector<char32_t> Blanksteg() {
    std::vector<char32_t> s;
    VarjeKodpunkt([&](char32_t c) {
        const QChar::Category k = QChar::category(c);
        if (k == QChar::Separator_Space || k == QChar::Separator_Line || k == QChar::Separator_Paragraph ||
            (c >= 0x09 && c <= 0x0D) || c == 0x85)
            s.push_back(c);
    });
    return s;
}

// The characters the number reader of the boxes takes as the blank between
// a number's groups of three, asked of the reader itself: every code point
// c for which "1", c, "000" reads as 1000.
inline std::vector<char32_t> LäsarensBlanksteg() {
    std::vector<char32_t> s;
    VarjeKodpunkt([&](char32_t c) {
        if (Rutetalstext(QStringLiteral("1") + Tecknet(c) + QStringLiteral("000"), kHeltal) == QStringLiteral("1000"))
            s.push_back(c);
    });
    return s;
}

// The characters that may be read as the letter of an exponent: every code
// point that decomposes or folds to e, E, d or D (ｅ, ℯ, ᴱ, 𝐞, Ⓔ, ...), the
// letters that look like them in other scripts and the symbols for a
// power of ten, which no decomposition gives (Cyrillic е and Е, Greek ε and
// Ε, the small capital ᴇ, ⏨), and whatever decomposes or folds to those.
inline std::vector<char32_t> Exponentbokstäver() {
    const QString grund[] = {QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("d"), QStringLiteral("D"),
                             QStringLiteral("\u0435"), QStringLiteral("\u0415"), QStringLiteral("\u03B5"),
                             QStringLiteral("\u0395"), QStringLiteral("\u1D07"), QStringLiteral("\u23E8")};
    std::vector<char32_t> s;
    VarjeKodpunkt([&](char32_t c) {
        const QString t = Tecknet(c), nfkd = t.normalized(QString::NormalizationForm_KD), vikt = t.toCaseFolded();
        for (const QString& g : grund)
            if (t == g || nfkd == g || vikt == g.toCaseFolded()) {
                s.push_back(c);
                return;
            }
    });
    return s;
}

// The raised digits and minus of a power of ten: every code point with a
// superscript decomposition to 0-9 or to a minus (⁰, ¹, ², ..., ⁻).
inline std::vector<char32_t> Upphöjda() {
    std::vector<char32_t> s;
    VarjeKodpunkt([&](char32_t c) {
        if (Ascii(c) || QChar::decompositionTag(c) != QChar::Super) return;
        const QString nfkd = Tecknet(c).normalized(QString::NormalizationForm_KD);
        if (nfkd.size() == 1 && ((nfkd[0] >= u'0' && nfkd[0] <= u'9') || nfkd[0] == u'-' || nfkd[0] == u'\u2212'))
            s.push_back(c);
    });
    return s;
}

// Every way of writing a number with an exponent, with a decimal and a
// whole mantissa (a box of whole numbers refuses "1,5" for its comma
// already): a letter of Exponentbokstäver between the number and its power
// ("1,5e3", "2ｅ3", "2ᴇ-3"), and a multiplication by a power of ten, with a
// caret or raised digits ("1,5×10^3", "2·10³", "2×10⁻³", "10²").
inline std::vector<QString> Exponentstavningar() {
    std::vector<QString> s;
    const QString mantissor[] = {QStringLiteral("1,5"), QStringLiteral("2")};
    for (char32_t e : Exponentbokstäver()) {
        for (const QString& m : mantissor) s.push_back(m + Tecknet(e) + QStringLiteral("3"));
        s.push_back(QStringLiteral("2") + Tecknet(e) + QStringLiteral("-3"));
    }
    const std::vector<char32_t> upphöjda = Upphöjda();
    for (const char* gånger : {"×", "·", "⋅", "∙", "*", "x", "X"})
        for (const QString& m : mantissor) {
            const QString g = m + QString::fromUtf8(gånger) + QStringLiteral("10");
            s.push_back(g + QStringLiteral("^3"));
            s.push_back(g + QStringLiteral("^-3"));
            for (char32_t u : upphöjda) s.push_back(g + Tecknet(u));
            s.push_back(g + QStringLiteral("\u207B\u00B3"));
        }
    for (char32_t u : upphöjda) s.push_back(QStringLiteral("10") + Tecknet(u));
    return s;
}

}  // namespace zok::test
