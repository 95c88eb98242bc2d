// Numbers in base two, bits and bytes, and the character codes of the ASCII
// table (types 30-41), and the blank exercise Nr98 that no number reaches.
// Every number converted lies in 9..254, where TalTillBinär gives digits.

#include "topics/talallmant/talallmant.h"
#include "topics/talallmant/talallmant_intern.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using talallmant::kNivåer312;

namespace {

// Fills a header at compile time. The level set kNivåer312 is fixed here, so the headers below
// differ only in version, title, difficulty, type letters and description.
constexpr Uppgiftshuvud H(Långt version, const char* rubrik, int svårighet, const char* typer,
                          const char* beskrivning) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer312, svårighet, typer),
            .beskrivning = beskrivning};
}

constexpr Uppgiftshuvud kNr30 =
    H(191202, "Inledning Binära tal ", 8, "BT",
      "Binära tal fungerar som tal i vårt tiosystem men med ental, tvåtal, fyrtal, ... i stället för ental, tiotal, "
      "... Exempel på binärt tal till tiobaserat visas. Därefter en liknande uppgift. ");
constexpr Uppgiftshuvud kNr31 = H(191202, "Skriv 10-baserat tal till 4-siffrigt binärt", 4, "C",
                                  "Ett tal ur 10-systemet skall skrivas binärt. Svaret blir här 4-siffrigt.  ");
constexpr Uppgiftshuvud kNr32 = H(191204, "Skriv 10-baserat tal till 7-siffrigt binärt", 8, "C",
                                  "Ett tal ur 10-systemet skall skrivas binärt. Svaret blir 7-siffrigt.  ");
constexpr Uppgiftshuvud kNr33 = H(191204, "Skriv 7-siffrigt binärt tal 10-baserat ", 5, "C",
                                  "Ett 7-siffrigt binärt tal skall skrivas som 10-systemtal.  ");
constexpr Uppgiftshuvud kNr34 = H(191204, "Upptäck största 8-siffriga binära tal ", 8, "C",
                                  "Omvandla slumpat tal 250...254 till binär form. Inse storleken på största möjliga "
                                  "binära tal med 8 siffror. ");
constexpr Uppgiftshuvud kNr35 = H(191202, "Datorminnen-Bit-Byte-Kilo-Mega-Giga...", 4, "BT",
                                  "Datorminnen, bit och byte introduceras. Fråga på förkortningarna KB, MB, TB, ...  ");
constexpr Uppgiftshuvud kNr36 = H(191202, "Varför bildar bitarna byte? ", 8, "BT",
                                  "Fera bitar bildar byte enligt binära tal för att bytarna skall kunnas ges andra "
                                  "betydelser än bara av och på.   ");
constexpr Uppgiftshuvud kNr37 = H(191202, "Lämpligt antal bitar per byte ? ", 8, "BT",
                                  "Fyra bitar per byte ger för få möjligheter vid t.ex. lagring. Vanligt val är 8 "
                                  "bitar per byte. Hur många blir alternativen?   ");
constexpr Uppgiftshuvud kNr38 = H(191210, "Ge bytarna betydelse med ASC-kod ", 8, "BT",
                                  "ASC-kod introduceras för alfabetena A-Z, a-z, siffrorna 0-9 och mellanslag. "
                                  "Slumpad text med tre tecken visas. Uppgift att ange deras nummer i ASC-tabellen.  ");
constexpr Uppgiftshuvud kNr39 = H(191210, "Tolka givna ASC-nummer till tre tecken ", 8, "BT",
                                  "Tillämpliga delar av ASC-tabellen visas. Vilka tre tecken motsvarar tre givna "
                                  "ASC-nummer. ");
constexpr Uppgiftshuvud kNr40 = H(191210, "Binärt tal givet. Vilket tacken enl ASC ?  ", 8, "BT",
                                  "Tillämpliga delar av ASC-tabellen visas. Binära talet för en slumpad byte ges. "
                                  "Vilket tecken motsvarar den byten ?");
constexpr Uppgiftshuvud kNr41 = H(191210, "Slumpat tecken givet. Binära talet i byten ?   ", 8, "BT",
                                  "Tillämpliga delar av ASC-tabellen visas. Ett tecken slumpas. Vilket binära tal "
                                  "finns i byten, som motsvarar det tecknet ? ");
constexpr Uppgiftshuvud kNr98 = H(191202, "", 8, "BT", "  ");

// Both values go into each SkrivUppgift call of this file, so a change here reaches types 30-41
// and Nr98 together.
constexpr Byte kSkrivrader = 4;
constexpr Byte kSkärmFaktor = 18;

// The binary digits of a number the types convert, 9..254.
QString Binärt(int n) {
    // The outermost draws are 9..14 in Nr31 and 249..254 in Nr34. A draw widened past these limits
    // ends in OgiltigtArgument instead of an unusable digit string, so limits and draws have to
    // change together.
    if (n < 9 || n > 254) throw OgiltigtArgument();
    return TalTillBinär(n);
}

// The four rows of the code table the types 38-41 show.
QString Kodtabell() {
    // The table ends with a row break, so a caller can go straight on with its question on a new
    // row. DraTecken takes its codes from the letter and digit ranges named in these texts, and
    // the two must agree.
    return Txt("65 - 90 motsvara bokstäverna A - Z ", NyRad(), "Bokstäverna a-z har numren 97-122 ", NyRad(),
               "Siffrorna 0-9 har numren 48-57 ", NyRad(), "Mellanslag (blank) har nummer 32 ", NyRad());
}
QString KodtabellMedRubrik() { return Txt(" I ASC-koden för dataminnen gäller numren: ", NyRad(), Kodtabell()); }

// Entry k (1-16) of the short texts and the codes of its characters.
struct Korttext {
    QString text, koder;
};
// Picks an entry by its one-based number and builds the code list from its characters. No codes
// are stored, so text and codes can't drift apart. A new text also means changing the array size,
// the upper limit below and the range drawn in Nr38 and Nr39.
Korttext KorttextNr(int k) {
    static constexpr std::array<const char*, 16> texter{"bad", "Ack", "ABC", "ebb", "Yxa", "dra", "CAB", "MVG",
                                                        "BMI", "SvT", "TV2", "DIF", "hej", "Bra", "kul", "P18"};
    // The check comes before the lookup because operator[] on std::array promises no range check
    // of its own.
    if (k < 1 || k > 16) throw IndexFel();
    Korttext r{QString::fromLatin1(texter[static_cast<std::size_t>(k - 1)]), {}};
    for (const QChar c : r.text) {
        // The blank goes in before a code, and only when one is already there, so the list neither
        // starts nor ends with a blank: "P18" becomes "80 49 56".
        if (!r.koder.isEmpty()) r.koder += u' ';
        r.koder += Txt(static_cast<int>(c.unicode()));
    }
    return r;
}

// One character of types 40 and 41: its code and its byte of eight digits.
struct Tecken {
    int kod = 0;
    QString tecken, byte;
};
// Settles the group first and the code inside it second, so a code between the ranges, such as
// 58-64 or 91-96, can't come up. The text and the byte are then both derived from that one code.
Tecken DraTecken() {
    const int k = SH(1, 3);
    Tecken t;
    // k = 1 gives A-Z, 2 gives a-z and 3 gives 0-9. The blank, code 32, stands in the table but is
    // not among the draws.
    t.kod = k == 1 ? SH(65, 90) : k == 2 ? SH(97, 122) : SH(48, 57);
    t.tecken = QString(QChar(t.kod));
    // The codes 48..122 need only six or seven binary digits, while the exercise speaks of a whole
    // byte, so zeros are filled in from the left: 48 is 110000 and becomes 00110000.
    t.byte = Binärt(t.kod).rightJustified(8, u'0');
    return t;
}

}  // namespace

// Reads a binary number digit by digit as a sum of powers of two. When Huvud returns false the
// method leaves before anything is drawn or written; the other types begin the same way.
void frmTalAllmant::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    // 19..29 lies inside 16..31, so the binary form has exactly five digits. The solution pairs
    // digits 1 to 5 with the fixed weights 16, 8, 4, 2 and 1, and a number outside 16..31 would
    // break that pairing.
    const int n = SH(19, 29);
    const QString b = Binärt(n);
    const QString svar =
        Txt("ÓSvar:Ò ", "Binära talet ", b, " motsvarar talet ", n, " i vårt 10-system. ", NyRad(), NyRad());
    // The three texts are the question, the worked solution and the short answer, in that order.
    // For 19 the digits are 10011 and the solution row reads 1·16 + 0·8 + 0·4 + 1·2 + 1·1 = 19.
    SkrivUppgift(Nr,
                 Txt("Vårt talsystem är ett tiosystem vilket innebär  att t.ex. vårt tal 1345 betyder 1·1000 + 3·100 + "
                     "4·10 + 5·1 ",
                     NyRad(),
                     "I binära (två-) systemet ersätter man 1, 10, 100, 1000, 10000... med 1, 2, 4, 8, 16, 32 o.s.v. ",
                     NyRad(), "Binära talet  ... 1111 blir då 1·8 + 1·4 +1·2 + 1·1 d.v.s. 15 i vårt 10-system. ",
                     NyRad(), "Vilket tal i vårt 10-system motsvarar det binära talet #", b, " ?# ", NyRad(), NyRad()),
                 Txt("#", b, "# ger: ", NyRad(), TeckenPå(b, 1), "·16 + ", TeckenPå(b, 2), "·8 + ", TeckenPå(b, 3),
                     "·4 + ", TeckenPå(b, 4), "·2 + ", TeckenPå(b, 5), "·1 = ", n, " ", NyRad(), svar),
                 svar, kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    // Numbers in 8..15 have four binary digits, as the title promises. The draw starts at 9, the
    // lowest number Binärt accepts; 14, for example, gives 1110.
    const int n = SH(9, 14);
    const QString svar = Txt("ÓSvar:Ò ", "Talet ", n, " blir ", Binärt(n), " i binär form. ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv 10-systemets tal ", n, " i binär form. ", NyRad(), NyRad()), svar, svar, kSkrivrader,
                 kSkärmFaktor);
}

void frmTalAllmant::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    // These numbers all have seven digits with a leading one for 64. Leaving out 64 itself keeps
    // the remainder n - 64 in the solution within 1..63, so there is always something left to
    // divide up.
    const int n = SH(65, 127);
    const QString b = Binärt(n);
    // For n = 100 the solution shows 1100100 and the remainder 36, which is 32 + 4. The bracketed
    // method is left out of the short answer.
    SkrivUppgift(Nr, Txt("Skriv 10-systemets tal ", n, " i binär form. ", NyRad(), NyRad()),
                 Txt("ÓSvar:Ò ", "Talet ", n, " blir ", b, " i binär form. ", NyRad(),
                     "[Du har att välja mellan ... 128, 64, 32, 16, 8,  4, 2, 1. ", NyRad(),
                     "Börja med högsta möjliga (här en etta för 64). Fortsätt med resten från (", n,
                     " minus 64) d.v.s. ", n - 64, ". ", NyRad(),
                     "Glöm inte nolla för de av  32, 16, 8,  4, 2, 1, som inte används.] ", NyRad()),
                 Txt("ÓSvar:Ò Talet ", n, " blir ", b, " i binär form. ", NyRad()), kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    // The same range as in Nr32, so the number shown has seven digits: 1000011 is to be read as
    // 67.
    const int n = SH(65, 127);
    const QString b = Binärt(n);
    const QString svar = Txt("ÓSvar:Ò ", "Binära talet ", b, " är talet ", n, " i tiosysytemet. ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv binära talet ", b, " som tal i tiosystemet. ", NyRad(), NyRad()), svar, svar,
                 kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    // Entry i describes 6 - i, what is lacking up to 255 when n = 249 + i: entry 0 is 6 = 4 + 2
    // for 249, entry 3 is 3 = 2 + 1 for 252. The order therefore has to follow the draw below.
    static constexpr std::array<const char*, 6> saknas{
        "ett fyrtal och ett tvåtal. ", "ett fyrtal och ett ental. ", "bara ett fyrtal. ",
        "ett tvåtal och ett ental. ",  "bara ett tvåtal. ",          "bara ett ental. "};
    const int n = SH(249, 254);
    // The solution and the short answer both need this passage, so it is put together once. For
    // 251 it gives 11111011 and says that only a four is lacking.
    const QString steg = Txt("Talet ", n, " blir ", Binärt(n), " i binär form. ", NyRad(),
                             "Största möjliga binära tal med 8 siffror har åtta ettor. ", NyRad(), "Här saknas ",
                             saknas.at(static_cast<std::size_t>(n - 249)), NyRad());
    SkrivUppgift(Nr,
                 Txt("Skriv 10-systemets tal ", n, " i binär form. ", NyRad(),
                     "Titta på ditt svar. Vilket är det största tal, som kan skrivas binärt med åtta siffror. ",
                     NyRad(), NyRad()),
                 Txt(steg, "ÓSvar: 255 Ò är det största talet som kan skrivas binärt med åtta siffror. ", NyRad()),
                 // The short answer answers both questions: the binary form
                 // and the largest number.
                 Txt("ÓSvar:Ò ", steg, "Ó255Ò är det största talet som kan skrivas binärt med åtta siffror. ", NyRad()),
                 kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    // The two tables are read with one index, so a word and its abbreviation must hold the same
    // place: miljoner with MB, miljarder with GB, biljoner with TB.
    static constexpr std::array<const char*, 3> ord{" miljoner ", " miljarder ", " biljoner "};
    static constexpr std::array<const char*, 3> förkortning{" MB. ", " GB. ", " TB. "};
    const int d = SH(2, 8);
    const auto k = static_cast<std::size_t>(SH(1, 3) - 1);
    const QString svar = Txt("ÓSvar:Ò ", d, ord.at(k), " byte kan skrivas ", d, förkortning.at(k), NyRad());
    SkrivUppgift(Nr,
                 Txt("Datorminnen innehåller enorma mångder ställen (bitar), som bara kan ha två olika lägen. ",
                     "Lägena kan ses som av/på eller till/från eller 1/0 eller .... ",
                     "Bitarna förs ihop till mindre grupper som kallas byte (uttalas ´´bajt´´).",
                     "Mängden byte anges t.ex. i Kilobyte KB, Megabyte MB, Gigabyte GB, Terabyte TB, Petabyte, "
                     "Exabyte...(Tusen gånger fler för varje steg till höger) ",
                     NyRad(), "Hur anger man med ovanstående förkortningar storleken på ett minne med ", d, ord.at(k),
                     " byte? ", NyRad(), NyRad()),
                 svar, svar, kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    // Nothing is drawn in this type. The answer 16 is 2^4, a factor two for each of the four bits,
    // and is typed into the texts, so another number of bits means changing question, solution and
    // this row.
    const QString svar = Txt("ÓSvar:Ò Antalet olika sätt är Ó16Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Vi vet att datorer kan hantera siffror, bokstäver och mycket annat trots att dataminnena "
                     "inneåller mängder av bitar som bara kan vara av eller på. ",
                     NyRad(), "För att förstå principen för hur dataminnen fungerar fordras kunskap om binära tal. ",
                     "Sätter man t.ex. fyra bitar efter varandra, kan det bli allt från AvAvAvAv till PåPåPåPå eller "
                     "binärt 0000 respektive 1111. ",
                     "Hur många olika sätt kan bitarna ordnas på? ", NyRad()),
                 Txt("Likt i en fyrbarnsfamilj där första barnet kan bli flicka eller pojke och nästa barn också "
                     "flicka eller pojke kan här första byten vara etta eller nolla andra etta eller nolla o.s.v. ",
                     "Antalet möjligheter blir 2·2·2·2 = 2^4» =16 ", NyRad(), svar),
                 svar, kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    // Also without a draw. Four more bits than in Nr36 double the number four times, 16, 32, 64,
    // 128, 256, which is the 2^8 of the solution.
    SkrivUppgift(Nr,
                 Txt("Med fyra bitar per byte i ett dataminne kan man bara lagra information av 16 olika slag. ",
                     "Behovet är mycket större.  För ord- och textbehandling började man med åtta bitar per byte. ",
                     NyRad(), "Hur många olika bytar fick man tillgång till då ? ", NyRad(), NyRad()),
                 Txt("I en byte kan första biten ha två lägen. Vart och ett av dem kan följas av en bit med två lägen "
                     "som vart och ett kan följas av två lägen o.s.v. ",
                     "Det ger en fördubbling för varje ny bit d.v.s. 2^8» olika möjliga bytar. ", NyRad(), "ÓSvar:Ò",
                     "Man fick tillgång till 256 olika bytar. ", NyRad()),
                 Txt("ÓSvar:Ò Man fick tillgång till 256 olika bytar. ", NyRad()), kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    // The draw must stay within 1..16, or KorttextNr throws.
    const Korttext t = KorttextNr(SH(1, 16));
    const QString svar = Txt("ÓSvar:Ò Texten ", t.text, " motsvaras av numren#Ó ", t.koder, "Ò# i ASC-tabellen. ",
                             NyRad());
    SkrivUppgift(Nr,
                 Txt("Med ett minne i en dator där varje byte består av åtta bitar, har man möjlighet att ge bytarna "
                     "256 olika betydelser ",
                     "Vid ord- och textbehandling används t.ex. en så kallad ASC-kod. Där låter man bytar med binära "
                     "talen för: ",
                     NyRad(), Kodtabell(), "Vilka kodnummer från ASC-tabellen används vid den korta texten ´´ ",
                     t.text, "´´ ? ", NyRad(), NyRad()),
                 svar, svar, kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    // The reverse of Nr38 on the same entries: the codes stand in the question and the text in the
    // answer, so 77 86 71 is to be read as MVG.
    const Korttext t = KorttextNr(SH(1, 16));
    const QString svar = Txt("ÓSvar:Ò Texten Ó", t.text, "Ò motsvarar numren# ", t.koder, "# i ASC-tabellen. ",
                             NyRad());
    SkrivUppgift(Nr,
                 Txt(KodtabellMedRubrik(), "Vilken text motsvarar ASC-tabellens nummer #", t.koder, " ?# ", NyRad(),
                     NyRad()),
                 svar, svar, kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const Tecken t = DraTecken();
    const QString svar = Txt("ÓSvar:Ò Byten med binära talet ", t.byte, " motsvarar #tecknet Ó", t.tecken, "Ò.# ",
                             NyRad());
    // The solution goes by way of the code number: 01000010 is 66, and 66 in the table is B. The
    // short answer leaves out that middle step.
    SkrivUppgift(Nr,
                 Txt(KodtabellMedRubrik(), "Vilket tecken motsvarar byten med binära talet ", "#", t.byte, " ?# ",
                     NyRad(), NyRad()),
                 Txt("Binära talet ", t.byte, " motsvarar nummer ", t.kod, " i ASC-tabellen. ", NyRad(), svar), svar,
                 kSkrivrader, kSkärmFaktor);
}

void frmTalAllmant::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr41)) return;
    // Nr40 turned round: the character is given and the byte asked for. From a the way goes to 97
    // and on to 01100001.
    const Tecken t = DraTecken();
    const QString svar = Txt("ÓSvar:Ò Byten som ger tecknet ", t.tecken, " innehåller binära talet #Ó", t.byte,
                             "Ò.# ", NyRad());
    SkrivUppgift(Nr,
                 Txt(KodtabellMedRubrik(), "Vilket binära tal finns i byten, som ger tecknet ´´", t.tecken, "´´ ? ",
                     NyRad(), NyRad()),
                 Txt("Tecknet ", t.tecken, " motsvarar nummer ", t.kod, " i ASC-tabellen. ", NyRad(), svar), svar,
                 kSkrivrader, kSkärmFaktor);
}

// Follows the same path as the other types with blank contents: the question is a bare row break
// and the answer only its label.
void frmTalAllmant::Nr98(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr98)) return;
    const QString svar = Txt("ÓSvar:Ò ", NyRad());
    SkrivUppgift(Nr, NyRad(), svar, svar, kSkrivrader, kSkärmFaktor);
}

}  // namespace zok
