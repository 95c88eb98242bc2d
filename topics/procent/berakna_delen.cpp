// Calculating the part: 1 % as a hundredth, 10 % as a tenth, five
// percentages of one amount in the head, one- and two-digit percentages of
// amounts and the turnout at a municipal election.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>

namespace zok {

using procent::kNivåer;
using procent::Rad;

namespace {

// A whole number from låg to hög whose last digit is not 0.
Heltal UtanSlutnolla(double låg, double hög) {
    // The range must contain a number that does not end in 0, or the loop would never finish. A
    // final zero would remove a decimal from the exercises: 3450 divided by 100 is 34,5, while
    // 3475 gives 34,75.
    Heltal d = 0;
    do d = SH(låg, hög);
    while (d % 10 == 0);
    return d;
}

// The municipalities of type 55: the name, the number entitled to vote and
// the turnout in hundredths of a percent.
struct Kommun {
    // The turnout is kept as whole hundredths so that calculations can start from an integer. The
    // number of voters reaches 45035, more than a signed 16-bit integer can hold.
    const char* namn;
    Långt röstberättigade;
    Heltal valdeltagande;   // 8512 is 85,12 %
};
// The size 15 is also the upper limit of the draw in Nr55, so the two must change together. If a
// row were removed without lowering the size, the array would end in a zeroed entry that could
// still be drawn.
constexpr std::array<Kommun, 15> kKommuner{{
    {"Karlshamn", 24606, 8512},
    {"Vansbro", 5465, 8214},
    {"Bräcke", 5391, 8214},
    {"Borgholm", 8840, 8416},
    {"Arjeplog", 2523, 7939},
    {"Hässleholm", 38526, 8371},
    {"Trelleborg", 31899, 8315},
    {"Sollentuna", 45035, 8749},
    {"Trosa", 8609, 8785},
    {"Munkfors", 2989, 8387},
    {"Åsele", 2425, 8334},
    {"Vallbyda", 7586, 8049},
    {"Mariestad", 18803, 8382},
    {"Uddevalla", 39922, 8471},
    {"Finspång", 16373, 8522},
}};

}  // namespace

// A constexpr variable at namespace scope has internal linkage, so the kNr names here can stand
// outside the unnamed namespace without clashing with other source files.
constexpr Uppgiftshuvud kNr47{
    .version = 70,
    .rubrik = "Beräkna 1% av 3400 ",
    .sökmärken = Sök(kNivåer, 2, "BD"),
    .beskrivning = "Beräkna #1 %# av ett tal, som slutar på två nollor. ",
};

// The answer is drawn first and the amount is made from it, which guarantees two final zeros and a
// whole hundredth. With f = 34 the question is 1 % of 3400 and the answer is 34.
void frmProcent::Nr47(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr47)) return;
    const Heltal f = SH(2, 99);
    const QString svar = Txt("#ÓSvar: ", f, "Ò # ", NyRad());
    SkrivUppgift(
        Nr, Txt("Beräkna #1 % av ", Gånger16(100, f), "# ", NyRad()),
        Txt("(En procent betyder en hundradel. Att ´´ta bort´´ två nollor på slutet av talet innebär att "
            "dividera talet med 100. Man får en hundradel av talet.) ",
            NyRad(), svar),
        svar, 0, 11);
}

constexpr Uppgiftshuvud kNr48{
    .version = 70,
    .rubrik = "Beräkna 1% av 3475 ",
    .sökmärken = Sök(kNivåer, 2, "BD"),
    .beskrivning = "Beräkna #1 %# av ett tre eller fyrsiffrigt heltal, som inte slutar på två nollor. ",
};

void frmProcent::Nr48(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr48)) return;
    // One draw chooses between four and three digits, and only the chosen range is then drawn
    // from. Since the last digit is not 0, the answer has two decimals: 3475 gives 34,75 and 347
    // gives 3,47.
    const Heltal f = SH(1, 2) == 1 ? UtanSlutnolla(1111, 9999) : UtanSlutnolla(111, 999);
    const QString svar = Txt("#ÓSvar: ", TalTillSträng(f / 100.0, 5, false), "Ò# ", NyRad());
    SkrivUppgift(
        Nr, Txt("Beräkna 1 % av ", f, " ", NyRad()),
        Txt("(Ett tal divideras med 100, om man flyttar decimalkommat två steg till vänster. Ett tal utan "
            "komma har ett ´´osynligt´´ komma efter sista siffran.) ",
            NyRad(), svar),
        svar, 0, 11);
}

constexpr Uppgiftshuvud kNr49{
    .version = 70,
    .rubrik = "Beräkna 1% av 347,5 ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Beräkna #1 %# av ett tal, som har ett decimalkomma. ",
};

// The digits and the place of the comma are drawn separately. With f = 3475 and k = 1, the
// question shows 347,5 and the answer is 3,475.
void frmProcent::Nr49(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr49)) return;
    const Heltal f = UtanSlutnolla(1111, 9999);
    const Heltal k = SH(1, 3);
    // f divided by 10 k times, and its hundredth, each from the digits at once.
    const double x = f / std::pow(10.0, k);
    // Dividing f once, instead of dividing x by 100, avoids a second rounding. With k = 3 the
    // result has five decimals, as in 0,03475, which is why five are allowed when it is written.
    const double delen = f / std::pow(10.0, k + 2);
    const QString svar = Txt("#ÓSvar: ", TalTillSträng(delen, 5, false), "Ò# ", NyRad());
    SkrivUppgift(
        Nr, Txt("Beräkna 1 % av ", TalTillSträng(x, 4, false), " ", NyRad()),
        Txt("(Ett decimaltal divideras med 100, när man flyttar decimalkommat två steg till vänster.) ",
            NyRad(), svar),
        svar, 0, 11);
}

constexpr Uppgiftshuvud kNr50{
    .version = 99,
    .rubrik = "Beräkna 10% av 700 kr?",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Beräkna 10 % av ett heltalsbelopp, som slutar på minst en nolla ",
    .listform = ListEnkel,
};

// Starts from the answer d and multiplies by 10, so the amount, from 120 to 980, ends in at least
// one zero. With d = 70 the question is 10 % of 700 kr.
void frmProcent::Nr50(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr50)) return;
    const Heltal d = SH(12, 98);
    const Heltal f = Gånger16(10, d);
    const QString svar = Txt("ÓSvar:Ò #10 % av ", f, " kr# är #Ó", d, " krÒ.# ", NyRad());
    SkrivUppgift(
        Nr, Txt("Hur mycket är #10 % av ", f, " kr?# "),
        Txt("(Att ta 10 % av ett tal är detsamma som att ta en tiondel av talet. Om ett tal slutar på en "
            "nolla, så blir det delat med 10 om sista nollan tas bort.)",
            NyRad(), svar),
        svar, 1, 11);
}

constexpr Uppgiftshuvud kNr51{
    .version = 99,
    .rubrik = "Beräkna 10 % av 32,3 m?",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Beräkna 10% av ett tal med minst en decimal.  ",
    .listform = ListEnkel,
};

// Both the length and its tenth are taken from the same three digits. For f = 323, e = 1 gives
// 32,3 m and 3,23 m, while e = 2 gives 3,23 m and 0,323 m. The widths of two and three decimals
// are just enough for the second case.
void frmProcent::Nr51(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr51)) return;
    const Heltal f = UtanSlutnolla(112, 987);
    const Heltal e = SH(1, 2);
    const double a = e == 1 ? f / 10.0 : f / 100.0;
    const double b = e == 1 ? f / 100.0 : f / 1000.0;
    const QString längd = TalTillSträng(a, 2, false);
    const QString svar =
        Txt("ÓSvar:Ò #10 % av ", längd, " m# är #Ó", TalTillSträng(b, 3, false), " m.Ò# ", NyRad());
    SkrivUppgift(
        Nr, Txt("Hur mycket är #10 % av ", längd, " m?# "),
        Txt("(Att ta 10 % av ett tal är detsamma som att ta en tiondel av talet. ",
            "Flyttas talets decimalkomma ett steg åt vänster blir talet dividerat med tio.)", NyRad(), svar),
        svar, 2, 19);
}

constexpr Uppgiftshuvud kNr52{
    .version = 99,
    .rubrik = "Beräkna 1%, 10%, 25%, 50%, 100% av 300 kr?",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Huvudräkna i slumpad ordning 1%, 10%, 25%, 50%, 100% av 2,4, 6 eller 800 kr ",
    .listform = ListEnkel,
};

// The labels and the divisors are parallel arrays, both read with the drawn number d, while the
// letters follow the place k. The letters therefore run from A to E whatever order the percentages
// come in.
void frmProcent::Nr52(Byte& Nr, bool Kort) {
    static constexpr std::array<const char*, 5> kEtiketter{"1 %", "10 %", "25 %", "50 %", "100 %"};
    static constexpr std::array<int, 5> kDelare{100, 10, 4, 2, 1};
    static constexpr std::array<const char*, 5> kBokstäver{"A/ ", "B/ ", "C/ ", "D/ ", "E/ "};
    if (!Huvud(Nr, Kort, kNr52)) return;
    // The amounts 200, 400, 600 and 800 are divisible by all five divisors, so each answer is
    // whole. For 600 kr they are 6, 60, 150, 300 and 600 kr.
    const Heltal B = Gånger16(200, SH(1, 4));
    const QString ordning = SlumpaSiffror(5, false);

    QString Q = Txt("En vara i en affär har värdet ", B, " kr. Beräkna nedanstående procent av detta värde ",
                    NyRad());
    QString R;
    for (int k = 1; k <= 5; ++k) {
        const Byte d = procent::RadNr(ordning, k);
        const QString L = QString::fromUtf8(Rad(kBokstäver, k));
        const QString etikett = QString::fromUtf8(Rad(kEtiketter, d));
        // The division leaves no remainder with these amounts, so CInt only changes the type. An
        // amount such as 250 would be rounded here at 25 %.
        const Heltal svar = CInt(static_cast<double>(B) / Rad(kDelare, d));
        Q += Txt(L, etikett);
        R += Txt(L, etikett, " av ", B, " kr är #Ó", svar, " krÒ# ");
        if (k < 4) Q += QStringLiteral("    ");
        if (k < 5) R += QStringLiteral("    ");
        Q += NyRad();
        R += NyRad();
    }
    const QString lösning = Txt("ÓSvar: Ò", NyRad(), R);
    SkrivUppgift(Nr, Q, lösning, lösning, 2, 18);
}

constexpr Uppgiftshuvud kNr53{
    .version = 70,
    .rubrik = "Beräkna 5% av 700 kr ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Procenttalet är ensiffrigt. Beloppet är ett jämt antal hundra kronor minst #200 kr# högst "
                   "#900 kr.#  ",
};

// The amount is 100 times h, so one percent is h kronor and the answer is p times h. With p = 5
// and h = 7, 5 % of 700 kr is 35 kr. The solution shows that same path, with p written as a word.
void frmProcent::Nr53(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr53)) return;
    const Heltal p = SH(3, 9);
    const Heltal h = SH(2, 9, p);
    const Heltal B = Gånger16(100, h);
    const QString svar = Txt("#ÓSvar: ", Gånger16(p, h), " kr Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", p, " % av ", B, " kr# ", NyRad()),
                 Txt("(En procent av #", B, " kr# är #", h, " kr.# ", "#", VersalFörst(TalTillText(p)),
                     " procent#  är ", TalTillText(p), " gånger så mycket.) ", NyRad(), svar),
                 svar, 2, 11);
}

constexpr Uppgiftshuvud kNr54{
    .version = 60,
    .rubrik = "Beräkna 23% av 450 kr ?  ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Tvåsiffrigt procenttal. Beloppet mellan #110 kr# och #990 kr# (delbara med 10). ",
};

void frmProcent::Nr54(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr54)) return;
    Heltal p = 0;
    // Multiples of ten are rejected so that p keeps two significant digits, and so does its
    // decimal form: 23 gives 0,23, but 20 would shrink to 0,2.
    do p = SlumpaHeltal(11, 99, 0);
    while (p % 10 == 0);
    const Heltal h = SlumpaHeltal(11, 99, 0);
    const Heltal B = Gånger16(10, h);
    // The part B * p / 100 is h * p tenths: whole when h * p ends in 0.
    const Heltal tiondelar = Gånger16(h, p);
    // With p = 23 and h = 45 the product is 1035 tenths, that is 103,5 kr. With h = 50 it is 1150
    // tenths, exactly 115 kr, and the last argument becomes false. Testing the integer is exact,
    // which a test on the divided value might not be.
    const QString A = TalTillSträng(tiondelar / 10.0, 2, tiondelar % 10 != 0);
    // One percent of the amount, needed for the first way of solving: for 450 kr it is 4,5 kr,
    // which is then multiplied by p.
    const QString b = TalTillSträng(B / 100.0, 2, true);
    const QString q = TalTillSträng(p / 100.0, 2, false);
    const QChar LF = fk::Radbrytning;

    const QString svar = Txt("#ÓSvar: ", A, " kr Ò#", LF);
    // The full solution shows two ways to the same A, first through one percent and then with the
    // decimal form q times the whole amount. The short answer holds only the result.
    SkrivUppgift(
        Nr, Txt("Beräkna #", p, " % av ", B, " kronor?# "),
        Txt("(ETT SÄTT: ", NyRad(), "#1 %# av beloppet är #", b, " kr.# ", NyRad(), "#", p,
            " %# av beloppet är #", p, "·", b, " kr = ", A, " kr.)# ", NyRad(), NyRad(), "#(ANNAT SÄTT: #",
            NyRad(), "#", p, " % = ", q, ")# ", NyRad(), "#", q, "·", B, " = ", A, "# ", NyRad(), svar,
            "#(´´Delen = 0,pp · Hela´´ #", NyRad(), "där pp är procenttalet.) ", NyRad()),
        svar, 4, 18);
}

constexpr Uppgiftshuvud kNr55{
    .version = 130326,
    .rubrik = "Hur många deltog i kommunalvalet? ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Givet hur många som var röstberättigade vid kommunalvalet i en kommun och hur många "
                   "procent som röstade. Hur många röstade? ",
};

void frmProcent::Nr55(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr55)) return;
    // The draw from 1 to 15 is a row number counted from 1, as Rad expects, and covers the whole
    // table.
    const Kommun& k = Rad(kKommuner, SH(1, 15));
    const Långt a = k.röstberättigade;
    // The turnout and the part from whole hundredths, so that the part is exact
    // before it is rounded to four significant digits.
    const double t = k.valdeltagande / 100.0;
    // The cast makes the multiplication run in double. The largest product in the table, 45035
    // times 8749, is about 394 million and exact in a double, so only the division by 10000 can
    // round.
    const double N = static_cast<double>(a) * k.valdeltagande / 10000.0;
    // Four significant digits match the precision of the turnout. Finspång gives 16373 · 0,8522,
    // about 13953,07, which becomes 13950. A part below 10000, such as 7563,01 for Trosa, is in
    // effect rounded to a whole person, 7563.
    const Långt M = CLng(AvrundaGällande(N, 4));
    const QString T = TalTillSträng(t, 2, true);
    const QString andel = TalTillSträng(k.valdeltagande / 10000.0, 4, true);

    const QString svar = Txt("ÓSvar:Ò ", "Antalet, som deltog var Ó", M, " personerÒ. ", NyRad());
    // N is shown with two decimals before it is rounded to M, so the reader can follow the last
    // step. The sign is approximate because the product may have more decimals than that.
    QString lösning = Txt(T, " % kan skrivas ", andel, " ", NyRad(), andel, " · ", a, " ", fk::UngefärLika, " ",
                          TalTillSträng(N, 2, true), " ", NyRad(), svar);
    // The remark is added for electorates of five digits. In this table they are the ones whose
    // part also has five digits, where rounding to four changes the whole number; the smallest of
    // them, 16373, still gives more than 10000 voters. A new row just above 9999 could break that
    // match.
    if (a > 9999)
        lösning += Txt("(Avrundat till 4-siffrig noggrannhet eftersom procenttalet bara är med 4-siffrig "
                       "noggrannhet.) ",
                       NyRad());
    SkrivUppgift(Nr,
                 Txt("Vid kommunalvalet år 2010 i ", QString::fromUtf8(k.namn), " var ", a,
                     " personer röstberättigade. ", "Av dessa var det ", T, " procent som deltog i valet. ",
                     "Hur många personer deltog i valet? ", NyRad()),
                 lösning, svar, 2, 11);
}

}  // namespace zok
