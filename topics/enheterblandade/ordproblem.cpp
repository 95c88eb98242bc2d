// Word problems of the mixed-units topic: stones on a trailer, a swimming
// race decided by a longer lane, gold ore in ppm, light beer in per mille,
// runners meeting and lapping on a track, the light of a near star and the
// density of a metal. Types 8 to 12 are also run by other topics; they read
// nothing but the slot number and the contents-mode flags.

#include "topics/enheterblandade/enheterblandade.h"
#include "topics/enheterblandade/lopare.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cstdlib>

namespace zok {

namespace {

// Builds a header at compile time for one word problem. The calculator flag is set here for each
// header made this way, and fields not named, such as the figure flags, keep their defaults. The
// designated initializers must stay in the order in which Uppgiftshuvud declares its fields, or
// the code won't compile.
constexpr Uppgiftshuvud Ordproblem(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                   const char* typer, const char* beskrivning) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = true,
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kHuvudNr8 = Ordproblem(
    181112, "Tolka utförda oförklarade uträkningar ", "312styYSE", 4, "RK",
    "Data givna. Uträkningar som ej förklarats visas. Uppgift att lista ut hur man räknat, ge förslag på "
    "förklaringar (och förhoppningsvis inse att man själv inte skall göra likadant). ");
constexpr Uppgiftshuvud kHuvudNr9 = Ordproblem(
    181117, "Simhallen: Vem vann verkligen?  ", "312styYSE", 6, "RK",
    "Tidsskillnad mellan två simmare några ´´tusendelar´´. Konstaterad diff mellan banorna fåtal mm. Vem vann "
    "egentligen? Krav på hållbar redovisning ´´för poäng´´.  ");
constexpr Uppgiftshuvud kHuvudNr10 = Ordproblem(
    181117, "Hur många malmlass ger en guldtacka?  ", "312styYSE", 6, "RK",
    "Givet vad en svensk guldtacka är och hur många lass guldmalm som krävs till en guldtacka. Beräkna "
    "guldhalten.  ");
constexpr Uppgiftshuvud kHuvudNr11 = Ordproblem(
    181121, "Lättöl, promille och rattfylla  ", "312styYSE", 5, "RK",
    "Beräkna promillehalten i blodet från en liten burk lättöl. PS Som tur är så är lättöl så utspätt att all "
    "alkohol inte hamnar i blodet på en gång. DS ");
constexpr Uppgiftshuvud kHuvudNr12 = Ordproblem(
    181122, "Var möts löparna ?  ", "312styYSE", 5, "RK",
    "Två löpare springer med olika hastigheter åt varsitt håll runt en 400-meters slinga. Var och efter hur lång "
    "tid möts de? ");
constexpr Uppgiftshuvud kHuvudNr13 = Ordproblem(
    181122, "Var blir John varvad i loppet? ", "312styYSE", 5, "RK",
    "Två olika snabba löpare startar samtidigt och springer 25 varv på en 400-meters bana. Deras sluttider "
    "anges. Jämn fart hela loppet får antas. På vilket varv och var på det varvet blev den långsammare varvad ?");
constexpr Uppgiftshuvud kHuvudNr14 = Ordproblem(
    181216, "När syns stjärnexplosionen ? ", "312styYSE", 9, "RK",
    "Beräkna först ljusets hastighet utifrån tid baserad på jorddiameter. Beräkna sedan tiden för ljuset att nå "
    "jorden från stjärnan. ");
constexpr Uppgiftshuvud kHuvudNr15 = Ordproblem(
    200415, "Bestäm densitet - Fysiklaboration  ", "321styYSE", 4, "PC",
    "Givet densiteten för Bly, Järn, Tenn och Aluminium i (kg/m³). Volymen fås genom avläsning av ytans stigning "
    "i ml vid sänkning av metallföremål i en mätcylinder. Vikten genom vägning. Vilken metall? ");

// x with d decimals, trailing zeros dropped or kept.
QString D(float x, int d) { return TalTillSträng(x, d); }
QString DN(float x, int d) { return TalTillSträng(x, d, true); }
// Draws are made in whole tenths or hundredths and turned into float here, so a draw of 23 becomes
// 2,3 and prints with just the decimals that the texts show.
float F(int v) { return static_cast<float>(v); }

}  // namespace

// The pattern of the types here: Huvud gets the slot and the header first, and when it returns
// false nothing is drawn or written. Otherwise the numbers are drawn, the texts are built from
// them, and SkrivUppgift stores the question, the full solution and the short answer in slot Nr.
// This type passes the same text as both solution and answer, since the explained calculation is
// itself the answer.
void frmEnheterBlandade::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr8)) return;
    const int p = SH(1, 21);
    // The second argument must be true here because the texts below say "hon" about the person;
    // Nr15 pairs the same argument with its pronoun in the same way.
    const QString N = Namn(p, true, true);
    const int f = SH(5, 10, 7, 9);
    const int ρtiondelar = SH(23, 28);
    const int steg = SH(0, 5);
    const float ρ = F(ρtiondelar) / 10.0f;
    // The trailer's limit in tons, from 0,50 to 0,75 in steps of 0,05.
    const float L = F(5 * steg + 50) / 100.0f;
    // The stone's sides are in the proportion 4:2:1, so its volume is 8·f³. With f = 10 it
    // measures 40·20·10 cm and has the volume 8000 cm³, which at 2,4 g/cm³ weighs 19200 g.
    const int l = 4 * f, b = 2 * f;
    const Långt V = Långt{8} * f * f * f;
    const float m = ρ * F(V);
    // The quotient limit (5s + 50)·10 kg over a stone of ρ·V/10000 kg, from
    // the whole numbers: its whole part, and its tenths rounded half up
    // (600/19,2 = 31,25 is written 31,3).
    const long long täljare = (5LL * steg + 50) * 100000, nämnare = static_cast<long long>(ρtiondelar) * V;
    // The integer division cuts the fraction off, as a limit on weight requires: 31,25 gives 31
    // stones. k must come from the exact quotient and not from c, whose rounding can lift the
    // value to the next whole number.
    const Långt k = TillLångt(täljare / nämnare);
    const QString c = SättDecimalkomma(Heltalstext((20 * täljare + nämnare) / (2 * nämnare)), 1, true);

    const QString fråga = Txt(
        N, " skall köpa stenar till sin trädgård. Stenarna är formade som rätblock med ", "#längden ", l,
        " cm,# #bredden ", b, " cm# ", " och #höjden ", f, " cm.# ", NyRad(), "Densiteten för stenarna är cirka #",
        Taltext(ρ), " g/cm³.# ", N, "s släpkärra är märkt maxlast ", D(L, 2), " ton. ", NyRad(),
        "Hur många stenar får hon lägga som mest på sin släpkärra? ", NyRad(), "En elev redovisade detta så här: ",
        NyRad(), "# #", NyRad(), l, "·", b, "·", f, " = ", V, " ", NyRad(), Taltext(ρ), "·", V, " = ", D(m, 0), " ",
        NyRad(), D(L * 1000.0f, 0), "/", D(m / 1000.0f, 4), " Ã ", c, NyRad(), "Ó", k, "Ò ", NyRad(), "# #",
        NyRad(),
        "Svaret är rätt. Lägg till lämpliga förklaringar så det blir lättare att förstå hur eleven tänkt. ",
        NyRad());
    // The stone's mass is a whole number of tenths of a gram: the worked
    // rows show it whole, so the division gives the quotient after it
    // (650/3,974 would give 163,6 where 650/3,9744 gives 163,5).
    const QString lösning =
        Txt("En stens volym i cm³ ", NyRad(), l, "·", b, "·", f, " = ", V, " ", NyRad(), "En stens vikt i gram ",
            NyRad(), Taltext(ρ), "·", V, " = ", D(m, 1), " ", NyRad(), D(m, 1), " g = ", D(m / 1000.0f, 4), " kg ",
            NyRad(), D(L, 3), " ton = ", D(L * 1000.0f, 3), " kg ", NyRad(), "Antal stenar ", NyRad(),
            D(L * 1000.0f, 3), "/", D(m / 1000.0f, 4), " Ã ", c, NyRad(),
            "ÓSvar:Ò Hon får inte lägga fler än Ó", k, "Ò stenar ", NyRad(), "# #", NyRad());
    SkrivUppgift(Nr, fråga, lösning, lösning, 4, 18);
}

// A wins by t thousandths of a second, but B's lane was d mm longer and was swum four times. The
// time B spent on the extra distance is taken off B's time, and the sign of what remains of the
// lead decides the winner.
void frmEnheterBlandade::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr9)) return;
    const int a = SH(1, 21);
    const int b = SH(1, 21, a);
    const QString A = Namn(a, true, true);
    const QString B = Namn(b, true, true);
    const int t = SH(3, 8);
    const float d = F(SH(9, 25)) / 10.0f;
    // The whole thousandths B needs for the extra 4·d mm at 1,2 mm per thousandth. The quotient is
    // a third of d's number of tenths, so it never falls midway between two whole numbers, and the
    // rounding here agrees with the one printed in the solution. For d from 0,9 to 2,5 it gives 3
    // to 8, the same span as t, so either swimmer can turn out fastest.
    const int e = CInt(4.0f * d / 1.2f);
    // Positive when A keeps the lead, zero for a tie, negative when B was faster. With t = 5 and d
    // = 1,8 the extra time is 7,2/1,2 = 6, so r = -1 and B wins by 1 thousandth.
    const int r = t - e;

    const QString fråga = Txt(
        A, " och ", B, " tävlade mot varandra i klubbens 25-metersbassäng.",
        "De simmade #100 meter# d.v.s fram och tillbaka två gånger. ",
        "Båda simmade nästan exakt lika fort på ungefär #80 sekunder# men ", A, " segrade med #", t,
        " tusendelar# av en sekund. ", "När banorna vid ett senare tillfälle mättes visade det sig att ", B,
        "s bana var #", DN(d, 1), " mm# längre än ", A, "s bana. ",
        "Vem var egentligen snabbast? Godtagbar motivering krävs för poäng. ", NyRad());
    const QString arbete =
        Txt("Båda simmar #100 m# på ungefär #80 sekunder.# Det innebär #100000 mm# på 80000 millisekunder. ", NyRad(),
            "Hastighet alltså cirka #1,2 mm# per tusendel(s sekund). ", NyRad(), B, " simmar 4", "·", DN(d, 1),
            " mm längre än ", A, ", d.v.s. cirka ", DN(4.0f * d, 1), " mm. ", "Att simma denna extra sträcka tar ",
            B, " avrundat ", D(4.0f * d / 1.2f, 0), " tusendelar. ", NyRad(), "Extratiden räknas bort från ", B,
            "s tid. ", NyRad());
    QString svar = "ÓSvar: ";
    if (r == 0) {
        svar += " Båda simmarna var på hundradelen lika snabba.Ò ";
    } else {
        // The sign has already picked the name and the wording, so only the size of r is printed,
        // with the singular form for exactly 1.
        svar += Txt(r > 0 ? A : B, r > 0 ? " var fortfarande snabbastÒ med ungefär " : " var i stället snabbastÒ med ungefär ",
                    std::abs(r), std::abs(r) == 1 ? " tusendel. " : " tusendelar. ");
    }
    SkrivUppgift(Nr, fråga, arbete + svar, svar, 4, 18);
}

void frmEnheterBlandade::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr10)) return;
    const int T = SH(33, 40);
    const int Dv = SH(750, 950);
    // The total weight aimed at is divided by one load and rounded to a whole number of loads, and
    // W is then computed back from that number so that the question and the solution agree. With T
    // = 36 and Dv = 800 the quotient 22,2 gives 22 loads and W = 792 tons.
    const int n = CInt(static_cast<double>(Dv) / T);
    const int W = n * T;
    // 12545 g is the bar's weight, 650 cm³ · 19,3 g/cm³, and the same number is written out in the
    // solution text, so the two must change together. A ton is a million grams, so grams per ton
    // is already ppm: 12545/792 = 15,84, answered as 16.
    const float g = 12545.0f / F(W);
    const int Gppm = CInt(g);

    const QString fråga =
        Txt("En svensk guldtacka (99,99% guld) har volymen ungefär #0,65 liter# och har densiteten #19,3 g/cm³.# ",
            "En dumper (stor lastbil) kan frakta ", TalTillText(T, true), " ton guldmalm. ",
            "Beräkna guldhalten i malmen om det krävs ", TalTillText(n, true),
            " dumperlass malm för att guldet i malmen skall räcka till en tacka. ", "Svara i enheten ppm. ");
    const QString arbete =
        Txt("#0,65 liter = 650 cm³.# ", NyRad(), "En tacka väger 650·19,3 gram Ã ", 12545, " gram. ", NyRad(), n,
            " billass väger sammanlagt ", NyRad(), n, "·", T, " = ", W, " ton. ", NyRad(), W,
            " ton malm ger #", 12545, " g# rent guld. ", NyRad(), "Andel guld i malmen är #", 12545, " / ", W,
            " gram per ton.# ", NyRad(), "Ã ", Gppm, " gram per 1000 kg ", NyRad(), "= ", Gppm,
            " gram per 1000000 gram ", NyRad(), "motsvarar ", Gppm, " ppm ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Guldhalten i malmen är Óungefär ", Gppm, " ppmÒ ", NyRad());
    SkrivUppgift(Nr, fråga, arbete + svar, svar, 4, 18);
}

void frmEnheterBlandade::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr11)) return;
    const float P = F(SH(18, 22)) / 10.0f;
    const int q = SH(1, 21);
    // The false second argument goes with the "han" in the question text.
    const QString N = Namn(q, false, true);
    const float B = F(SH(51, 59)) / 10.0f;
    // The pure alcohol in cl. P has one decimal, so the product with 33/100 has at most three, and
    // the five decimals printed in the solution cut nothing off: 2,0 % gives 0,66 cl.
    const float a = P / 100.0f * 33.0f;
    // The blood volume is turned from liters into cl so that both amounts have the same unit. With
    // 5,5 liters the share is 0,66/550 = 0,0012, which the answer multiplies by 1000 to 1,2 per
    // mille.
    const float s = a / (B * 100.0f);

    const QString fråga = Txt(
        " På en liten burk, 33 cl lättöl står det ", DN(P, 1), " volymprocent alkohol. ", "Det innebär att ",
        DN(P, 1), " procent av innehållet är ren alkohol. ", N, " väger ungefär 70 kg och uppskattas ha ", DN(B, 1),
        " liter blod i sig. ", "Hur stor del av ", N, "s blod skulle vara alkohol om all alkohol från burken direkt "
        "kommit in i ", N, "s blod när han druckit ur burken? Svara i enheten promille. ");
    const QString arbete = Txt("Mängd blod i ", N, " ", D(B * 100.0f, 1), " cl ", NyRad(), "Mängd alkohol i blodet ",
                               NyRad(), D(P / 100.0f, 3), " · 33 cl = ", D(a, 5), " cl ", NyRad(),
                               "Andel alkohol i blodet ", NyRad(), D(a, 5), " / ", D(B * 100.0f, 1), " Ã ", D(s, 5),
                               NyRad());
    const QString svar = Txt("ÓSvar:Ò ", N, " skulle haft #Óungefär ", D(s * 1000.0f, 1),
                             " promilleÒ# akolhol i blodet. ", NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt(arbete, svar, "(Gränsen för ´´rattfylla´´ är i Sverige Ó0,2 promille.Ò) ", NyRad()), svar, 4,
                 18);
}

namespace enheterblandade {

namespace {

// The faster runner A and the slower B: two boys' names. Namn may replace
// a name by a fresh draw, which can give A's name again; B is then drawn
// again so that the two runners never share a name.
std::array<QString, 2> TvåLöpare() {
    const int q1 = SH(1, 21);
    const int q2 = SH(1, 21, q1);
    const QString A = Namn(q1, false, true);
    QString B = Namn(q2, false, true);
    while (B == A) B = Namn(SH(1, 21, q1), false, true);
    return {A, B};
}

}  // namespace

// Writes only the question and solutions, so the caller must first have set its own header and
// stopped if Huvud returned false. The runners together cover one lap when they meet, which gives
// x = 400/(vA + vB), and A's distance is then vA·x.
void LöparnaMöts(Byte Nr) {
    const auto [A, B] = TvåLöpare();
    // The two ranges do more than make A the faster. A's lap takes about 58,0 to 59,7 seconds and
    // B's about 61,5 to 63,4, which is why the question can give A's time in seconds alone and B's
    // as 1 minute and the rest. Wider ranges could break that wording.
    const float vA = F(SH(670, 690)) / 100.0f;
    const float vB = F(SH(631, 650)) / 100.0f;
    const float t1 = 400.0f / vA;
    const float t2 = 400.0f / vB;
    // The sum is taken from the speeds rounded to the two decimals shown, so that it equals the
    // sum a student gets from the equation: 6,80 + 6,40 = 13,20, then x = 30,3 seconds and about
    // 206 m for A.
    const float S = static_cast<float>(Avrundat(vA, 2) + Avrundat(vB, 2));
    const float x = 400.0f / S;

    const QString fråga =
        Txt(A, " och ", B, " startar samtidigt från samma ställe och springer med jämn hastighet åt ",
            "var sitt håll på en 400 m lång rundbana. ", A, " håller en hastighet som motsvarar ", D(t1, 1),
            " sekunder på #400 m.#", B, "s hastighet motsvarar 1 minut och ", D(t2 - 60.0f, 1),
            " sekunder på samma sträcka. ", " Hur långt har ", A, " sprungit, då de möts? ", NyRad());
    const QString arbete = Txt(
        B, "s hastighet är ungefär #", 400, " / ", D(t2, 1), " m/s d.v.s. ", DN(vB, 2), " m/s.# ", NyRad(), A,
        "s hastighet är ungefär #", 400, " / ", D(t1, 1), " m/s d.v.s. ", DN(vA, 2), " m/s.# ", NyRad(),
        "Antag att båda sprungit x sekunder när de möts.", "Då har ", A, " sprungit ", DN(vA, 2), "x meter och ", B,
        " ", DN(vB, 2), "x meter. ", NyRad(), "Ekvation ", "#", DN(vA, 2), "x + ", DN(vB, 2), "x = 400 # ", NyRad(),
        D(S, 2), "x = 400 ", NyRad(), "x  Ã ", DN(x, 1), NyRad(), "Efter ", DN(x, 1), " sekunder har ", A,
        " sprungit ", DN(x, 1), "·", DN(vA, 2), " meter ", NyRad());
    const QString svar = Txt("ÓSvar:Ò", A, " har sprungit Óungefär ", D(vA * x, 0), " meterÒ ", NyRad());
    SkrivUppgift(Nr, fråga, arbete + svar, svar, 4, 5);
}

// Like LöparnaMöts, this expects the header to be in place. Both run the same way, so A laps B
// when A has gained 400 m, after 400/(vA - vB) seconds.
void Varvning(Byte Nr) {
    const auto [A, B] = TvåLöpare();
    const int bas = SH(505, 515);
    // The gain in hundredths of a m/s. Together with bas it puts the lapping after about 17,3 to
    // 21,6 of A's laps, thus always before the 25 laps are over. A smaller gain could move it past
    // the finish.
    const int vinst = SH(25, 31);
    const float vB = F(bas) / 100.0f;
    const float vA = F(bas + vinst) / 100.0f;
    // The time for 10000 m as whole minutes and rounded seconds: 5,05 m/s gives 1980,2 s, thus 33
    // and 0. No speed in the ranges above leaves a remainder of 59,5 s or more, so 60 seconds is
    // never written; check this again if the ranges change.
    const auto Tid = [](float v) {
        const float T = 10000.0f / v;
        const int min = static_cast<int>(Fix(T / 60.0f));
        return std::array<int, 2>{min, CInt(T - F(min) * 60.0f)};
    };
    const auto tA = Tid(vA);
    const auto tB = Tid(vB);
    const float x = 400.0f / (vA - vB);
    const float Dm = vA * x;
    // Laps and metres from the exact speeds: A has run 400·(bas + vinst)/vinst m.
    const int k = (bas + vinst) / vinst;
    // The metres into the lap after the k full ones. The remainder is taken in whole numbers and
    // 400.0 then makes the division a decimal one. With bas = 510 and vinst = 28, 538/28 gives 19
    // laps and remainder 6, so r = 86 and the lapping is on lap 20.
    const int r = CInt(400.0 * ((bas + vinst) % vinst) / vinst);

    const QString fråga = Txt(
        A, " och ", B, " startar samtidigt åt samma håll och springer 25 varv på en 400-meters bana. ", A,
        " gick i mål på tiden ", tA[0], " minuter och ", tA[1], " sekunder. ", NyRad(), B, " gick i mål på tiden ",
        tB[0], " minuter och ", tB[1], " sekunder. ", NyRad(), "Under loppet blev ", B, " varvad av ", A, ". ",
        "På vilket varv skedde det och hur långt in på det varvet? ", NyRad(),
        "(Du får anta att de håller ungefär samma hastighet under hela loppet, vilket ju egentligen inte brukar "
        "vara det normala.) ",
        NyRad());
    const QString arbete = Txt(
        A, "s medelhastighet #10000 m på (", tA[0], "·60 + ", tA[1], ") sek.# ", " d.v.s #", DN(vA, 2), " m/s.# ",
        "För ", B, " på samma sätt ", "#", DN(vB, 2), " m/s# ", "Antag att varvningen sker efter x sekunder. ",
        "Då har ", A, " sprungit ", DN(vA, 2), "x m och ", B, " ", DN(vB, 2), "x m. ", NyRad(),
        "Vid varvningen har ", A, " sprungit 400 m längre än ", B, " ", NyRad(), "Ekvation ", NyRad(), "#",
        DN(vA, 2), " x = ", DN(vB, 2), " x + 400 # ", NyRad(), "#", DN(vA - vB, 2), " x = 400 # ", NyRad(), "x  Ã ",
        D(x, 0), NyRad(), "Varvning efter ungefär #", D(x, 0), "#sek. då ", A, " sprungit #", D(x, 0), "·",
        DN(vA, 2), "# m d.v.s. ", "ungefär ", D(Dm, 0), " m. ", NyRad(), "#", D(Dm, 0), " = ", k, "·400 + ", r, "#",
        NyRad());
    // A remainder of 0, as with 540/30 = 18, means that the lapping falls on the starting line, so
    // the answer names the beginning of the next lap instead of 0 m.
    const QString svar =
        r == 0 ? Txt("ÓSvar:Ò Varvning Óungefär vid början av varv ", k + 1, ".Ò ", NyRad())
               : Txt("ÓSvar:Ò Varvning Óungefär #", r, " m# in på varv ", k + 1, ".Ò ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(arbete, NyRad(), svar), svar, 4, 18);
}

}  // namespace enheterblandade

// Only the header is set here; the exercise itself is kept apart so that it can also be run under
// another header.
void frmEnheterBlandade::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr12)) return;
    enheterblandade::LöparnaMöts(Nr);
}

void frmEnheterBlandade::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr13)) return;
    enheterblandade::Varvning(Nr);
}

namespace {

struct Stjärna {
    const char* namn;
    float avstånd;   // AE
    float ljustid;   // minutes
};
// Each light time is the distance multiplied by the 8,31 minutes per AE that the solution in Nr14
// works out, for example 268300 · 8,31 = 2229573. A changed distance needs a new light time. The
// values are whole numbers small enough for a float to hold exactly.
constexpr std::array<Stjärna, 6> kStjärnor{{{"Alfa Centauri", 268300, 2229573},
                                            {"Barnards stjärna", 377100, 3133701},
                                            {"Wolf 359", 492200, 4090182},
                                            {"Lalande", 524300, 4356933},
                                            {"Sirius", 542900, 4511499},
                                            {"Luyten", 552000, 4587120}}};

// A value in power-of-ten form with three decimals, without the enclosing "#".
QString Potens(double v, bool behåll) {
    const QString s = TillGrundPotensForm(v, 3, behåll, false, false, false);
    return s.mid(1, s.size() - 2);
}

}  // namespace

// Only the star varies. The steps up to 8,31 minutes per AE are fixed text, each built on the
// rounded result before it: diameter 1,276·10^7 m, circumference 4,009·10^7 m, and 7,48 laps
// giving 2,999·10^8 m. Changing one of these constants means working through those after it and
// the table of light times.
void frmEnheterBlandade::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr14)) return;
    const Stjärna& s = kStjärnor.at(static_cast<std::size_t>(SH(1, 6) - 1));
    const QString avstånd = Potens(s.avstånd, true);
    const QString ljus = Potens(299900000, false);
    const float M = s.ljustid;
    const float timmar = M / 60.0f;
    const float dygn = M / 60.0f / 24.0f;
    // Years of 365 days. For Alfa Centauri 2229573 minutes become 4,24 years in the working and
    // 4,2 in the answer.
    const float år = M / 60.0f / 24.0f / 365.0f;

    const QString fråga = Txt(
        "Jordens radie är vid ekvatorn ungefär# ", Potens(6379000, false), " m.# ",
        "Ljusets hastighet motsvarar ungefär 7,48 varv runt jorden vid ekvatorn på en sekund. ",
        "En av våra närmaste stjärnor heter ", s.namn, " och ligger ungefär #", avstånd, "AE #bort. ",
        "Sträckan 1 AE (Astronomisk Enhet) är cirka 149,6 miljoner km (jordens medelavstånd till solen). ",
        "Hur lång tid skulle det ta innan vi skulle se en jätteexplosion på ", s.namn, "? ", NyRad());
    const QString arbete = Txt(
        "Närmevärden ÓJordenÒ: ", NyRad(), "Diameter (d = 2·r) ", Potens(12760000, false), "m# ", NyRad(),
        "Omkrets (þ·d) #", Potens(40090000, false), "m# ", NyRad(), "7,48 varv: #", ljus, "m# ", NyRad(),
        "ÓLjusetÒ: ", NyRad(), "Hastighet: #", ljus, " m/s# ", NyRad(), "Tid för ljuset färdas 1 AE: ", NyRad(),
        "#(t = ßs÷v¶)# ", "#  ß1,496·10^11»÷2,999·10^8»¶ # ", NyRad(), "#0,4988·10^3» sek Ã 8,31 min # ", NyRad(),
        "Tid till ", s.namn, ": ", NyRad(), "8,31·", avstånd, " min ", NyRad(), D(M, 0), " min ", NyRad(),
        D(timmar, 0), " tim ", NyRad(), D(dygn, 0), " dygn ", NyRad(), DN(år, 2), " år ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Det tar ungefär ", DN(år, 1), " år. ", NyRad());
    SkrivUppgift(Nr, fråga, Txt(arbete, NyRad(), svar), svar, 4, 18);
}

void frmEnheterBlandade::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvudNr15)) return;
    static constexpr std::array<const char*, 5> kMetall{"aluminium", "bly", "järn", "koppar", "tenn"};
    // Runs parallel to kMetall, in kg/m³; the same index must mean the same metal in both, since
    // the question lists them in pairs and k picks from both.
    static constexpr std::array<float, 5> kDensitet{2700, 11300, 7870, 8960, 7310};
    const int p = SH(1, 21);
    // One draw decides both the name and the pronoun, so that they agree.
    const int g = SH(0, 1);
    const QString N = Namn(p, g == 1, false);
    const QString pronomen = g == 0 ? QStringLiteral("han") : QStringLiteral("hon");
    const int v = SH(120, 140);
    float w = F(SH(55, 80));
    if (SH(1, 2) == 1) w += 0.5f;
    const int k = SH(1, 5);
    const float densitet = kDensitet.at(static_cast<std::size_t>(k - 1));
    // The weight in grams, as kg/m³ divided by 1000 is g/cm³. The metal is thus fixed first and
    // the measurements are derived from it: 60 cm³ of iron gives 60 · 7,87 = 472,2 g.
    const float m = w * densitet / 1000.0f;
    const float ρ = m / w;
    // With one decimal the five densities become 2,7, 11,3, 7,9, 9,0 and 7,3, still all different,
    // so the metal can be told from the result. The solution then gives two significant figures in
    // kg/m³, which matches this value for all but lead, where 11,3 becomes 11000; hence the
    // approximation sign when k is 2.
    const QString Dt = DN(ρ, 1);

    QString fråga = Txt(N, " skall bestämma metallen i en målad metallbit. ", NyRad(), "På internet hittar ",
                        pronomen, " följande uppgifter på några metallers densiteter. ", NyRad());
    for (std::size_t i = 0; i < kMetall.size(); ++i)
        fråga += Txt(VersalFörst(QString::fromUtf8(kMetall.at(i))), " ", Taltext(kDensitet.at(i)), "  kg / m³ ",
                     NyRad());
    // The volume is never stated, only the two readings, whose difference is w: 130,0 and 190,5 ml
    // give 60,5 cm³.
    fråga += Txt(VersalFörst(pronomen), " häller vatten i en mätcylinder och läser av #", DN(F(v), 1), " ml.# ",
                 "Med metallbiten nedsänkt ökar det till #", DN(F(v) + w, 1), " ml.# ",
                 "En våg visar att biten väger #", DN(m, 1), " g.# ", "Vilken metall kommer ", N,
                 " sannolikt gissa på att det är i biten? ", NyRad());
    // g/cm³ to kg/m³ is times 1000000 / 1000.
    const QString arbete =
        Txt("Metallbitens volym är differensen mellan cylinderavläsningarna alltså #", DN(w, 1), " ml# (= cm³).# ",
            NyRad(), "Varje cm³ av metallbiten väger: ", NyRad(), DN(m, 1), " / ", DN(w, 1), " Ã ", Dt, NyRad(),
            "Bitens densitet ", Dt, " g/cm³ =  ", Dt, "·1000000 / 1000 kg/m³ ", k == 2 ? Txt(" Ã ") : Txt(" = ", NyRad()),
            TillGällande(ρ * 1000.0f, 2), " kg/m³ ", NyRad());
    const QString R = Txt(N, " svarar sannolikt att metallen är Ó",
                          VersalFörst(QString::fromUtf8(kMetall.at(static_cast<std::size_t>(k - 1)))), "Ò. ");
    SkrivUppgift(Nr, fråga, Txt(arbete, "ÓSvar:Ò ", R, NyRad()), Txt("ÓSvar:Ò ", R, NyRad()), 4, 18);
}

}  // namespace zok
