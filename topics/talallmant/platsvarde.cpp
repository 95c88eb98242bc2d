// Place value and decimals: the place of a digit, the value of a digit, a
// decimal number as a sum of its places, the number of decimals, and
// decimal fractions to and from tenths, hundredths and thousandths.

#include "topics/talallmant/talallmant.h"
#include "topics/talallmant/talallmant_intern.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using talallmant::kNivåerS23;
using talallmant::LF;

namespace {

// Place names from the ones place up; "siffran" or "siffra" follows directly.
constexpr std::array<const char*, 7> kPlatser{"entals",   "tiotals",         "hundratals", "tusentals",
                                              "tiotusentals", "hundratusentals", "milliontals"};

// The place is counted from the right, 1 for the ones up to 7 for the millions. Callers must stay
// within that range, since the array index is not checked.
QString Plats7(int frånHöger) { return QString::fromUtf8(kPlatser[static_cast<std::size_t>(frånHöger - 1)]); }

// Here the position is counted from the left starting at 1, the opposite direction to Plats7. In a
// seven-digit string the two are related by 8 minus the position.
int Siffra(const QString& s, int plats) { return TeckenNummer(plats, s).toInt(); }

// The denominator 10, 100 or 1000 of n decimals and "0," with the zeros before the last digit.
struct Tiondelar {
    // D is ten to the power n, and the two must change together. X is unfinished until the caller
    // appends the last digit.
    int n = 1;
    Heltal D = 10;
    QString X;
};
Tiondelar DraTiondelar() {
    Tiondelar t;
    t.n = SH(1, 3);
    t.D = t.n == 1 ? 10 : t.n == 2 ? 100 : 1000;
    // Holds n - 1 zeros, so the digit appended later lands on decimal n. With n = 3 the text is
    // "0,00", and the digit 7 makes it "0,007", equal to 7/1000. With n = 1 no zeros are added.
    t.X = QStringLiteral("0,") + QString(t.n - 1, u'0');
    return t;
}

}  // namespace

constexpr Uppgiftshuvud kNr7{
    .version = 60,
    .rubrik = "Entals- Tiotals-...siffra i 2345?",
    .sökmärken = Sök(kNivåerS23, 2, "BD"),
    .beskrivning = "Fråga på entalssiffra, tiotalssiffra,... på ett 7-siffrigt tal. Fråga endast på en av "
                   "siffrorna. ",
};

void frmTalAllmant::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString S = SlumpaSiffror(7, false);
    const int k = SlumpaHeltal(1, 7, 8);
    const QString P = Plats7(k);
    // k counts from the right but TeckenNummer from the left, hence 8 - k. For 4726315 and k = 3
    // the place is "hundratals" and the fifth character, 3, is the hundreds digit.
    const QString svar = Txt("ÓSvar:Ò Siffran Ó", TeckenNummer(8 - k, S), " är ", P, "siffra Òi talet ", S, ". ");
    SkrivUppgift(Nr, Txt("Vilket är ", P, "siffran i talet ", S, "? "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr8{
    .version = 60,
    .rubrik = "Värde på 3:an i 1234567?",
    .sökmärken = Sök(kNivåerS23, 2, "BD"),
    .beskrivning = "Fråga på någon (endast en varje gång) siffras värde i ett sjusiffrigt tal. ",
};

void frmTalAllmant::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // Position from the left, at most 6, so the ones digit is never asked for; there the value
    // would equal the digit itself.
    const int p = SlumpaHeltal(1, 6, 8);
    // The question points out the digit by its figure and not by its place, so it has a single
    // answer only if no digit occurs twice in S.
    const QString S = SlumpaSiffror(7, false);
    const int d = Siffra(S, p);
    Långt V = d;
    // Multiplies by ten once for each digit to the right of position p, that is 7 - p times. In
    // 4756312 with p = 3 the digit 5 is multiplied four times and V becomes 50000, matching the
    // place name from Plats7(5), "tiotusentals".
    for (int i = p; i < 7; ++i) V *= 10;
    const QString svar = Txt("ÓSvar:Ò Siffrans Óvärde är ", V, "Ò. ", LF(), d, ":an är ", Plats7(8 - p),
                             "siffra i talet ", S, ". ");
    SkrivUppgift(Nr, Txt("Vilket värde har siffran ", d, " i talet ", S, "? "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr9{
    .version = 60,
    .rubrik = "Skriv 23,45 som 20+3+4/10+5/100",
    .sökmärken = Sök(kNivåerS23, 4, "B"),
    .beskrivning = "Tiosystemets vidareutveckling med decimaler. ",
    .listform = {Listform::Slag::Enkel, "#Skriv 23,45 som 20 + 3 + ß4÷10¶ + ß5÷100¶# "},
};

void frmTalAllmant::Nr9(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr9)) return;
    const QString S = SlumpaSiffror(9, false);
    // Only the first five digits are used: three for the whole part, which must match S.left(3),
    // and two for the decimals.
    const int c1 = Siffra(S, 1), c2 = Siffra(S, 2), c3 = Siffra(S, 3), c4 = Siffra(S, 4), c5 = Siffra(S, 5);
    const QString helt = S.left(3);
    const QString tal = Txt(helt, ",", c4, c5);
    // Gives the sum in two steps, first as products and then worked out. For 472,65 that is 4·100
    // + 7·10 + 2 + 6·1/10 + 5·1/100, then 400 + 70 + 2 + 6/10 + 5/100.
    const QString svar =
        Txt("ÓSvar:Ò ", tal, " kan uppdelas i ", NyRad(),  //
            "#", c1, "·100 + ##", c2, "·10 + ##", c3, " + ##", c4, "·ß1÷10¶ + ##", c5, "·ß1÷100¶# ", NyRad(),
            "dvs ", NyRad(),  //
            "#", 100 * c1, "  + ", 10 * c2, " + ", c3, " + ", "ß", c4, "÷10¶ + ", "ß", c5, "÷100¶# ", NyRad());
    // The question already splits the whole part as a model, so the decimals are what the pupil
    // has to add.
    SkrivUppgift(Nr,
                 Txt("I vårt talsystem (´´tiosystemet´´) kan talet ", helt, " uppdelas till ", NyRad(), c1,
                     "·100 + ", c2, "·10 + ", c3, NyRad(), "Skriv talet ", tal, " uppdelat. "),
                 Txt(svar, "(Kommat kallas decimalkomma. ", NyRad(), c4, ":an och ", c5, ":an kallas decimaler.) ",
                     NyRad()),
                 svar, 0, 19);
}

constexpr Uppgiftshuvud kNr10{
    .version = 60,
    .rubrik = "Hur många decimaler i talet 34,671? ",
    .sökmärken = Sök(kNivåerS23, 1, "BDT"),
    .beskrivning = "Fråga på vad som menas med decimaler i ett tal. ",
    .listform = ListEnkel,
};

void frmTalAllmant::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const QString S = SlumpaSiffror(9, false);
    const int k = SH(1, 4);
    QString X = TeckenNummer(1, S);
    for (int j = 2; j <= 5; ++j) {
        // A comma before position 6 - k leaves k of the five digits after it: with 47265 and k = 2
        // it goes in before the fourth digit, giving 472,65. As k is 1 to 4, there is at least one
        // digit on either side.
        if (j == 6 - k) X += u',';
        X += TeckenNummer(j, S);
    }
    const QString svar =
        Txt("ÓSvar:Ò ", X, " har Ó", TalTillText(k, true), " decimal", k > 1 ? "er" : "", "Ò. ", NyRad());
    SkrivUppgift(Nr, Txt("Hur många decimaler finns det i talet ", X, "? ", NyRad()),
                 Txt(svar, "(Siffror efter decimalkommat kallas decimaler.) "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr11{
    .version = 60,
    .rubrik = "Skriv 0,7 med bråkstreck ",
    .sökmärken = Sök(kNivåerS23, 3, "BD"),
    .beskrivning = "Ett decimaltal med 1,2 eller 3 decimaler skall omvandlas till bråk med bråkstreck. Endast "
                   "sista siffran är annat än en nolla. ",
    .listform = ListEnkel,
};

void frmTalAllmant::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    Tiondelar t = DraTiondelar();
    int d = 0;
    // Redraws until the digit shares no factor with D, so the fraction in the answer cannot be
    // shortened. As D is a power of ten, that leaves 3, 7 and 9.
    do d = SH(2, 9);
    while (SGF(d, t.D) != 1);
    t.X += Txt(d);
    const QString svar = Txt("ÓSvar:Ò #", t.X, " = Óß", d, "÷", t.D, "¶Ò# ");
    SkrivUppgift(Nr, Txt("Skriv talet ", t.X, " som bråk med bråkstreck. ", NyRad()), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Skriv 7 /1000 med decimalkomma ",
    .sökmärken = Sök(kNivåerS23, 4, "BD"),
    .beskrivning = "Ett bråkstreckstal med nämnare 10, 100 eller 1000 skall omvandlas till tal med "
                   "decimalkomma. Täljaren är ett ental större än ett. ",
    .listform = {Listform::Slag::Enkel, "Skriv ß7÷1000¶ med decimalkomma "},
};

void frmTalAllmant::Nr12(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr12)) return;
    Tiondelar t = DraTiondelar();
    // No check for common factors here, unlike Nr11: the answer is a decimal number, so a fraction
    // such as 4/100, giving 0,04, works as well.
    const int d = SH(2, 9);
    t.X += Txt(d);
    const QString svar = Txt("ÓSvar:Ò  #ß", d, "÷", t.D, "¶ = Ó", t.X, "Ò#");
    SkrivUppgift(Nr,
                 Txt("Skriv talet ", " #ß", d, "÷", t.D, "¶# med hjälp av decimalkomma i stället för bråkstreck. "),
                 svar, svar, 0, 11);
}

}  // namespace zok
