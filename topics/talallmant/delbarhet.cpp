// Integers, even and odd numbers, divisibility by 2, 3, 5, 9 and 10, and
// what a prime is.

#include "topics/talallmant/talallmant.h"
#include "topics/talallmant/talallmant_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <string_view>

namespace zok {

using talallmant::kNivåerS23;

namespace {

// The label of row k (1-5): a bold capital and a slash.
QString Etikett(int k) { return Txt("Ó", QChar(u'A' + (k - 1)), "/Ò "); }

// Row k of a permutation read as a number.
int Rad(const QString& ordning, int k) { return TeckenNummer(k, ordning).toInt(); }

// Four numbers from 11 to 199, at least one even and one odd, and one or
// two of them with a minus sign.
struct Paritetsrader {
    // The numbers are kept positive and the sign apart, so parity is tested on the size alone.
    std::array<int, 4> tal{};
    std::array<bool, 4> minus{};
};
// Settles the numbers first and the signs after, in two separate loops, so a rejected set of signs
// doesn't throw away good numbers.
Paritetsrader DraParitetsrader() {
    Paritetsrader r;
    for (;;) {
        int jämna = 0;
        for (int& t : r.tal) {
            t = SH(11, 199);
            if (t % 2 == 0) ++jämna;
        }
        // A row of four even or four odd numbers is drawn afresh as a whole, which leaves one to
        // three even ones.
        if (jämna > 0 && jämna < 4) break;
    }
    for (;;) {
        int antal = 0;
        for (bool& m : r.minus) {
            m = SH(1, 2) == 1;
            if (m) ++antal;
        }
        // No minus at all, or more than two, means a new draw of all four signs.
        if (antal == 1 || antal == 2) break;
    }
    return r;
}

// Types 14 and 16: one design with their own words.
struct Paritetstexter {
    // rubrik heads the question, while regel closes the worked solution only. jämnt and udda end
    // with a blank or a markup sign of their own and are put straight after the number.
    const char* jämnt;
    const char* udda;
    const char* rubrik;
    const char* regel;
};

// Writes the rows once and uses them in both question and answer, so label, sign and number can't
// differ between them.
void SkrivParitet(Byte Nr, const Paritetstexter& t) {
    const Paritetsrader r = DraParitetsrader();
    QString fråga = Txt(t.rubrik, NyRad());
    QString lista;
    for (int k = 1; k <= 4; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const QString rad = Txt(Etikett(k), r.minus[i] ? "-" : "", r.tal[i], " ");
        fråga += Txt(rad, NyRad());
        // A minus sign doesn't change parity, so the unsigned number decides: -38 is even just as
        // 38 is.
        lista += Txt(rad, r.tal[i] % 2 == 0 ? t.jämnt : t.udda, NyRad());
    }
    // The solution adds the answer label and the rule to the list; the short answer is the list
    // alone.
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò  ", NyRad(), lista, t.regel, NyRad()), lista, 0, 11);
}

// "1+0+7+3=11": the digits from the highest, then the digit sum.
QString Siffersumma(int tal) {
    // Needs a number that isn't negative: the digits are taken from its text, and a minus sign
    // would enter the row as if it were a digit. 9981 gives "9+9+8+1=27".
    QString s;
    int summa = 0;
    const QString siffror = Txt(tal);
    for (QChar c : siffror) {
        if (!s.isEmpty()) s += u'+';
        s += c;
        summa += c.digitValue();
    }
    return Txt(s, "=", summa);
}

// Types 17 and 19: products of two primes without the factor 3 and a prime,
// each multiplied by m on a coin; one to three of the four are.
struct Siffersummetexter {
    // m is both the divisor asked about and the factor multiplied in, so it must agree with the
    // words in delbar, ejDelbar, rubrik and regel.
    int m;
    // The upper limit of the largest number before it is multiplied by m.
    int gräns;
    const char* delbar;
    const char* ejDelbar;
    const char* rubrik;
    const char* regel;
};

// Draws four base numbers, multiplies some of them by m, and shows them in drawn order with their
// digit sums. Whether a number is divisible is remembered from the coin and not tested, so the
// base numbers must lack the factor 3 for the answers to be true.
void SkrivSiffersumma(Byte Nr, const Siffersummetexter& t) {
    std::array<int, 4> tal{};
    std::array<bool, 4> märkt{};
    // Redraws both primes until their product falls within låg..hög. The indices must be able to
    // reach that band, or the loop would not end.
    const auto produkt = [](int från, int till, int låg, int hög) {
        for (;;) {
            const int i = SH(från, till);
            const int j = SH(från, till, i);
            const int v = frmTalAllmant::Prim(i) * frmTalAllmant::Prim(j);
            if (v >= låg && v <= hög) return v;
        }
    };
    int antal = 0;
    do {
        antal = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Place 0 becomes a product of at least 1000, places 1 and 2 products within 100..329
            // and place 3 a single prime, so the sizes are mixed before m comes in.
            tal[k] = k == 0   ? produkt(5, 10, 1000, t.gräns)
                     : k < 3 ? produkt(1, 7, 100, 329)
                             : frmTalAllmant::Prim(SH(2, 7));
            // The mark and the multiplication belong together, since the answer text later goes by
            // the mark alone.
            märkt[k] = SH(1, 2) == 1;
            if (märkt[k]) {
                tal[k] *= t.m;
                ++antal;
            }
        }
    } while (antal < 1 || antal > 3);

    // Without this order the large product would always stand first and the single prime last.
    const QString P = SlumpaSiffror(4, false);
    QString fråga = Txt(t.rubrik, NyRad());
    QString lösning = Txt("ÓSvar:Ò  ", t.regel, NyRad());
    for (int k = 1; k <= 4; ++k) {
        // One index fetches both the number and its mark, so the verdict follows the number to its
        // new row.
        const std::size_t i = static_cast<std::size_t>(Rad(P, k) - 1);
        fråga += Txt(Etikett(k), tal[i], NyRad());
        lösning += Txt(Etikett(k), tal[i], NyRad(), Siffersumma(tal[i]), märkt[i] ? t.delbar : t.ejDelbar, NyRad());
    }
    // The digit sums are the reasons asked for, so the full text serves as both solution and short
    // answer.
    SkrivUppgift(Nr, fråga, lösning, lösning, 2, 18);
}

// The description of type 15: a thousand characters with a run of blanks in the middle.
constexpr std::string_view kDelbarhetStart = "Endast en fråga om vad det innebär att ett hel";
constexpr std::string_view kDelbarhetSlut = "tal är delbart med t.ex. talet 7.  ";
// With the 46 characters before and the 35 after, the blanks make 1000. The array is somewhat
// longer, since size() counts bytes and å and ä take two each in UTF-8.
constexpr std::size_t kDelbarhetBlanka = 919;
// The lambda is called on the spot and fills the array at compile time. The array lives at
// namespace level, so the pointer kNr15 takes from it stays valid for the whole run.
constexpr auto kDelbarhetBeskrivning = [] {
    std::array<char, kDelbarhetStart.size() + kDelbarhetBlanka + kDelbarhetSlut.size() + 1> s{};
    std::size_t i = 0;
    for (char c : kDelbarhetStart) s[i++] = c;
    for (std::size_t b = 0; b < kDelbarhetBlanka; ++b) s[i++] = ' ';
    for (char c : kDelbarhetSlut) s[i++] = c;
    // The description is handed on as a plain char pointer, so the text needs its closing zero;
    // the + 1 in the size makes room for it.
    s[i] = '\0';
    return s;
}();

}  // namespace

constexpr Uppgiftshuvud kNr13{
    .version = 130715,
    .rubrik = "Vilka tal kallas de hela talen? ",
    .sökmärken = Sök(kNivåerS23, 2, "BT"),
    .beskrivning = "Terminologifråga på vad som menas med de ´´hela talen´´. ",
};

void frmTalAllmant::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    // The coin turns the question round: either the name is given and the meaning asked for, or
    // the meaning is given and the name asked for.
    if (SH(1, 2) == 1) {
        // D is the short answer as it stands, and the solution adds the label and the number row
        // to it. N does the same work in the other branch.
        const QString D = QString::fromUtf8(
            "Hela talen är namnet på de naturliga talen #0, 1, 2, 3, ...# tillsammans med samma tal med "
            "minustecken #-1,-2,-3, ...# ");
        SkrivUppgift(Nr, Txt("Vad menar man i matematiken med de HELA TALEN? ", NyRad()),
                     Txt("ÓSvar:Ò  ", D, "Tillsammans kan dssa beskrivas  #...-4,-3,-2,-1,0,1,2,3...# ", NyRad()), D,
                     3, 11);
    } else {
        const QString N = QString::fromUtf8("I matematiken kallar man dessa de #ÓHELA TALEN.Ò# ");
        SkrivUppgift(Nr,
                     Txt("#0, 1, 2, 3, ...# kallas i matematiken de naturliga talen. Vad kallar man det man får om "
                         "man tillfogar samma tal med minustecken också? ",
                         "(Det som kan beskrivas  #...-4,-3,-2,-1,0,1,2,3...)# ", NyRad()),
                     Txt("ÓSvar:Ò  ", N, NyRad()), N, 3, 11);
    }
}

constexpr Uppgiftshuvud kNr14{
    .version = 130715,
    .rubrik = "Vilka tal är jämna / udda?",
    .sökmärken = Sök(kNivåerS23, 1, "BT"),
    .beskrivning = "Uppgift att ange om fyra givna heltal är jämna eller udda. Ett eller två är negativa. ",
};

void frmTalAllmant::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    // Only the words differ from Nr16: both go through SkrivParitet, so a change in the draw there
    // reaches both types.
    SkrivParitet(Nr, {"jämnt tal", "udda tal",
                      "Ange för vart och av de följande om det är ett jämnt eller ett udda tal. ",
                      "(Hela tal, som slutar på siffran 0, 2, 4, 6 eller 8 kallas JÄMNA tal. De övriga kallas "
                      "UDDA.) "});
}

constexpr Uppgiftshuvud kNr15{
    .version = 130718,
    .rubrik = "Vad innebär heltals delbarhet? ",
    .sökmärken = Sök(kNivåerS23, 2, "BT"),
    .beskrivning = kDelbarhetBeskrivning.data(),
};

void frmTalAllmant::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    // Nothing is drawn, and 7 is part of the fixed texts. The short answer keeps only the first
    // sentence of the explanation and leaves out the example 35 = 7·5.
    SkrivUppgift(Nr,
                 Txt("Vad innebär det om man säger att ett heltal är delbart till exempel med talet 7? ", NyRad()),
                 Txt("ÓSvar:Ò  ",
                     "Delbarhet med talet 7 innebär att om man dividerar talet med 7 så går divisionen jämnt ut. "
                     "Det blir inga decimaler.",
                     "Talet kan då skrivas som 7 gånger ett heltal. T.ex. talet 35 är delbart med 7. Det kan "
                     "skrivas 7·5. ",
                     NyRad()),
                 Txt("ÓSvar:Ò  Delbarhet med talet 7 innebär att om man dividerar talet med 7 så går divisionen "
                     "jämnt ut. ",
                     NyRad()),
                 3, 11);
}

constexpr Uppgiftshuvud kNr16{
    .version = 130715,
    .rubrik = "Vilka tal är delbara med 2? ",
    .sökmärken = Sök(kNivåerS23, 1, "C"),
    .beskrivning = "Uppgift att ange vilket eller vilka av 4 givna heltal, som är jämnt delbara med 2. ",
};

void frmTalAllmant::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    // Being divisible by 2 is the same as being even, so the parity test in SkrivParitet gives the
    // verdict here as well.
    SkrivParitet(Nr, {"#Ódelbart med 2Ò# ", "#ej delbart med 2# ",
                      "Ange för vart och ett av följande tal om det är jämnt delbart med 2 eller ej. ",
                      "[Hela tal, som slutar på siffran 0, 2, 4, 6 eller 8 (jämna talen) är alltid jämnt delbara "
                      "med två.] "});
}

constexpr Uppgiftshuvud kNr17{
    .version = 130716,
    .rubrik = "Vilka tal är delbara med 3? ",
    .sökmärken = Sök(kNivåerS23, 3, "C"),
    .beskrivning = "Uppgift att ange vilket/vilka av 4 givna heltal, som är jämnt delbara med 3. Svaret skall "
                   "motiveras. ",
};

void frmTalAllmant::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    // 3 · 3329 = 9987, so the largest number keeps four digits even when it is multiplied.
    SkrivSiffersumma(Nr, {3, 3329, " #Ódelbar med 3Ò# ", " #ej delbar med 3# ",
                          "Hur kan man enkelt se vilket eller vilka av följande tal, som är jämnt delbara med talet "
                          "3? ",
                          "Om summan av siffrorna i talet är delbar med 3, så är hela talet delbart med 3. "});
}

constexpr Uppgiftshuvud kNr18{
    .version = 130716,
    .rubrik = "Vilka tal är delbara med 5? ",
    .sökmärken = Sök(kNivåerS23, 2, "C"),
    .beskrivning = "Uppgift att ange vilka av 5 givna heltal, som är jämnt delbara med 5.  ",
};

// Draws five numbers that 5 doesn't divide, then gives three of them a new last digit so that two
// or three of the five become divisible, and shows them all in a fresh order.
void frmTalAllmant::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    // a and b are the digit counts of the fourth and fifth numbers, two or three and three or
    // four, so the mix of lengths varies.
    const int a = SH(2, 3);
    const int b = SH(3, 4);
    // Redraws until 5 doesn't divide the number. The numbers left alone below rely on this, as
    // their mark stays false without a further test.
    const auto utanFem = [](int låg, int hög) {
        int v = 0;
        do v = SH(låg, hög);
        while (v % 5 == 0);
        return v;
    };
    std::array<int, 5> tal{};
    std::array<bool, 5> märkt{};
    tal[0] = utanFem(11, 99);
    tal[1] = utanFem(101, 999);
    tal[2] = utanFem(1001, 9999);
    tal[3] = a == 2 ? utanFem(11, 99) : utanFem(101, 999);
    tal[4] = b == 3 ? utanFem(101, 999) : utanFem(1001, 9990);

    // The chosen numbers get a new last digit; the others keep theirs.
    const QString P = SlumpaSiffror(5, false);
    // Dividing by 10 and multiplying back clears the last digit: 1237 becomes 1230 and, with
    // siffra 5, 1235. The mark has to be set in the same step to stay true.
    const auto sista = [&](int rad, int siffra, bool delbar) {
        const std::size_t i = static_cast<std::size_t>(Rad(P, rad) - 1);
        tal[i] = tal[i] / 10 * 10 + siffra;
        märkt[i] = delbar;
    };
    // One number ending in 5 and one ending in 0 are always present, so both halves of the rule
    // get an example.
    sista(1, 5, true);
    sista(2, 0, true);
    // The third number ends in 0, in 5 or in a digit that is neither. In the last case it gets the
    // mark false, and only two of the five are divisible.
    const int c = SH(1, 3);
    if (c == 1) sista(3, 0, true);
    else if (c == 2) sista(3, 5, true);
    else sista(3, SH(1, 9, 5), false);

    // A second order, apart from P, decides the rows shown, so the places of the changed numbers
    // can't be told from the row.
    const QString Q = SlumpaSiffror(5, false);
    QString fråga = Txt("Ange för vart och ett av följande tal om det är jämnt delbart med 5 eller ej. ", NyRad());
    QString lista;
    for (int k = 1; k <= 5; ++k) {
        const std::size_t i = static_cast<std::size_t>(Rad(Q, k) - 1);
        fråga += Txt("#", Etikett(k), tal[i], "# ", NyRad());
        lista += Txt(Etikett(k), tal[i], märkt[i] ? " #Ó delbart med 5 Ò# " : " #ej delbart med 5# ", NyRad());
    }
    SkrivUppgift(Nr, fråga,
                 Txt("ÓSvar:Ò", NyRad(), lista, "(Heltal, där sista siffran är noll eller fem är alltid delbara med 5.) ",
                     NyRad()),
                 lista, 0, 19);
}

constexpr Uppgiftshuvud kNr19{
    .version = 130716,
    .rubrik = "Vilka tal är delbara med 9? ",
    .sökmärken = Sök(kNivåerS23, 3, "C"),
    .beskrivning = "Uppgift att ange vilket eller vilka av 4 givna heltal, som är jämnt delbara med 9. Svaret "
                   "skall motiveras. ",
};

void frmTalAllmant::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    // 9 · 1109 = 9981 keeps four digits, hence a lower limit than in Nr17. The digit sum 27 then
    // shows that 9 divides it.
    SkrivSiffersumma(Nr, {9, 1109, " #Ódelbar med 9Ò# ", " #ej delbar med 9# ",
                          "Hur kan man enkelt se vilket eller vilka av följande tal, som är jämnt delbara med talet "
                          "9? ",
                          "Om summan av siffrorna i talet är delbar med 9, så är hela talet delbart med 9. "});
}

constexpr Uppgiftshuvud kNr20{
    .version = 130716,
    .rubrik = "Vilka tal är delbara med 10? ",
    .sökmärken = Sök(kNivåerS23, 1, "C"),
    .beskrivning = "Ange hur man ser på ett heltal att det är delbart med 10.  ",
};

void frmTalAllmant::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const QString svar = Txt("ÓSvar:Ò ", "Heltal, där sista siffran är noll är alltid delbara med 10. ", NyRad());
    // Nothing is drawn, and the rule itself is the whole answer, so solution and short answer are
    // the same text.
    SkrivUppgift(Nr, Txt("Hur kan man se på ett heltal att det är jämnt delbart med 10? ", NyRad()), svar, svar, 1,
                 11);
}

constexpr Uppgiftshuvud kNr21{
    .version = 60,
    .rubrik = "Vad menas med primtal? ",
    .sökmärken = Sök(kNivåerS23, 4, "BDT"),
    .beskrivning = "Antingen fråga vad som menas med ett primtal eller vad ett tal kallas, som bara är delbart med "
                   "sig själv och ett. ",
};

void frmTalAllmant::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    // The draw is kept in a variable because question and answer must take the same side; a second
    // draw could pair the meaning with the wrong question.
    const bool betydelse = SH(1, 2) == 1;
    const QString fråga = QString::fromUtf8(
        betydelse ? "Vad menas med att ett tal är ett primtal? "
                  : "Vad kallas i matematiken ett tal, som bara är jämt delbart med sig själv och med talet ett? ");
    const QString svar = QString::fromUtf8(
        betydelse ? "ÓSvar:Ò Ett primtal är Óbara jämt delbart med sig själv och med talet ettÒ. "
                  : "ÓSvar:Ò Ett sådant tal kallas ÓprimtalÒ. ");
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace zok
