// The probability window: its dispatcher, the catalogue of its types, the
// word tables and the probability statement several types end with.

#include "topics/sannolikhet/sannolikhet.h"

#include "core/fel.h"
#include "core/markup.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

// Connects each exercise number with the methods that write its text and draw its figures, and
// holds what the exercises share. The constructor fills the routing table; when a generator method
// runs, it fetches its header record through SannolikhetHuvud and hands it to Huvud. The number in
// a route, the index in the header table and the number a method asks for must therefore agree.
// The functions in namespace sannolikhet turn drawn numbers into words, fractions and percentages,
// so that the exercises word their results alike.
frmSannolikhet::frmSannolikhet() {
    // A type without figures ignores a figure request.
    m_figurBaraMedFigurmetod = true;
    using K = frmSannolikhet;
    // Types with a text method only. Those with a figure are added one by one below, because their
    // routes need further handlers.
    const std::pair<int, void (K::*)(Byte&, bool)> typer[] = {
        {1, &K::Nr1},   {2, &K::Nr2},   {5, &K::Nr5},   {6, &K::Nr6},   {7, &K::Nr7},   {8, &K::Nr8},
        {9, &K::Nr9},   {10, &K::Nr10}, {11, &K::Nr11}, {12, &K::Nr12}, {13, &K::Nr13}, {18, &K::Nr18},
        {19, &K::Nr19}, {20, &K::Nr20}, {21, &K::Nr21}};
    for (const auto& [nr, m] : typer) m_rutter.Lägg(Rutt{nr, Metod(this, m)});
    m_rutter.Lägg(Rutt{3, Metod(this, &K::Nr3), Figur(this, &K::Nr3f)});
    // The third field is the question's figure and the fourth the answer's. The empty braces keep
    // Nr4s in the answer's place, in agreement with the two figure flags in kHuvuden.
    m_rutter.Lägg(Rutt{4, Metod(this, &K::Nr4), {}, Figur(this, &K::Nr4s)});
    m_rutter.Lägg(Rutt{14, Metod(this, &K::Nr14), Figur(this, &K::Nr14F), Figur(this, &K::Nr14s)});
    m_rutter.Lägg(Rutt{15, Metod(this, &K::Nr15), {}, Figur(this, &K::Nr15s)});
    m_rutter.Lägg(Rutt{16, Metod(this, &K::Nr16), {}, Figur(this, &K::Nr16s)});
    m_rutter.Lägg(Rutt{17, Metod(this, &K::Nr17), {}, Figur(this, &K::Nr17s)});
    m_rutter.Lägg(Rutt{22, Metod(this, &K::Nr22), Figur(this, &K::Nr22F)});
    // 99 has no header record; SannolikhetHuvud throws for it.
    m_utanNummer = Ruttabell({
        {99, Metod(this, &K::Nr99), Figur(this, &K::Nr99F)},
    });
}

namespace {

constexpr const char* kNivåer = "S23tsyYET";

// Fills the fields that types 1-21 have in common. Both figure flags default to false, so a pure
// text type leaves them out, and a type with only an answer figure must write false, true. The
// designated initialisers have to follow the order in which the struct declares its members.
constexpr Uppgiftshuvud H(Långt version, const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                          const char* beskrivning, bool figur = false, bool svarsfigur = false) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .harFigur = figur,
            .harSvarsfigur = svarsfigur,
            .listform = ListEnkel};
}

// The position is the type number, which is why slot 0 is an empty record. An entry added or
// removed in the middle would give all later types the wrong header, and a missing one at the end
// would leave an empty record without a compile error. Type 22 is written out in full because H
// always uses kNivåer and this type has another string.
const Uppgiftshuvud kHuvuden[23] = {
    {},
    H(60, "Tolka U till en aktivitet ", 3, "BCD", false,
      "Ett utfallsrum är givet. Föreslå något, som ger detta utfallsrum. "),
    H(60, "Ange utfallsrum för viss aktivitet ", 3, "BCDT", false, "Vad är och hur beskriver man ett utfallsrum? "),
    H(60, "Förstå ett träddiagram", 4, "BT", false,
      "Ett träddiagram skall användas som hjälp då ett utfallsrum skall anges. ", true),
    H(61, "Rita ett träddiagram ", 4, "C", false,
      "Ett träddiagram skall ritas utifrån given text. Antingen först något med två alternativ och det andra med "
      "tre eller tvärt om. ",
      false, true),
    H(60, "Vad menas med sannolikhet? ", 5, "BT", false, "Förstå vad som menas med sannolikhet. "),
    H(60, "Lika/olika sannolikhet för händelserna? ", 3, "C", false,
      "Ange om händelserna i utfallsrummen vid några olika försök har lika eller olika sannolikhet. "),
    H(61, "Sannolikhet ett alternativ - en tärning ", 3, "CD", false,
      "Sannolikheten för ett visst alternativ på en tärning. "),
    H(61, "Skrivsättet  P(krona) ", 4, "BCT", false,
      "Fråga dels betydelsen av skrivsättet ´´Beräkna P(klöver)´´. Sannolikheten skall dessutom beräknas.  "),
    H(61, "P(alla möjliga utfall) = 1 ", 3, "BCDT", false,
      "Sannolikheten för en händelse är given i procentform, decimalform eller med bråkstreck. Sannolikheten att "
      "det INTE skall hända efterfrågas. I svaret introduceras ordet ´´komplementhändelse´´.  "),
    H(61, "P(A) = 3/10,  30%,  0,3 Ber kompl.händ.  ", 5, "CD", false,
      "Sannolikheten för en händelse är given i procentform, decimalform eller med bråkstreck. "
      "Komplementhändelsen efterfrågas.   "),
    H(61, "Sannolikhet flera alternativ - en tärning ", 4, "CD", false,
      "Sannolikheten att få något av flera alternativ på en tärning. "),
    H(61, "En kula ur burk med olikfärgade kulor ", 4, "C", false,
      "Burken innehåller olika antal bollar av olika färger. Hur stor är sannolikheten att dra en boll med en "
      "viss färg? "),
    H(61, "Sannolikhet empiriskt ", 4, "C", true,
      "Ett häftstift har ramlat med spets uppåt ett visst antal gånger och med spets snett nedåt ett visst antal "
      "gånger. Vad blir sannolikheten för att det ramlar på ett visst sätt nästa gång? "),
    H(61, "Utfallsrummet två tärningar ", 4, "C", false, "Två tärningar kan ge 36 olika händelser. ", true, true),
    H(61, "Två tärningar: Summan högst / minst... ", 5, "C", false,
      "Fråga om hur stor sannolikheten är för att få antingen högst... poäng eller minst ... poäng vid kast med "
      "två tärningar. ",
      false, true),
    H(61, "Två tärn:Båda lika/Bara en av dem = ... ", 5, "C", false,
      "Slumpvis fråga om hur stor sannolikheten är för att få lika på tärningarna eller att en av dem har visst "
      "värde (men inte den andra). ",
      false, true),
    H(61, "Två tärn: Sannol. för viss differens ", 5, "C", false,
      "Sannolikheten att få en viss differens mellan tärningarnas antal ögon vid kast med två tärningar. ", false,
      true),
    H(61, "Sannolikhet lyckas med två olika försök ", 6, "C", false,
      "Upptäck, genom att studera utfallsrummet, att sannolikheten att lyckas med två olika försök, fås genom "
      "multiplikation av de olika sannolikheterna. "),
    H(61, "Sannolikhet vid upprepning av försök ", 6, "C", false,
      "Upprepning av ´´krona/klave´´ eller ´´rött/svart kort´´ eller  ´´udda/jämt tal´´ eller ´´ja/nej-frågor´´ . "),
    H(61, "Dra kula ur burk - lägg tillbaka - upprepa  ", 6, "C", false,
      "Några av kulorna i en burk innebär gynnsamma utfall. Beräkna sannolikheten att lyckas ta ´´ godkänd´´ kula "
      "flera gånger. Kulan läggs tillbaka mellan ´´dragningarna´´. "),
    H(61, "Kula ur burk - lägg inte tillbaka - upprepa  ", 7, "C", false,
      "Några av kulorna i en burk innebär gynnsamma utfall. Beräkna sannolikheten att lyckas ta ´´ godkänd´´ kula "
      "flera gånger. Kulan läggs INTE tillbaka mellan ´´dragningarna´´. "),
    {.version = 281221,
     .rubrik = "Sannolikhet vid Lyckohjulet ",
     .sökmärken = Sök("sS23tyYET", 5, "CRK"),
     .miniräknare = true,
     .beskrivning = "Givet gradtal på tre olika sektorer med vinst övriga ej vinst. Beräkna sannolikheten för vinst.  ",
     .harFigur = true,
     .listform = ListEnkel},
};

// Turns n into a list position by subtracting the number of the first word. Tärningssida(6) gives
// position 5 and "sexa"; 7 gives position 6, which is past the end of six words, so the result is
// empty and no error is raised.
QString Ord(double n, std::initializer_list<const char*> ord, int första) {
    const int i = CByte(n) - första;
    if (i < 0 || i >= static_cast<int>(ord.size())) return {};
    return QString::fromUtf8(ord.begin()[i]);
}

}  // namespace

// Refuses 0 as well, although the array has that slot, so the empty record is never handed out.
// The reference points into the constant table and stays valid after the call.
const Uppgiftshuvud& SannolikhetHuvud(int typ) {
    if (typ < 1 || typ > 22) throw IndexFel();
    return kHuvuden[typ];
}

namespace sannolikhet {

QString Kortfärg(double n) { return Ord(n, {"spader", "hjärter", "ruter", "klöver"}, 1); }
// The ace stands at both ends, as 1 and as 14. Nr5 draws 1-13, so there each value has one number.
QString Kortvalör(double n) {
    return Ord(n, {"ess", "tvåa", "trea", "fyra", "femma", "sexa", "sjua", "åtta", "nia", "tia", "knekt", "dam", "kung",
                   "ess"},
               1);
}
QString Tärningssida(double n) { return Ord(n, {"etta", "tvåa", "trea", "fyra", "femma", "sexa"}, 1); }
// Counts from 0, unlike the other tables, which matches the SH(0, 5) draws in Nr20 and Nr21. The
// words are stems; those exercises add the plural a themselves.
QString Färgnamn(double n) { return Ord(n, {"svart", "blå", "grön", "röd", "gul", "vit"}, 0); }

// Callers may pass raw counts such as 3 and 6 and rely on getting 1/2. They also supply the #
// marks round the fraction.
QString Bråk(long n, long m) {
    return TillBråk(0, static_cast<double>(n), static_cast<double>(m), false, true, false, false);
}

// Tests the quotient, not the percentage: 3/20 = 0,15 gives lika, while 1/8 = 0,125 gives ungefär.
// The caller supplies both wordings, so each can carry the markup its sentence needs. m must not
// be 0.
QString Relation(long n, long m, const char* lika, const char* ungefär) {
    return QString::fromUtf8(KanSkrivasDecimalt(static_cast<double>(n) / static_cast<double>(m), 2) ? lika : ungefär);
}

// Rounds before formatting, with the same number of decimals in both steps. 1/8 is 12,5 and gives
// 13 with no decimals; 12/90 gives 13,3 with one.
QString Procent(long n, long m, int decimaler) {
    return TalTillSträng(Avrundat(100.0 * static_cast<double>(n) / static_cast<double>(m), decimaler), decimaler,
                         false);
}

// huvud must end with an open # and an open Ó, because the text after the fraction closes both.
// The wording from Relation opens a new pair, closed after the percentage. For n = 16 and m = 100
// the reader sees 4/25 (= 16%).
QString Sannolikhetsblock(const QString& huvud, long n, long m, int decimaler) {
    return Txt(huvud, Bråk(n, m), "Ò# ", Relation(n, m, " #Ó(= ", " #Ó(Ã "), Procent(n, m, decimaler), "%).#", "Ò",
               NyRad());
}

// Splits a figure parameter into fields: "£" moves to the next field while
// the current one is at most sistaDelare, "@" always moves on; every other
// character (and "£" from then on) belongs to the current field.
std::vector<QString> Parameterfält(const QString& p, int antal, int sistaDelare) {
    // The result has antal fields however many the text fills; the rest stay empty. "12£20£31"
    // with antal 5 gives 12, 20, 31 and two empty fields. antal must be at least 1, since the
    // first character goes to f[0].
    std::vector<QString> f(static_cast<std::size_t>(antal));
    int i = 0;
    for (QChar c : p) {
        // i counts from 0 and sistaDelare from 1, hence i + 1. With antal 2 and sistaDelare 1,
        // "a£b£c" gives "a" and "b£c".
        if ((c == QChar(u'£') && i + 1 <= sistaDelare) || c == QChar(u'@')) {
            // In the last field a separator is dropped without moving on, which keeps i inside the
            // vector. With antal 2, "a@b@c" gives "a" and "bc".
            if (i + 1 < antal) ++i;
            continue;
        }
        f[static_cast<std::size_t>(i)] += c;
    }
    return f;
}

}  // namespace sannolikhet

}  // namespace zok
