/*
 * Generates fourteen exercises on everyday uses of mathematics: body-mass index, blood alcohol,
 * computer memory and character codes, currency and yearly savings. An exercise method first asks
 * Huvud whether to go on, then sets its numbers, builds question, solution and short answer as
 * marked-up text and hands them to SkrivUppgift. Types 1 and 2 also leave a short string at the
 * exercise's place, which their figure methods later parse to put a cross in the diagram; the
 * other types empty it. Where rounding could make the shown steps and the answer disagree,
 * whole-number arithmetic is mostly used.
 */
#include "topics/ovrigaamnen/ovrigaamnen.h"

#include "core/namn.h"
#include "figures/bmidiagram.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace zok {

namespace {

// a / b rounded half up, for a >= 0 and b > 0.
long long KvotHalvUpp(long long a, long long b) { return (2 * a + b) / (2 * b); }

// Both strings live at the place itself, so whatever type 1 or 2 left there stays until it is
// overwritten. Each type without a figure calls this before writing its text, so that no old cross
// remains with the new exercise.
void TömFigurdata(Byte Nr) {
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter.clear();
    p.FigurParameterSvar.clear();
}

}  // namespace

// Ties each type number to its methods; a new type needs an entry here as well as its method and
// header.
frmÖvrigaÄmnen::frmÖvrigaÄmnen() {
    // Only types 1 and 2 have figures: a figure request to another does nothing.
    m_figurBaraMedFigurmetod = true;
    using F = frmÖvrigaÄmnen;
    // For types 1 and 2 the question's figure method stands before the answer's. The order matters
    // most in type 2, where the first leaves the cross out and the second draws it: exchanged, the
    // question would show the answer.
    m_rutter = Ruttabell({
        {1, Metod(this, &F::Nr1), Figur(this, &F::Nr1F), Figur(this, &F::Nr1s)},
        {2, Metod(this, &F::Nr2), Figur(this, &F::Nr2f), Figur(this, &F::Nr2s)},
        {3, Metod(this, &F::Nr3)},
        {4, Metod(this, &F::Nr4)},
        {5, Metod(this, &F::Nr5)},
        {6, Metod(this, &F::Nr6)},
        {7, Metod(this, &F::Nr7)},
        {8, Metod(this, &F::Nr8)},
        {9, Metod(this, &F::Nr9)},
        {10, Metod(this, &F::Nr10)},
        {11, Metod(this, &F::Nr11)},
        {12, Metod(this, &F::Nr12)},
        {13, Metod(this, &F::Nr13)},
        {14, Metod(this, &F::Nr14)},
    });
}

// --- Body-mass index in the height-weight diagram ----------------------------------------

namespace {

// The grid, the five BMI class lines, their labels and, when given, the cross at (h, w).
void RitaBmiDiagram(float BreddIn, std::optional<std::pair<int, int>> kryss) {
    // The width is cut to a whole number before drawing, so 412.7 becomes 412. An empty kryss
    // gives the diagram without a cross.
    BmiDiagram(std::trunc(static_cast<double>(BreddIn)), kryss);
}

// A whole number read from a field of the figure string; nullopt when it is not one.
std::optional<int> Fält(const QString& text) {
    // toInt gives 0 on failure, which looks like a real number, so ok decides. Trimming lets a
    // blank-padded field through, and the conversion is in base ten, so 070 is read as 70.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Type 1's string "165£070": the height in the first three characters, the
// weight in the last three. Type 2's " 155£ 41": four and two.
std::optional<std::pair<int, int>> Kryss(const QString& Parameter, int längdTecken, int viktTecken) {
    // The length check keeps the two fields from overlapping in a short string. The separator
    // itself is not examined; it is only stepped over, because the fields are taken from each end.
    if (Parameter.size() < längdTecken + viktTecken) return std::nullopt;
    const auto h = Fält(Parameter.left(längdTecken));
    const auto w = Fält(Parameter.right(viktTecken));
    // One unreadable field drops the whole cross, and the diagram is then drawn without it rather
    // than with a cross in the wrong position.
    if (!h || !w) return std::nullopt;
    return std::pair{*h, *w};
}

// Shared by types 1 and 2, which both add the formula itself right after it.
const char* const kBmiFormel = "BMI (Body Mass Index) är ett tal som anger sambandet mellan en människas vikt och "
                               "längd. Talet beräknas så här:";

}  // namespace

// The two figure flags belong with the two figure methods given for type 1 in the route table;
// change them together.
constexpr Uppgiftshuvud kNr1{
    .version = 200305,
    .rubrik = "Beräkna BMI från kryss i diagrammet ",
    .sökmärken = Sök("312styYSE", 3, "CT"),
    .miniräknare = true,
    .beskrivning = "Diagrammet över längd-vikt visas. Beräkna BMI från en markering i diagrammet. Formeln för BMI "
                   "finns i uppgiften. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// The pupil reads height and weight from the cross, and the question does not state them. They
// appear as numbers only in the solution and in the figure string.
void frmÖvrigaÄmnen::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // Heights are 155 to 175 cm in steps of 5 and weights 50 to 110 kg in steps of 10.
    const long long L = 155 + 5 * static_cast<long long>(SH(0, 4));
    const long long V = 50 + 10 * static_cast<long long>(SH(0, 6));
    const QString Lt = TalTillSträng(static_cast<double>(L), 0, true);
    // Nr1F reads exactly three characters from the right, so a two-digit weight needs its leading
    // zero. Without it 165£70 would give the field £70, which is no number, and the cross would
    // vanish.
    const QString Vt = TalTillSträng(static_cast<double>(V), 0, true).rightJustified(3, '0');
    const QString LM = TalTillSträng(static_cast<double>(L) / 100, 2, true);
    // BMI = V / (L/100)², from the whole numbers the rows show.
    const long long tiondelar = KvotHalvUpp(V * 100000, L * L);
    // Rounded from V and L directly and not from the tenths, since rounding twice can go wrong.
    // For L = 155 and V = 90 the index is 37.46: the tenths show 37.5, which would round on to 38,
    // while this gives the correct 37.
    const long long hel = KvotHalvUpp(V * 10000, L * L);
    const QString r = NyRad();
    const QString fråga = Txt("# #", r, kBmiFormel, r, "#BMI = ßVikt i kg÷(Längd i meter)²¶# ", r,
                              "Krysset i det här digrammet motsvarar värden för en viss person. Beräkna den "
                              "personens BMI. ",
                              r, r);
    const QString svar = Txt("ÓSvar:Ò  BMI för personen är Óungefär ", hel, ".Ò ", r);
    const QString T = Txt("# #", r, "Från diagrammet framgår att personen är #", L, " cm# lång och  väger #", V,
                          " kg. # ", r, "Formeln ger: ", r, "#BMI = ß", V, "÷", LM, "·", LM, "¶# ", r, "BMI Ã ",
                          TalTillSträng(static_cast<double>(tiondelar) / 10, 1, true), " ", r, svar);
    Uppgiftsplats& p = Plats(Nr);
    // The layout is a contract with Nr1F: three characters, the separator, three characters. The
    // height always has three digits and so needs no padding.
    p.FigurParameter = Txt(Lt, "£", Vt);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò ", T), svar, 4, 18);
}

// The question's figure shows the cross, since that is where the pupil finds the data.
void frmÖvrigaÄmnen::Nr1F(Byte, const QString& Parameter, float BreddIn) {
    RitaBmiDiagram(BreddIn, Kryss(Parameter, 3, 3));
}
// The answer's figure is the same as the question's.
void frmÖvrigaÄmnen::Nr1s(Byte Nr, const QString& Parameter, float BreddIn) { Nr1F(Nr, Parameter, BreddIn); }

constexpr Uppgiftshuvud kNr2{
    .version = 200311,
    .rubrik = "Markera i diag. BMI och längd givna ",
    .sökmärken = Sök("312styYSE", 5, "CP"),
    .beskrivning = "Diagrammet över längd-vikt visas. Formeln för BMI finns i uppgiften. Markera i diagrmmet med "
                   "kryss läget för en underviktig kvinna. Längd och BMI givna. Beräkna först vikten. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// Works backwards from a weight below the lowest class line to a whole-number index, then forwards
// again to the weight the pupil can calculate. Only that last weight is used in the solution and
// for the cross, so the two agree.
void frmÖvrigaÄmnen::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    static constexpr std::array<const char*, 4> sporter{"Skidåkerskan ", "Gymnasten ", "Konståkerskan ",
                                                        "Längdlöperskan "};
    const QString P = Namn(SH(1, 21), true, true);
    const long long L = 155 + 5 * static_cast<long long>(SH(0, 4));
    const QString R = QString::fromUtf8(sporter.at(static_cast<std::size_t>(SH(1, 4) - 1)));
    const long long p = SH(90, 95);
    // Her weight is p percent of the lowest class line at her height,
    // 0,667·L − 58,5; her BMI is that over (L/100)², given as a whole number.
    const long long B = KvotHalvUpp(p * (667 * L - 58500), 10 * L * L);
    // The pupil has only B and L: the weight and the cross come from them.
    const long long x = KvotHalvUpp(B * L * L, 10000);
    const QString LM = Taltext(static_cast<float>(static_cast<double>(L) / 100));
    const QString r = NyRad();
    const QString fråga = Txt("# #", r, kBmiFormel, r, "#BMI = ßVikt i kg÷(Längd i meter)²¶# ", r, R, " ", P,
                              " är #", L, " cm# lång och har med sin träning gått ner i vikt till oroande #BMI = ", B,
                              ".# ", "Markera med ett kryss var i det här diagrammet hennes värden ligger. ", r, r);
    const QString svar = Txt("# #", r, "ÓSvar:Ò Kryssets placering visar att ", P, " är underviktig. ", r);
    const QString lösning = Txt(P, "s vikt kallas x och beräknas med formeln: ", r, B, " = #ßx÷", LM, "·", LM, "¶#",
                                r, "(Multiplicera båda leden med nämnaren.) ", r, B, "·", LM, "·", LM, " = x ", r,
                                "x Ã ", x, " ", r, svar);
    Uppgiftsplats& pl = Plats(Nr);
    // The blank in front makes the height field four characters, and the weight fills the last
    // two. Another width here would need other counts in Nr2s.
    pl.FigurParameter = Txt(" ", L, "£ ", x);
    pl.FigurParameterSvar = pl.FigurParameter;
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

// Draws the bare diagram and ignores the figure string, because the position of the cross is what
// the pupil must find.
void frmÖvrigaÄmnen::Nr2f(Byte, const QString&, float BreddIn) { RitaBmiDiagram(BreddIn, std::nullopt); }
// Reads four characters for the height and two for the weight, the layout written by Nr2.
void frmÖvrigaÄmnen::Nr2s(Byte, const QString& Parameter, float BreddIn) {
    RitaBmiDiagram(BreddIn, Kryss(Parameter, 4, 2));
}

// --- Blood alcohol ---------------------------------------------------------------

constexpr Uppgiftshuvud kNr3{
    .version = 181121,
    .rubrik = "Lättöl, promille och rattfylla  ",
    .sökmärken = Sök("312styYSE", 5, "RK"),
    .miniräknare = true,
    .beskrivning = "Beräkna promillehalten i blodet från en liten burk lättöl. PS Som tur är så är lättöl så "
                   "utspätt att all alkohol inte hamnar i blodet på en gång. DS ",
};

// Follows the alcohol from the can to the blood: strength times 33 cl gives the amount, and that
// divided by the blood volume in the same unit gives the share.
void frmÖvrigaÄmnen::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // Strength and blood volume in tenths; every quotient from these whole numbers.
    const int s10 = SH(18, 22);
    const int n = SH(1, 21, 0);
    const QString P = Namn(n, false, true);
    const int v10 = SH(51, 59);
    const QString S = TalTillSträng(s10 / 10.0, 1, true);
    const QString V = TalTillSträng(v10 / 10.0, 1, true);
    // Tenths of a litre times 10 are centilitres, the unit of the can, so the two amounts can be
    // divided directly: 5.5 litres become 550 cl.
    const QString Vcl = TalTillSträng(v10 * 10.0, 1);
    const QString andel = TalTillSträng(s10 / 1000.0, 3);
    const QString A = TalTillSträng(s10 * 33 / 1000.0, 5);
    // The exact ratio behind the division shown, not a quotient of the rounded texts A and Vcl.
    // With s10 = 20 and v10 = 55, A is 0.66 cl and the share 0.66 / 550 = 0.0012.
    const QString F = TalTillSträng(s10 * 33 / (10000.0 * v10), 5);
    // The same ratio a thousand times larger, in per mille and rounded once to a tenth; the
    // example gives 1.2.
    const QString M = TalTillSträng(s10 * 33 / (10.0 * v10), 1);
    const QString r = NyRad();
    const QString fråga =
        Txt(" På en liten burk, 33 cl lättöl står det ", S, " volymprocent alkohol. ", "Det innebär att ", S,
            " procent av innehållet är ren alkohol. ", P, " väger ungefär 70 kg och uppskattas ha ", V,
            " liter blod i sig. ", "Hur stor del av ", P,
            "s blod skulle vara alkohol om all alkohol från burken direkt kommit in i ", P,
            "s blod när han druckit ur burken? Svara i enheten promille. ");
    const QString steg = Txt("Mängd blod i ", P, " ", Vcl, " cl ", r, "Mängd alkohol i blodet ", r, andel,
                             " · 33 cl = ", A, " cl ", r, "Andel alkohol i blodet ", r, A, " / ", Vcl, " Ã ", F, r);
    const QString svar = Txt("ÓSvar:Ò ", P, " skulle haft #Óungefär ", M, " promilleÒ# akolhol i blodet. ", r);
    const QString lösning = Txt(steg, svar, "(Gränsen för ´´rattfylla´´ är i Sverige Ó0,2 promille.Ò) ", r);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

// --- Bits, bytes and binary numbers ------------------------------------------------

constexpr Uppgiftshuvud kNr4{
    .version = 191204,
    .rubrik = "Upptäck största 8-siffriga binära tal ",
    .sökmärken = Sök("312styYSE", 8, "C"),
    .beskrivning = "Omvandla slumpat tal 250...254 till binär form. Inse storleken på största möjliga binära tal "
                   "med 8 siffror. ",
};

// The number drawn lies just under 255, so its binary form is almost all ones and the solution can
// point to the few that are missing.
void frmÖvrigaÄmnen::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // Entry i names the place values missing from 249 + i on the way to 255. The first stands for
    // 249, which lacks 6 = 4 + 2, and the last for 254, which lacks only 1.
    static constexpr std::array<const char*, 6> saknas{
        "ett fyrtal och ett tvåtal. ", "ett fyrtal och ett ental. ", "bara ett fyrtal. ",
        "ett tvåtal och ett ental. ",  "bara ett tvåtal. ",          "bara ett ental. "};
    // The range must match the six entries of saknas, since N - 249 is the index. For N = 250 the
    // form is 11111010: the 4 and the 1 are missing, as entry 1 says. All these numbers have eight
    // binary digits without padding.
    const int N = SH(249, 254);
    const QString M = QString::fromUtf8(saknas.at(static_cast<std::size_t>(N - 249)));
    const QString B = TalTillBinär(N);
    const QString r = NyRad();
    const QString fråga = Txt("Skriv 10-systemets tal ", N, " i binär form. ", r,
                              "Titta på ditt svar. Vilket är det största tal, som kan skrivas binärt med åtta "
                              "siffror. ",
                              r, r);
    // Used in both the solution and the short answer, so it carries no answer label of its own;
    // each adds its own around it.
    const QString E = Txt("Talet ", N, " blir ", B, " i binär form. ", r,
                          "Största möjliga binära tal med 8 siffror har åtta ettor. ", r, "Här saknas ", M, r);
    const QString lösning =
        Txt(E, "ÓSvar: 255 Ò är det största talet som kan skrivas binärt med åtta siffror. ", r);
    TömFigurdata(Nr);
    // The short answer answers both questions: the binary form and the
    // largest number.
    SkrivUppgift(Nr, fråga, lösning,
                 Txt("ÓSvar:Ò ", E, "Ó255Ò är det största talet som kan skrivas binärt med åtta siffror. ", r), 4, 18);
}

constexpr Uppgiftshuvud kNr5{
    .version = 191202,
    .rubrik = "Datorminnen-Bit-Byte-Kilo-Mega-Giga...",
    .sökmärken = Sök("312styYSE", 4, "BT"),
    .beskrivning = "Datorminnen, bit och byte introduceras. Fråga på förkortningarna KB, MB, TB, ...  ",
};

// F starts at 2 because the words in ord are plurals.
void frmÖvrigaÄmnen::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    static constexpr std::array<const char*, 3> ord{" miljoner ", " miljarder ", " biljoner "};
    // Parallel to ord, so G must pick from both: F = 5 and G = 1 give 5 miljarder byte in the
    // question and 5 GB in the answer.
    static constexpr std::array<const char*, 3> förkortning{" MB. ", " GB. ", " TB. "};
    const int F = SH(2, 8);
    const auto G = static_cast<std::size_t>(SH(1, 3) - 1);
    const QString W = QString::fromUtf8(ord.at(G));
    const QString r = NyRad();
    const QString fråga =
        Txt("Datorminnen innehåller enorma mångder ställen (bitar), som bara kan ha två olika lägen. ",
            "Lägena kan ses som av/på eller till/från eller 1/0 eller .... ",
            "Bitarna förs ihop till mindre grupper som kallas byte (uttalas ´´bajt´´).",
            "Mängden byte anges t.ex. i Kilobyte KB, Megabyte MB, Gigabyte GB, Terabyte TB, Petabyte, "
            "Exabyte...(Tusen gånger fler för varje steg till höger) ",
            r, "Hur anger man med ovanstående förkortningar storleken på ett minne med ", F, W, " byte? ", r, r);
    const QString svar = Txt("ÓSvar:Ò ", F, W, " byte kan skrivas ", F, förkortning.at(G), r);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, svar, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr6{
    .version = 191202,
    .rubrik = "Varför bildar bitarna byte? ",
    .sökmärken = Sök("312styYSE", 8, "BT"),
    .beskrivning = "Fera bitar bildar byte enligt binära tal för att bytarna skall kunnas ges andra betydelser än "
                   "bara av och på.   ",
};

// Nothing is drawn here, so the exercise reads the same each time and the answer is written into
// the text. A change of the four bits would have to be made in the question, the product and the
// number 16.
void frmÖvrigaÄmnen::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString r = NyRad();
    const QString fråga =
        Txt("Vi vet att datorer kan hantera siffror, bokstäver och mycket annat trots att dataminnena inneåller "
            "mängder av bitar som bara kan vara av eller på. ",
            r, "För att förstå principen för hur dataminnen fungerar fordras kunskap om binära tal. ",
            "Sätter man t.ex. fyra bitar efter varandra, kan det bli allt från AvAvAvAv till PåPåPåPå eller binärt "
            "0000 respektive 1111. ",
            "Hur många olika sätt kan bitarna ordnas på? ", r);
    const QString svar = Txt("ÓSvar:Ò Antalet olika sätt är Ó16Ò ", r);
    const QString lösning =
        Txt("Likt i en fyrbarnsfamilj där första barnet kan bli flicka eller pojke och nästa barn också flicka "
            "eller pojke kan här första byten vara etta eller nolla andra etta eller nolla o.s.v. ",
            "Antalet möjligheter blir 2·2·2·2 = 2^4» =16 ", r, svar);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr7{
    .version = 191202,
    .rubrik = "Lämpligt antal bitar per byte ? ",
    .sökmärken = Sök("312styYSE", 8, "BT"),
    .miniräknare = true,
    .beskrivning = "Fyra bitar per byte ger för få möjligheter vid t.ex. lagring. Vanligt val är 8 bitar per "
                   "byte. Hur många blir alternativen?   ",
};

// Also a fixed text. It builds on the 16 possibilities that Nr6 arrives at and doubles once per
// bit up to 2^8 = 256.
void frmÖvrigaÄmnen::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString r = NyRad();
    const QString fråga =
        Txt("Med fyra bitar per byte i ett dataminne kan man bara lagra information av 16 olika slag. ",
            "Behovet är mycket större.  För ord- och textbehandling började man med åtta bitar per byte. ", r,
            "Hur många olika bytar fick man tillgång till då ? ", r, r);
    const QString lösning =
        Txt("I en byte kan första biten ha två lägen. Vart och ett av dem kan följas av en bit med två lägen som "
            "vart och ett kan följas av två lägen o.s.v. ",
            "Det ger en fördubbling för varje ny bit d.v.s. 2^8» olika möjliga bytar. ", r, "ÓSvar:Ò",
            "Man fick tillgång till 256 olika bytar. ", r);
    TömFigurdata(Nr);
    // The short answer is written out separately from the one inside the solution, so a change to
    // one must be made in the other.
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò Man fick tillgång till 256 olika bytar. ", r), 4, 18);
}

// --- The ASCII code ------------------------------------------------------------------

namespace {

// The table extract that types 8 to 11 all show. Its ranges must cover each character DraOrd and
// DraTecken can give, otherwise the pupil could not look it up.
QString Tabellrader() {
    const QString r = NyRad();
    return Txt("65 - 90 motsvara bokstäverna A - Z ", r, "Bokstäverna a-z har numren 97-122 ", r,
               "Siffrorna 0-9 har numren 48-57 ", r, "Mellanslag (blank) har nummer 32 ", r);
}

// koder holds the same text as numbers: hej becomes 104 101 106. Type 8 asks for koder given ord,
// and type 9 the other way round.
struct Ord {
    QString ord, koder;
};

// One of the sixteen three-letter words and its codes separated by blanks.
Ord DraOrd() {
    // The words hold only letters A to Z in either case and digits, so the table rows are enough
    // to solve them. Keep to those when adding a word, and change the 16 in the draw along with
    // the array size.
    static constexpr std::array<const char*, 16> ordlista{"bad", "Ack", "ABC", "ebb", "Yxa", "dra",
                                                           "CAB", "MVG", "BMI", "SvT", "TV2", "DIF",
                                                           "hej", "Bra", "kul", "P18"};
    Ord o;
    o.ord = QString::fromLatin1(ordlista.at(static_cast<std::size_t>(SH(1, 16) - 1)));
    QStringList koder;
    // For these characters the Unicode value equals the ASCII code, so TV2 gives 84, 86 and 50. A
    // letter outside ASCII would get a number the shown table lacks.
    for (QChar c : o.ord) koder << QString::number(c.unicode());
    o.koder = koder.join(' ');
    return o;
}

// One character in the three forms types 10 and 11 move between: number, sign and byte.
struct Tecken {
    int kod = 0;
    QString tecken, byte;   // the character and its eight base-two digits
};

// The class is drawn first and the code afterwards within its range, so digits form a class of
// their own beside the two alphabets instead of being ten codes among 62.
Tecken DraTecken() {
    const int klass = SH(1, 3);
    Tecken t;
    // The limits are those of the rows in Tabellrader, so the two must be changed together.
    t.kod = klass == 1 ? SH(65, 90) : klass == 2 ? SH(97, 122) : SH(48, 57);
    t.tecken = QString(QChar(t.kod));
    // All the codes are below 128 and so have at most seven binary digits; padding makes the byte
    // complete. 65 is 1000001 and becomes 01000001, and 48 becomes 00110000.
    t.byte = TalTillBinär(t.kod).rightJustified(8, '0');
    return t;
}

}  // namespace

constexpr Uppgiftshuvud kNr8{
    .version = 191210,
    .rubrik = "Ge bytarna betydelse med ASC-kod ",
    .sökmärken = Sök("312styYSE", 8, "BT"),
    .beskrivning = "ASC-kod introduceras för alfabetena A-Z, a-z, siffrorna 0-9 och mellanslag. Slumpad text med "
                   "tre tecken visas. Uppgift att ange deras nummer i ASC-tabellen.  ",
};

// From text to numbers. The pupil only looks up three codes, so the solution and the short answer
// are the same text.
void frmÖvrigaÄmnen::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const Ord o = DraOrd();
    const QString r = NyRad();
    const QString fråga =
        Txt("Med ett minne i en dator där varje byte består av åtta bitar, har man möjlighet att ge bytarna 256 "
            "olika betydelser ",
            "Vid ord- och textbehandling används t.ex. en så kallad ASC-kod. Där låter man bytar med binära talen "
            "för: ",
            r, Tabellrader(), "Vilka kodnummer från ASC-tabellen används vid den korta texten ´´ ", o.ord, "´´ ? ",
            r, r);
    const QString svar = Txt("ÓSvar:Ò Texten ", o.ord, " motsvaras av numren#Ó ", o.koder, "Ò# i ASC-tabellen. ", r);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, svar, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr9{
    .version = 191210,
    .rubrik = "Tolka givna ASC-nummer till tre tecken ",
    .sökmärken = Sök("312styYSE", 8, "BT"),
    .beskrivning = "Tillämpliga delar av ASC-tabellen visas. Vilka tre tecken motsvarar tre givna ASC-nummer. ",
};

// The inverse of Nr8, from numbers to text, built on the same kind of draw.
void frmÖvrigaÄmnen::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const Ord o = DraOrd();
    const QString r = NyRad();
    const QString fråga = Txt(" I ASC-koden för dataminnen gäller numren: ", r, Tabellrader(),
                              "Vilken text motsvarar ASC-tabellens nummer #", o.koder, " ?# ", r, r);
    const QString svar = Txt("ÓSvar:Ò Texten Ó", o.ord, "Ò motsvarar numren# ", o.koder, "# i ASC-tabellen. ", r);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, svar, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr10{
    .version = 191210,
    .rubrik = "Binärt tal givet. Vilket tacken enl ASC ?  ",
    .sökmärken = Sök("312styYSE", 8, "BT"),
    .beskrivning = "Tillämpliga delar av ASC-tabellen visas. Binära talet för en slumpad byte ges. Vilket tecken "
                   "motsvarar den byten ?",
};

// The solution goes by way of the decimal number, since the table lists codes in base ten:
// 01001000 is 72, which lies in the row for A to Z and gives H. The short answer leaves that step
// out.
void frmÖvrigaÄmnen::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const Tecken t = DraTecken();
    const QString r = NyRad();
    const QString fråga = Txt(" I ASC-koden för dataminnen gäller numren: ", r, Tabellrader(),
                              "Vilket tecken motsvarar byten med binära talet ", t.byte, " ?# ", r, r);
    const QString svar =
        Txt("ÓSvar:Ò Byten med binära talet ", t.byte, " motsvarar #tecknet Ó", t.tecken, "Ò.# ", r);
    const QString lösning = Txt("Binära talet ", t.byte, " motsvarar nummer ", t.kod, " i ASC-tabellen. ", r, svar);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr11{
    .version = 191210,
    .rubrik = "Slumpat tecken givet. Binära talet i byten ?   ",
    .sökmärken = Sök("312styYSE", 8, "BT"),
    .beskrivning = "Tillämpliga delar av ASC-tabellen visas. Ett tecken slumpas. Vilket binära tal finns i byten, "
                   "som motsvarar det tecknet ? ",
};

// Nr10 backwards: first from the character to its number in the table, then from the number to
// eight binary digits.
void frmÖvrigaÄmnen::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const Tecken t = DraTecken();
    const QString r = NyRad();
    const QString fråga = Txt(" I ASC-koden för dataminnen gäller numren: ", r, Tabellrader(),
                              "Vilket binära tal finns i byten, som ger tecknet ´´", t.tecken, "´´ ? ", r, r);
    const QString svar =
        Txt("ÓSvar:Ò Byten som ger tecknet ", t.tecken, " innehåller binära talet #Ó", t.byte, "Ò.# ", r);
    const QString lösning = Txt("Tecknet ", t.tecken, " motsvarar nummer ", t.kod, " i ASC-tabellen. ", r, svar);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

// --- Currency conversion ---------------------------------------------------------------

constexpr Uppgiftshuvud kNr12{
    .version = 190724,
    .rubrik = "Beräkningar mellan  Thai baht och SEK ",
    .sökmärken = Sök("3S2ystTYE", 5, "PRK"),
    .miniräknare = true,
    .beskrivning = "Givet priset i SEK för ett belopp THB (Thailändska pengar). Beräkna motsvarande kostnad i SEK "
                   "för en måltid betalad med THB. ",
};

// The rate drawn only serves to fix a believable sum K and is not shown. From there on the
// exercise rests on K, B and M, the numbers the pupil sees.
void frmÖvrigaÄmnen::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const bool flicka = SH(1, 2) == 2;
    const QString namn = Namn(SH(1, 21), flicka);
    const QString hon = flicka ? QStringLiteral("hon") : QStringLiteral("han");
    // The rate in thousandths of a baht per krona.
    int avvikelse = SH(1, 7);
    // The deviation is 1 to 7 and gets its sign here, so the rate lies between 3.055 and 3.069
    // baht per krona but is never exactly 3.062.
    if (SH(1, 2) == 1) avvikelse = -avvikelse;
    const long long kurs = 3062 + avvikelse;
    // SH's third argument is a value to leave out, so B is 7000 to 13000 but not 10000, where
    // finding the price of one baht would be a mere shift of the decimal point.
    const long long B = static_cast<long long>(SH(7, 13, 10)) * 1000;
    const long long M = static_cast<long long>(SH(15, 25)) * 5;
    // The whole kronor paid, as the question shows them, and the meal's
    // price from a baht's price K / B itself. That price is shown to four
    // decimals, or as many more as the product with M needs to round to the
    // answer.
    const long long K = KvotHalvUpp(B * 1000, kurs);
    // Taken from K and B in one rounding, not by way of a rounded price per baht. With M = 100 the
    // example gives 293600 / 9000, about 32.6, so S = 33.
    const long long S = KvotHalvUpp(M * K, B);
    // skala is ten to the power of the decimals shown. The loop below adds a decimal for as long
    // as the shown price times M rounds to something other than S, and stops at eight decimals at
    // the latest. In the example 0.3262 is enough, since 100 · 0.3262 rounds to 33.
    long long skala = 10000;
    while (skala < 100000000 && KvotHalvUpp(M * KvotHalvUpp(K * skala, B), skala) != S) skala *= 10;
    int decimaler = 0;
    // Counts the zeros of skala by dividing by ten until 1 is left: 10000 takes four turns and
    // gives four decimals.
    for (long long s = skala; s > 1; s /= 10) ++decimaler;
    const QString pText = TalTillSträng(static_cast<double>(KvotHalvUpp(K * skala, B)) / static_cast<double>(skala),
                                        decimaler, true);
    const QString r = NyRad();
    const QString fråga =
        Txt(namn, " skall åka till Thailand. ", "På flygplatsen köper ", hon,
            " baht (Thailands valuta som förkortas THB). ", VersalFörst(hon), " köper #", B, " THB# och betalar #", K,
            " SEK# (svenska kronor) för dem. ", r, "En kväll i Thailand betalade ", hon, " #", M,
            "# baht för maten på en liten restaurang. ",
            "Hur mycket motsvarade det i svenska pengar beräknat på vad ", hon, " betalat för sina baht? ", r);
    const QString lösning =
        Txt(namn, " betalade #", K, " SEK# för #", B, " baht.# ", r, "Varje baht kostade alltså ", r, "#ß", K, "÷",
            B, "¶  SEK Ã ", pText, " SEK#.", r, M, " · ", pText, " Ã ", S, r, "ÓSvar:Ò Priset motsvarar #Óungefär ", S,
            " SEKÒ# ", r);
    const QString svar = Txt("Priset motsvarar #Óungefär ", S, " SEKÒ# ", r);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr13{
    .version = 190725,
    .rubrik = "Beräkningar mellan Euro och SEK ",
    .sökmärken = Sök("3S2ystTYE", 4, "PRK"),
    .miniräknare = true,
    .beskrivning = "En hotellräkning har pris angivet i SEK. En turist vill betala med euro. Hur mycket i euro om "
                   "växelkuren är given? ",
};

// Works in whole hundredths and ten-thousandths of a euro, so the product in the solution is exact
// and only the final answer is rounded.
void frmÖvrigaÄmnen::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const long long hundratal = SH(13, 18);
    // Adding 3 to 95 keeps the bill off the even hundreds, where the euro sum would follow
    // directly from the rate for 100 SEK.
    const long long H = hundratal * 100 + SH(3, 95);
    // Gives 886 to 891, that is 8.86 to 8.91 euro. Leaving out 5 avoids 890, which would make the
    // second decimal a zero.
    const long long e = SH(1, 6, 5) + 885;   // euro for 100 SEK, in hundredths
    // With H = 1504 and e = 888 this is 1335552, which the solution shows as 133.5552 and the
    // answer rounds to 134 euro.
    const long long E = H * e;              // euro to pay, in ten-thousandths
    const QString eText = TalTillSträng(static_cast<double>(e) / 100, 2, true);
    const QString qText = TalTillSträng(static_cast<double>(e) / 10000, 4, true);
    const QString r = NyRad();
    const QString fråga = Txt("En turist i Sverige skall betala en hotellräkning på #", H, " SEK# (Svenska kronor). ",
                              "Hon vill betala med valutan euro. ",
                              "Hur mycket bör hon betala om #100 SEK# ungefär motsvarar #", eText, " euro?", r);
    const QString svar = Txt("Hon bör betala #Ócirka ", KvotHalvUpp(E, 10000), " euro.Ò# ", r);
    const QString lösning = Txt("100 SEK motsvarar #", eText, " euro.# ", "Varje svensk krona motsvarar då #", qText,
                                " euro.# ", r, H, " · ", qText, " =  ",
                                TalTillSträng(static_cast<double>(E) / 10000, 4), " ", r, "ÓSvar:Ò ", svar);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

// --- Repeated yearly deposits ------------------------------------------------------------

constexpr Uppgiftshuvud kNr14{
    .version = 60,
    .rubrik = "Upprepade insättningar - Ett års mellanrum  ",
    .sökmärken = Sök("E23yStsYTN", 7, "PC"),
    .miniräknare = true,
    .beskrivning = "Beräkna sammanlagda beloppet om det görs upprepade insättningar av samma belopp med ett års "
                   "mellanrum. ",
};

// The sum is taken directly after the n-th deposit, so the newest deposit has earned nothing and
// the first has grown n - 1 times. The solution's terms and the formula for S both depend on that.
void frmÖvrigaÄmnen::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    static constexpr std::array<const char*, 10> adjektiv{"Givmilda ", "Generösa ",    "Bussiga ", "Snälla ",
                                                          "Omtänksamma ", "Gaggiga ", "Rika ",    "Mysiga ",
                                                          "Gamla ",    "Förvirrade "};
    // The order carries meaning: the first five are men and the last five women, and j below is
    // drawn from the matching half. A relative added in the wrong half would get a name of the
    // other sex.
    static constexpr std::array<const char*, 10> släkting{"farfar ", "farbror ", "morfar ", "morbror ", "gudfar ",
                                                          "mormor ", "tant ",    "moster ", "farmor ",  "faster "};
    const QString adj = QString::fromUtf8(adjektiv.at(static_cast<std::size_t>(SH(1, 10) - 1)));
    const bool kvinna = SH(1, 2) == 1;
    const int j = kvinna ? SH(6, 10) : SH(1, 5);
    const QString vem = QString::fromUtf8(släkting.at(static_cast<std::size_t>(j - 1)));
    // j serves both as the position in the list and as the number of the name, so a given relative
    // always asks for the same name. The child's name has its own draw.
    const QString vemNamn = Namn(j, kvinna);
    const int a = SH(10, 50) * 100;
    const int m = SH(1, 21);
    const bool flicka = SH(1, 2) == 1;
    const QString barn = Namn(m, flicka);
    const int p10 = SH(41, 158);            // the rate in tenths of a percent
    const double p = p10 / 10.0;
    // The growth factor: p10 = 41 means 4.1 percent and gives 1.041. It has at most three
    // decimals, so kText shows it in full.
    const double k = 1 + p10 / 1000.0;
    const int g = SH(18, 21);
    // The deposits number fewer than the age at which the account opens. The lower limit of 5 also
    // keeps the exponents n - 1 and n - 2 in the solution at 3 or more.
    const int n = SH(5, g - 1);
    // The geometric sum a·(k^n - 1)/(k - 1), with k - 1 written as p/100, which explains the
    // factor 100 above and p below. p is at least 4.1, so the divisor is not zero. With a = 1000,
    // p = 5 and n = 5, k^n is 1.27628 and S about 5525.63.
    const double S = (std::pow(k, n) - 1) * a * 100 / p;
    const QString kText = TalTillSträng(k, 3);
    const QString ordning = Ordningstal(n);
    const QString r = NyRad();
    const QString fråga =
        Txt(adj, vem, vemNamn, " sätter  varje år, den första januari, in ", "#", a, "#kr åt ", barn,
            ", på ett konto, som inte får röras före ", g, "-årsdagen. ",
            "Hur stort belopp finns på kontot direkt efter den ", ordning,
            " insättningen? Räntesatsen är hela tiden #", TalTillSträng(p, 1, true), "%.#");
    const QString svar = Txt("ÓSvar:Ò Beloppet är #Ó", TalTillSträng(S, 2, true), " krÒ.# ", r);
    // Lists only the first two terms before going on to the formula. With the same numbers they
    // are 1000·1.05^4 and 1000·1.05^3, and the fifth deposit would be the plain 1000.
    const QString lösning =
        Txt("(Första insättningen har vid ", ordning, " insättningen växt till ", "#", a, "·", kText, "^", n - 1,
            "» kr.# ", r, "Andra till #", a, "·", kText, "^", n - 2, "» kr# ", r, "osv... ", r,
            "Summan fås av formeln för geometrisk summa ", "#s = ßa·(k^n» - 1)÷k - 1¶ #", r,
            "(a är insatta beloppet. k är förändringsfaktorn ", kText, " och n är antalet insättningar.) ", r,
            "#s = ß", a, "·(", kText, "^", n, "» - 1)÷", kText, " - 1¶ #", r, svar);
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 16);
}

}  // namespace zok
