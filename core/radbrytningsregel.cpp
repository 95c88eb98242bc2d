#include "core/radbrytningsregel.h"

#include "core/blanktecken.h"
#include "core/formelkod.h"

namespace zok {

namespace {

bool Blank(QChar c) { return ÄrBlanktecken(c); }

// Markup that prints nothing between a number and what follows it.
bool Tyst(QChar c) { return c == fk::FetPå || c == fk::FetAv || c == fk::Enhet; }

// The marks that end what stands before them: the quotation mark ´
// (written twice), the stops, a closing bracket.
bool Slutmärke(QChar c) { return QStringView(u"\u00B4.,;:!?)]}\u201D\u2026").contains(c); }

bool Tecken(QChar c) {
    return c == QLatin1Char('%') || c == QChar(0x2030) || c == fk::Promille || c == QChar(0x00B0);
}

// The units a measure is written with after its number.
constexpr const char16_t* kEnheter[] = {
    u"mm",  u"cm",  u"dm",  u"m",   u"km",  u"mil", u"mg",  u"g",   u"hg",  u"kg",  u"ton",
    u"t",   u"ml",  u"cl",  u"dl",  u"l",   u"liter", u"ha", u"kr", u"öre", u"st",  u"s",
    u"sek", u"min", u"h",   u"tim", u"W",   u"kW",  u"kWh", u"Wh",  u"J",   u"kJ",  u"cal",
    u"kcal", u"N",  u"Pa",  u"kPa", u"hPa", u"Hz",  u"V",   u"A",   u"\u03A9", u"\u20AC", u"$"};

// Whether the text from i on begins with a unit that ends there (what
// follows it, past the markup that prints nothing, is no letter: a blank,
// a stop, an exponent, the end).
bool BörjarMedEnhet(const QString& text, qsizetype i) {
    for (const char16_t* e : kEnheter) {
        const QStringView enhet(e);
        if (QStringView(text).mid(i).startsWith(enhet)) {
            qsizetype slut = i + enhet.size();
            while (slut < text.size() && Tyst(text[slut])) ++slut;
            if (slut >= text.size() || !text[slut].isLetter()) return true;
        }
    }
    return false;
}

}  // namespace

std::span<const char16_t* const> EnheterEfterTal() { return kEnheter; }

bool HållsIhop(const QString& text, qsizetype i) {
    if (i <= 0 || i >= text.size()) return false;
    const bool blankFöre = Blank(text[i - 1]), blankEfter = Blank(text[i]);
    if (!blankFöre && !blankEfter) {
        // A number's digits hold together, with its decimal comma or point.
        const auto Siffra = [&](qsizetype k) { return k >= 0 && k < text.size() && text[k].isDigit(); };
        const auto Tecknet = [&](qsizetype k) { return text[k] == QLatin1Char(',') || text[k] == QLatin1Char('.'); };
        if (Siffra(i - 1) && (Siffra(i) || (Tecknet(i) && Siffra(i + 1)))) return true;
        if (Tecknet(i - 1) && Siffra(i - 2) && Siffra(i)) return true;
        // A closing quote or stop holds to what stands before it, an
        // opening quote to what follows it.
        return Slutmärke(text[i]) || text[i - 1] == QChar(0x00B4);
    }

    // The run of blanks round i, and the printing characters on its sides.
    qsizetype a = i, b = i;
    while (a > 0 && Blank(text[a - 1])) --a;
    while (b < text.size() && Blank(text[b])) ++b;
    for (qsizetype k = a; k < b; ++k)
        if (text[k] == fk::Radbrytning) return false;
    qsizetype vänster = a - 1;
    while (vänster >= 0 && Tyst(text[vänster])) --vänster;
    qsizetype höger = b;
    while (höger < text.size() && Tyst(text[höger])) ++höger;
    if (vänster < 0 || höger >= text.size() || Blank(text[vänster]) || Blank(text[höger])) return false;

    // A word of closing marks alone stays with the word before it.
    qsizetype ordslut = höger;
    while (ordslut < text.size() && !Blank(text[ordslut]) && (Slutmärke(text[ordslut]) || Tyst(text[ordslut])))
        ++ordslut;
    if (ordslut == text.size() || Blank(text[ordslut])) return true;

    if (!text[vänster].isDigit()) return false;
    // The number's next group of three.
    qsizetype siffror = höger;
    while (siffror < text.size() && text[siffror].isDigit()) ++siffror;
    if (siffror - höger == 3) return true;
    // Its sign or its unit.
    return Tecken(text[höger]) || BörjarMedEnhet(text, höger);
}

}  // namespace zok
