// Comparison applications: two people's distances, pay, ages, weights,
// prices, points, jumps, records, speeds and petrol compared in percent.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using procent::AvrundadKvot;
using procent::kNivåer;
using procent::LikaTecken;
using procent::Rad;

namespace {

// The draws of a setting: x0 from låg to hög, y0 from f1 x0 to f2 x0, both
// times skala; the unit of the solution row.
struct Jämförelseslag {
    // Limits for the first person's value, before skala is applied.
    int låg, hög;
    // Both factors are above 1, so the second person always has the larger value. The direction of
    // the questions and the sign of the difference depend on this.
    double f1, f2;
    // Lets pay and prices be drawn as small numbers and still come out as round amounts: 15 with
    // the scale 1000 is 15000 kr/mån.
    int skala;
    const char* enhet;
};
// Row m belongs to setting m, and kSvar and the cases of Fråga follow the same numbering. A new
// setting must be added in all three places, and the range of the draw in Nr69 widened.
constexpr std::array<Jämförelseslag, 20> kSlag{{
    {15, 25, 1.15, 1.6, 1, "km"},      {15, 25, 1.15, 1.6, 1, "km"},
    {12, 17, 1.1, 1.4, 1000, "kr/mån"}, {12, 17, 1.1, 1.4, 1000, "kr/mån"},
    {15, 40, 1.1, 1.7, 1, "år"},       {15, 40, 1.1, 1.7, 1, "år"},
    {37, 58, 1.1, 1.4, 1, "kg"},       {37, 58, 1.1, 1.4, 1, "kg"},
    {25, 35, 1.1, 1.6, 10, "kr"},      {25, 35, 1.1, 1.6, 10, "kr"},
    {15, 35, 1.1, 1.6, 1, "poäng"},    {15, 35, 1.1, 1.6, 1, "poäng"},
    {127, 153, 1.15, 1.3, 1, "cm"},    {300, 400, 1.15, 1.3, 1, "cm"},
    {37, 58, 1.1, 1.4, 1, "skivor"},   {37, 58, 1.1, 1.4, 1, "spel"},
    {60, 70, 1.1, 1.2, 1, "km/h"},     {60, 70, 1.1, 1.2, 1, "km/h"},
    {30, 50, 1.15, 1.25, 1, "liter"},  {30, 50, 1.15, 1.25, 1, "liter"},
}};

// The pieces of the answer sentence around the percentage.
struct Svarsdelar {
    // Follows directly after the first name, so it begins with a space or, in the petrol settings,
    // with the genitive s that belongs to the name.
    const char* verb;
    const char* jämförelse;
    // Follows the second name and closes the sentence; in the petrol settings it too begins with
    // the genitive s.
    const char* slut;
};
// Odd rows say that the second person has more, and even rows that the first has less. Nr69 picks
// subject and object by the same rule, so a row moved to the other parity would make the answer
// false.
constexpr std::array<Svarsdelar, 20> kSvar{{
    {" cyklade #Ó", " %Ò# längre än ", ". "},
    {" cyklade #Ó", " %Ò# kortare än ", ". "},
    {" tjänar #Ó", " %Ò# mer än ", ". "},
    {" tjänar #Ó", " %Ò# mindre än ", ". "},
    {" är #Ó", " %Ò# äldre än ", ". "},
    {" är #Ó", " %Ò# yngre än ", ". "},
    {" väger #Ó", " %Ò# mer än ", ". "},
    {" väger #Ó", " %Ò# mindre än ", ". "},
    {" betalade #Ó", " %Ò# mer än ", " för sina skor. "},
    {" betalade #Ó", " %Ò# mindre än ", " för sina hörlurar. "},
    {" hade #Ó", " %Ò# mer poäng än ", ". "},
    {" hade #Ó", " %Ò#  poäng färre än ", ". "},
    {" hoppade #Ó", " %Ò# högre än ", ". "},
    {" hoppade #Ó", " %Ò# kortare än ", ". "},
    {" har #Ó", " %Ò# fler CD-skivor än ", ". "},
    {" har #Ó", " %Ò# färre TV-spel än ", ". "},
    {" hade #Ó", " %Ò# högre medelhastighet än ", ". "},
    {" hade #Ó", " %Ò# lägre medelhastighet än ", ". "},
    {"s bil drog #Ó", " %Ò# mer bensin än ", "s bil. "},
    {"s bil drog #Ó", " %Ò# mindre bensin än ", "s bil. "},
}};

// Each form can be joined straight to the word prov in the question, which is why the last one
// ends in s.
constexpr std::array<const char*, 7> kÄmnen{"matte",   "kemi",   "fysik",         "geografi",
                                             "biologi", "teknik", "naturkunskaps"};

// The settings where the first person is a woman and the second a man.
bool KvinnaOchMan(int m) { return m == 7 || m == 8 || m == 13 || m == 14 || m == 19 || m == 20; }

// Builds the question for setting m. N1 always goes with the smaller value x and N2 with the
// larger y. Odd settings ask how much more N2 has than N1, even ones how much less N1 has than N2.
QString Fråga(int m, const QString& N1, const QString& N2, long long x, long long y, const QString& s) {
    switch (m) {
    case 1:
        return Txt(N1, " cyklade en dag #", x, " km.# ", N2, " cyklade samma dag #", y,
                   " km.# Hur många procent längre cyklade ", N2, " den dagen jämfört med ", N1, "? ");
    case 2:
        return Txt(N1, " cyklade en dag #", x, " km.# ", N2, " cyklade samma dag #", y,
                   " km.# Hur många procent kortare cyklade ", N1, " den dagen jämfört med ", N2, "? ");
    case 3:
        return Txt(N1, " tjänar #", x, " kr/mån.# ", N2, " tjänar #", y, " kr/mån.# Hur många procent mer tjänar ",
                   N2, " jämfört med ", N1, "? ");
    case 4:
        return Txt(N1, " tjänar #", x, " kr/mån.# ", N2, " tjänar #", y,
                   " kr/mån.# Hur många procent mindre tjänar ", N1, " jämfört med ", N2, "? ");
    case 5:
        return Txt(N1, " är #", x, " år.# ", N2, " är #", y, " år.# Hur många procent äldre är ", N2,
                   " jämfört med ", N1, "? ");
    case 6:
        return Txt(N1, " är #", x, " år.# ", N2, " är #", y, " år.# Hur många procent yngre är ", N1,
                   " jämfört med ", N2, "? ");
    case 7:
        return Txt(N1, " väger #", x, " kg.# ", N2, " väger #", y, " kg.# Hur många procent mer väger ", N2,
                   " jämfört med ", N1, "? ");
    case 8:
        return Txt(N1, " väger #", x, " kg.# ", N2, " väger #", y, " kg.# Hur många procent mindre väger ", N1,
                   " jämfört med ", N2, "? ");
    case 9:
        return Txt(N1, " betalade #", x, " kr# för ett par skor. ", N2, " betalade #", y,
                   " kr# för sina skor. Hur många procent mer betalade ", N2, " för sina skor jämfört med ", N1,
                   "? ");
    case 10:
        return Txt(N1, " betalade #", x, " kr# för ett par hörlurar. ", N2, " betalade #", y,
                   " kr# för sina hörlurar. Hur många procent mindre betalade ", N1,
                   " för sina hörlurar jämfört med ", N2, "? ");
    // Only this setting and the next use the subject s; the others ignore it.
    case 11:
        return Txt(N1, " hade #", x, " poäng# på ett ", s, "prov. ", N2, " hade #", y,
                   " poäng# på samma prov. Hur många procent mer poäng hade ", N2, " jämfört med ", N1, "? ");
    case 12:
        return Txt(N1, " hade #", x, " poäng# på ett ", s, "prov. ", N2, " hade #", y,
                   " poäng# på samma prov. Hur många procent färre (´´mindre´´) poäng hade ", N1,
                   " jämfört med ", N2, "? ");
    // The text places the second person in the men's competition, so N2 must be a man's name here
    // and in the next setting. KvinnaOchMan sees to that.
    case 13:
        return Txt("Vid en tävling hoppade ", N1, " #", x, " cm# i höjdhopp. ", N2, " hoppade i herrtävlingen #",
                   y, " cm.# Hur många procent högre hoppade ", N2, " jämfört med ", N1, "? ");
    case 14:
        return Txt("Vid en tävling hoppade ", N1, " #", x, " cm# i längdhopp. ", N2,
                   " hoppade i herrtävlingen #", y, " cm.# Hur många procent kortare hoppade ", N1,
                   " jämfört med ", N2, "? ");
    case 15:
        return Txt(N1, " har #", x, " CD-skivor.# ", N2, " har #", y,
                   " CD-skivor.# Hur många procent fler CD-skivor har ", N2, " jämfört med ", N1, "? ");
    case 16:
        return Txt(N1, " har #", x, " TV-spel.# ", N2, " har #", y,
                   " TV-spel.# Hur många procent färre (´´mindre´´) TV-spel har ", N1, " jämfört med ", N2, "? ");
    case 17:
        return Txt("På resan hem från jobbet hade ", N1, " medelhastigheten #", x, " km/h.# ", N2,
                   " hade på samma sträcka medelhastigheten #", y, " km/h.# Hur många procent snabbare körde ",
                   N2, " jämfört med ", N1, "? ");
    case 18:
        return Txt("På en resa mellan två städer hade ", N1, " medelhastigheten #", x, " km/h.# ", N2,
                   " hade på samma sträcka medelhastigheten #", y,
                   " km/h.# Hur många procent långsammare körde ", N1, " jämfört med ", N2, "? ");
    case 19:
        return Txt("På en etapp under semestern drog ", N1, "s bil #", x, " liter bensin.# ", N2,
                   "s bil drog på samma sträcka  #", y, " liter bensin.# Hur många procent mer bensin drog ", N2,
                   "s bil jämfört med ", N1, "s bil? ");
    case 20:
        return Txt("Vid en långfärd drog ", N1, "s bil #", x, " liter bensin.# ", N2,
                   "s bil drog på samma sträcka  #", y, " liter bensin.# Hur många procent mindre bensin drog ",
                   N1, "s bil jämfört med ", N2, "s bil? ");
    // Nr69 draws m from 1 to 20, so this is reached only if that range grows without a matching
    // case.
    default: throw IndexFel();
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr69{
    .version = 72,
    .rubrik = "Procent jämfört med ... (Tillämpn.) ",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .miniräknare = true,
    .beskrivning = "Tillämpningsuppgifter där två värden ges. Fråga hur många procent dyrare / snabbare / "
                   "högre / lägre / billigare... den ena är JÄMFÖRT MED den andra. I svaret: ´´... ÄN den "
                   "andra.´´ ",
    .listform = ListEnkel,
};

// Draws a setting, two names and two values, then compares the difference with the value of the
// person named after än. The setting number m steers everything: the names allowed, the ranges,
// the question, the base of the percentage and the answer sentence.
void frmProcent::Nr69(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr69)) return;
    const Heltal m = SH(1, 20);
    const bool kvinnaOchMan = KvinnaOchMan(m);

    Heltal w1 = SH(0, 1);
    // Overrides the draw in the settings that need a woman first; the value 1 selects a woman's
    // name.
    if (kvinnaOchMan) w1 = 1;
    const Heltal j1 = SH(1, 21);
    const QString N1 = Namn(j1, w1 == 1);

    Heltal w2 = SH(0, 1);
    if (kvinnaOchMan) w2 = 0;
    // Draws the second name with a number other than the first person's. It is a function because
    // the draw may have to be repeated, and it reads w2, which must have its final value before
    // the first call.
    const auto draAndra = [&] {
        Heltal j2 = SH(1, 21, j1);
        // The petrol settings discard the first draw and leave out two more numbers besides the
        // first person's.
        if (m == 19 || m == 20) j2 = SH(1, 21, j1, 8, 13);
        return Namn(j2, w2 == 1);
    };
    // A name drawn in place of a left-out one can be the first person's;
    // two people of an exercise never share a name.
    QString N2 = draAndra();
    while (N2 == N1) N2 = draAndra();

    // Empty outside the two test settings, where the question has no place for a subject.
    const QString s = m == 11 || m == 12 ? QString::fromUtf8(Rad(kÄmnen, SH(1, 7))) : QString();

    const Jämförelseslag& slag = Rad(kSlag, m);
    // The scale is applied after both draws, so the factors work on the small numbers. In the pay
    // settings x0 = 15 and y0 = 18 become 15000 and 18000.
    const Heltal x0 = SH(slag.låg, slag.hög);
    const Heltal y0 = SH(slag.f1 * x0, slag.f2 * x0);
    const long long x = static_cast<long long>(slag.skala) * x0;
    const long long y = static_cast<long long>(slag.skala) * y0;
    // Positive, since y0 is drawn from at least 1.1 times x0.
    const long long d = y - x;
    // The base is the value of the person compared with: the smaller x when the question asks for
    // more, the larger y when it asks for less. The same difference therefore gives different
    // answers: 3000 of 15000 is 20 %, but 3000 of 18000 is about 17 %.
    const long long r = m % 2 == 1 ? x : y;
    // The whole percentage, a half rounded up, and the quotient to two
    // decimals from the same rounding, so that the row reads 0,13 = 13 %.
    const long long P = AvrundadKvot(100 * d, r);
    // Tested on the remainder and not on the rounded result, so it tells whether P is the true
    // percentage. It selects the sign in the solution row and the word cirka in the answer. For
    // 300000 divided by 18000 a remainder is left, so the answer reads cirka 17.
    const bool exakt = (100 * d) % r == 0;

    const QString u = QString::fromUtf8(slag.enhet);
    const Svarsdelar& sv = Rad(kSvar, m);
    // The same parity test as for the base r. The two must agree, or the sentence would name one
    // person while the percentage is reckoned from the other.
    const bool frågarOmMer = m % 2 == 1;
    const QString& subjekt = frågarOmMer ? N2 : N1;
    const QString& objekt = frågarOmMer ? N1 : N2;
    // Joined as subject, verb, percentage, comparison, object and ending. The spaces and any
    // genitive s come from the kSvar row, so nothing is added between the parts here.
    const QString mening = Txt(subjekt, QString::fromUtf8(sv.verb), exakt ? "" : "cirka ", P,
                               QString::fromUtf8(sv.jämförelse), objekt, QString::fromUtf8(sv.slut));

    // The row divides d by r and shows P / 100 with two decimals, closing zeros kept, so 20 % is
    // written as 0,20. The finished sentence goes into both the solution and the separate answer.
    SkrivUppgift(Nr, Txt(Fråga(m, N1, N2, x, y, s), NyRad()),
                 Txt(" Differensen är #", d, " ", u, ".# Den skall jämföras i procent av #", r, " ", u, ".# ",
                     NyRad(), "#", d, "/", r, LikaTecken(exakt), TalTillSträng(P / 100.0, 2, true), " = ", P,
                     " %# ", NyRad(), "ÓSvar:Ò ", mening, " ", NyRad(), NyRad()),
                 Txt("ÓSvar:Ò ", mening, " ", NyRad()), 2, 11);
}

}  // namespace zok
