// The large prefixes mega, giga, tera (with byte and watt) and the small
// prefixes mikro, nano, piko (with meter): two families of one table each
// over the same nine patterns. Every number shown is built from the drawn
// whole numbers with the comma moved, never from a single-precision value.

#include "topics/prefix/prefix.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"
#include "topics/decimaltal/decimaltal_intern.h"

namespace zok {

using decimaltal::Dec;

namespace {

// Produces eighteen exercises from nine pattern functions, each of which takes one of two prefix
// tables as its argument. A public method passes its number to Kör, which finds the heading, lets
// Huvud decide whether an exercise is wanted, and derives the pattern and the table from the same
// number. The pattern draws its values, builds question and solution as text and hands them to
// SkrivUppgift. The tables are constant and shared, so nothing is carried from one exercise to the
// next except the state of the random numbers.
const QString kMy = ChrS(181);   // the micro sign

// The arrays run in parallel: one index picks name, symbol, exponent and words for the same
// prefix. The exponents are positive when stor is true and negative otherwise, and Mönster3 relies
// on that sign. The plural words begin with a space because they are appended straight after a
// number.
struct Familj {
    bool stor;
    const char* namn[3];
    QString symbol[3];
    int exponent[3];
    const char* betydelse[3];
    const char* flertal[3];   // " miljoner" ... " miljondels"
};
// The table is built at the first call and the same object is returned afterwards. Index 1, for
// example, gives giga, G, 9, miljard and miljarder.
const Familj& Stor() {
    static const Familj f{true,
                          {"mega", "giga", "tera"},
                          {"M", "G", "T"},
                          {6, 9, 12},
                          {"miljon", "miljard", "biljon"},
                          {" miljoner", " miljarder", " biljoner"}};
    return f;
}
// Built at the first call, since it copies kMy, which is itself set up at program start. A call
// from another file's static initialiser could come before that.
const Familj& Liten() {
    static const Familj f{false,
                          {"mikro", "nano", "piko"},
                          {kMy, "n", "p"},
                          {-6, -9, -12},
                          {"miljondel", "miljarddel", "biljondel"},
                          {" miljondels", " miljarddels", " biljondels"}};
    return f;
}
// Turns a drawn number 1 to 3 into an array index 0 to 2. It also guards the digits read from an
// order string: toInt gives 0 for text that is not a number, and 0 throws here instead of indexing
// before the array.
int Ix(int k) {
    if (k < 1 || k > 3) throw IndexFel();
    return k - 1;
}

// Two digits 11..99 that do not end in 0.
long long TvåSiffror() {
    long long n = 0;
    // Multiples of ten are drawn again, because 30 shown with one decimal would be 3,0 and lose
    // its second significant digit. Of the 89 numbers in the range 81 remain, so the loop soon
    // ends.
    do n = SH(11, 99);
    while (n % 10 == 0);
    return n;
}

struct Enhet {
    QString symbol, namn;
};
// The large family's unit: 1 watt, 2 byte; the small family's meter.
Enhet DraEnhet(const Familj& f) {
    // The small family returns before SH is called, so its exercises use up no random number for
    // the unit.
    if (!f.stor) return {"m", "meter"};
    return SH(1, 2) == 1 ? Enhet{"W", "watt"} : Enhet{"B", "byte"};
}

QString Etikett(int j) { return ChrS(64 + j); }

// The small family reads from the two local arrays, the large one from f. The local arrays must
// keep the same order as each other, but that order differs from the table: index 1 is pico here
// and nano in f. An index from this function must therefore not be mixed between the two sources.
void Mönster1(Byte Nr, const Familj& f) {
    // The small family's reading table keeps its own order and spelling.
    const char* namn[3] = {"mikro", "pico", "nano"};
    const QString symbol[3] = {kMy, "p", "n"};
    const QString ordning = SlumpaSiffror(3, false);
    const QString enhet = f.stor ? "B" : "m";
    const QString enhetsnamn = f.stor ? "byte" : "meter";
    QString fråga = f.stor ? Txt("I datorernas värld förekommer enheten byte (uttalas bajt) och förkortas B. ",
                                 "Hur läser man ut enheten byte med följande olika prefix? ")
                           : Txt("Inom fysiken används prefix för mycket små bråkdelar av meter för att ange våglängd "
                                 "på strålning t.ex. ",
                                 "Hur läser man ut dessa enheter? ");
    fråga += NyRad();
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    for (int j = 1; j <= 3; ++j) {
        // The digit at place j chooses the prefix while j itself gives the letter, so the order 3,
        // 1, 2 puts the third prefix at A.
        const int i = Ix(TeckenNummer(j, ordning).toInt());
        const QString s = f.stor ? f.symbol[i] : symbol[i];
        const QString n = f.stor ? QString::fromUtf8(f.namn[i]) : QString::fromUtf8(namn[i]);
        fråga += Txt("#", Etikett(j), " / ", s, enhet, "#", NyRad());
        svar += Txt("#Ó", Etikett(j), " /Ò ", s, enhet, " - Ó", n, enhetsnamn, "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 91);
}

// Name and meaning are both read from f with the same index, so this pattern needs no branch on
// the family.
void Mönster2(Byte Nr, const Familj& f) {
    const QString ordning = SlumpaSiffror(3, false);
    QString fråga = Txt("Vad betyder följande prefix? ", NyRad());
    QString svar = Txt("ÓSvar:Ò ", NyRad());
    for (int j = 1; j <= 3; ++j) {
        const int i = Ix(TeckenNummer(j, ordning).toInt());
        fråga += Txt("#", Etikett(j), " / ", f.namn[i], "#", NyRad());
        svar += Txt("#Ó", Etikett(j), " /Ò ", f.namn[i], " - Ó", f.betydelse[i], "Ò#", NyRad());
    }
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// Converts a single digit with a prefix to the base unit. The full solution adds a line with the
// number in words of magnitude, while the short answer leaves it out.
void Mönster3(Byte Nr, const Familj& f) {
    const int i = Ix(SH(1, 3));
    const long long v = SH(2, 9);
    const int e = f.exponent[i];
    const QString enhet = f.stor ? "B" : "m";
    const QString given = Txt(v, " ", f.symbol[i], enhet);
    const QString fråga = Txt("Omvandla ", given, f.stor ? " till  byte " : " till  meter ", NyRad());
    // v with e zeros after it, or as the last of -e decimals.
    const QString bas = e > 0 ? Txt(v, QString(e, u'0')) : Dec(v, -e);
    const QString rad = Txt("#", given, " = Ó", bas, f.stor ? " byteÒ # " : " mÒ # ", NyRad());
    const QString anm = Txt("#(", v, f.flertal[i], f.stor ? " byte)# " : " meter)# ");
    SkrivUppgift(Nr, Txt(fråga), Txt("ÓSvar:Ò", NyRad(), rad, anm), rad, 0, 11);
}

// Goes from words to symbol, so the exponent is not needed: 4 miljarder watt becomes 4 GW, because
// flertal and symbol share the index. The unit is fixed at watt or meter here, unlike the patterns
// that call DraEnhet. The remark repeats the result with the digit spelled out by TalTillText.
void Mönster4(Byte Nr, const Familj& f) {
    const int i = Ix(SH(1, 3));
    const long long v = SH(2, 9);
    const QString enhetsord = f.stor ? " watt" : " meter";
    const QString fråga =
        Txt(f.stor ? "Watt är enhet för bland annat elektrisk effekt. Watt förkortas W. Skriv " : "Skriv ", "#", v,
            f.flertal[i], enhetsord, "# ", " med lämpligt prefix. ", NyRad());
    const QString rad = Txt("#", v, f.flertal[i], enhetsord, "  = Ó", v, " ", f.symbol[i], f.stor ? "W" : "m", "Ò# ",
                            NyRad());
    const QString anm = Txt("#(", TalTillText(static_cast<double>(v)), " ", f.namn[i], f.stor ? "watt)#" : "meter)#",
                            NyRad());
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò", NyRad(), rad, anm), rad, 0, 11);
}

// The drawn exponent is exactly that of a prefix, so the digit is carried over unchanged: 3·10^9 W
// becomes 3 GW. The character » closes the exponent in the text and has to follow it directly,
// before the space and the unit.
void Mönster5(Byte Nr, const Familj& f) {
    const long long m = SH(2, 9);
    const int i = Ix(SH(1, 3));
    const int e = f.exponent[i];
    const Enhet u = DraEnhet(f);
    const QString fråga =
        f.stor ? Txt("Skriv ", m, "·10^", e, "» ", u.symbol, " (", u.namn,
                     ") med lämpligt prefix i stället för med 10-potens. ", NyRad())
               : Txt("Skriv ", m, "·10^", e, "» ", "meter", " med lämpligt prefix i stället för med 10-potens. ", NyRad());
    // The equation is built once and used in both the full solution and the short answer, which
    // differ only in the remark with the name written out.
    const QString lika = Txt(m, "·10^", e, "» ", u.symbol, " = Ó", m, " ", f.symbol[i], u.symbol);
    const QString rad = f.stor ? Txt("#", lika, "Ò (", f.namn[i], u.namn, ")# ")
                               : Txt("#", lika, "Ò# #(", TalTillText(static_cast<double>(m)), " ", f.namn[i], "meter", ")# ");
    const QString svar = f.stor ? Txt("ÓSvar:Ò", NyRad(), "#", lika, "Ò# ") : Txt("ÓSvar:Ò", "#", lika, "Ò# ");
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò", NyRad(), rad, NyRad()), svar, 0, 11);
}

// The reverse of Mönster5: the prefix is replaced by its power of ten and the digit stays, so 3 GB
// becomes 3·10^9 B.
void Mönster6(Byte Nr, const Familj& f) {
    const long long m = SH(2, 9);
    const int i = Ix(SH(1, 3));
    const int e = f.exponent[i];
    Enhet u = DraEnhet(f);
    // The space is needed in the remark, where the name follows the plural word, as in 3 miljarder
    // watt. The question uses the same changed name.
    if (f.stor) u.namn = " " + u.namn;
    const QString fråga = Txt("Skriv ", m, " ", f.symbol[i], u.symbol, " (", f.namn[i], u.namn, ")",
                              " med hjälp av tal i grundpotensform i stället för med prefix. ");
    const QString rad = Txt("#", m, " ", f.symbol[i], u.symbol, " = Ó", m, "·10^", e, "» ", u.symbol, "Ò# ", NyRad());
    const QString anm = Txt("#(", m, f.flertal[i], u.namn, ")# ");
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò", NyRad(), rad, anm, NyRad()), Txt("ÓSvar:Ò", NyRad(), rad), 0, 11);
}

// The number shown is below one, so the comma must move s + 1 places to the prefix value but only
// one place in standard form. That difference of s is taken from the exponent. With n = 27, s = 1
// and giga, 0,27 GW becomes 2,7·10^8 W; with s = 2, 0,027 GW becomes 2,7·10^7 W. The same
// subtraction holds for negative exponents: 0,27 nm is 2,7·10^-10 m.
void Mönster7(Byte Nr, const Familj& f) {
    const long long n = TvåSiffror();
    const int s = SH(1, 2);
    const int i = Ix(SH(1, 3));
    const int e = f.exponent[i] - s;
    const Enhet u = DraEnhet(f);
    // Both this text and the answer's Dec(n, 1) start from the whole number n, so their digits
    // agree exactly.
    const QString x = Dec(n, s + 1);   // n / 10^(s + 1)
    const QString fråga =
        Txt("Skriv #", x, " ", f.symbol[i], u.symbol,
            f.stor ? Txt(" (", f.namn[i], u.namn, ") #") : Txt("# #(", f.namn[i], "meter", ") #"),
            " med hjälp av tal i grundpotensform i stället för med prefix. ");
    const QString rad = Txt("#", x, " ", f.symbol[i], u.symbol, " = Ó", Dec(n, 1), "·10^", e, "» ", u.symbol, "Ò# ",
                            NyRad());
    const QString svar = Txt("ÓSvar:Ò", NyRad(), rad, NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// The exponent is one above or one below that of a prefix, so the comma has to move one step to
// compensate. With n = 37 and giga, 3,7·10^10 W is 37 GW and 3,7·10^8 W is 0,37 GW.
void Mönster8(Byte Nr, const Familj& f) {
    const long long n = TvåSiffror();
    const bool gånger = SH(1, 2) == 1;
    const QString B = gånger ? Txt(n) : Dec(n, 2);   // 10·a or a/10
    // h must have the sign that matches B: a larger number in front goes with an exponent one
    // above the prefix. Swapping either choice alone would make the answer wrong by a factor of
    // 100.
    const int h = gånger ? 1 : -1;
    const int i = Ix(SH(1, 3));
    const int e = h + f.exponent[i];
    const Enhet u = DraEnhet(f);
    const QString A = Dec(n, 1);
    const QString fråga = Txt("Skriv ", A, "·10^", e, "» ", u.symbol, " (", u.namn,
                              ") med lämpligt prefix i stället för med 10-potens. ", NyRad());
    const QString lika = Txt(A, "·10^", e, "» ", u.symbol, " = Ó", B, " ", f.symbol[i], u.symbol);
    const QString rad = Txt("#", lika, "Ò#  (", f.namn[i], u.namn, ")");
    const QString svar = Txt(f.stor ? "ÓSvar:Ò #" : "ÓSvar:Ò#", lika, "Ò# ");
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò", NyRad(), rad, NyRad()), svar, 0, 11);
}

// One conversion between neighbouring prefixes, a factor of 1000 apart. ned is true when the
// target prefix is the smaller one, which makes the number grow. The symbols are stored without
// the unit, which Mönster9 appends.
struct Steg {
    QString från, till;
    bool ned;
    const char* anm;
};

// Draws a conversion and two digits, then writes given value G and result R directly from n with
// the comma three places apart. Neither is calculated from the other, so each branch has to keep
// that factor of 1000 itself.
void Mönster9(Byte Nr, const Familj& f) {
    const QString enhet = f.stor ? (SH(1, 2) == 1 ? "B" : "W") : "m";
    const long long n = TvåSiffror();
    static const Steg stora[5] = {
        {"M", "k", true, "Tre steg med kommat vid omvandling från mega till kilo "},
        {"M", "G", false, "Tre steg med kommat vid omvandling från mega till giga "},
        {"G", "T", false, "Tre steg med kommat vid omvandling från giga till tera "},
        {"G", "M", true, "Tre steg med kommat vid omvandling från giga till mega "},
        {"T", "G", true, "Tre steg med kommat vid omvandling från tera till giga "},
    };
    static const Steg små[6] = {
        {kMy, "m", false, "Tre steg med kommat vid omvandling från mikro till milli"},
        {"n", kMy, false, "Tre steg med kommat vid omvandling från nano till mikro"},
        {"p", "n", false, "Tre steg med kommat vid omvandling från piko till nano"},
        {"n", "p", true, "Tre steg med kommat vid omvandling från nano till piko "},
        {kMy, "n", true, "Tre steg med kommat vid omvandling från mikro till nano "},
        {"m", kMy, true, "Tre steg med kommat vid omvandling från milli till mikro"},
    };
    // The upper limit of the draw, the check after it and the size of the table belong together. A
    // row added to stora or små is not drawn until the number here is raised.
    const int c = f.stor ? SH(1, 5) : SH(1, 6);
    if (c < 1 || c > (f.stor ? 5 : 6)) throw IndexFel();
    const Steg& st = f.stor ? stora[c - 1] : små[c - 1];
    const bool d1 = SH(1, 2) == 1;
    QString G, R;
    if (st.ned) {
        // Towards a smaller prefix the value is multiplied by 1000. With n = 47, 0,47 GB gives 470
        // MB and 0,047 GB gives 47 MB.
        G = d1 ? Dec(n, 2) : Dec(n, 3);
        R = d1 ? Txt(10 * n) : Txt(n);
    } else if (!f.stor) {
        // Towards a larger prefix in the small family the given value is a multiple of ten: 4700
        // nm gives 4,7 µm and 470 nm gives 0,47 µm.
        G = d1 ? Txt(100 * n) : Txt(10 * n);
        R = d1 ? Dec(n, 1) : Dec(n, 2);
    } else {
        // The large family starts from smaller numbers, so the result is below one: 47 MB gives
        // 0,047 GB and 470 MB gives 0,47 GB.
        G = d1 ? Txt(n) : Txt(10 * n);
        R = d1 ? Dec(n, 3) : Dec(n, 2);
    }
    const QString fråga = Txt("Omvandla ", G, " ", st.från, enhet, " till ", st.till, enhet, " ", NyRad());
    const QString rad = f.stor ? Txt("#", G, " ", st.från, enhet, " = Ó", R, " ", st.till, enhet, "Ò# ", NyRad())
                               : Txt(G, " ", st.från, "m", " = Ó", R, " ", st.till, "m", "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, Txt("ÓSvar:Ò", NyRad(), rad, "(", st.anm, ") ", NyRad()),
                 Txt(f.stor ? "ÓSvar:Ò " : "ÓSvar:Ò", rad), 0, 11);
}

// The case numbers follow the order of the headings within each family, so a pattern moved here
// needs its heading moved too.
void KörMönster(Byte Nr, int mönster, const Familj& f) {
    switch (mönster) {
    case 1: Mönster1(Nr, f); break;
    case 2: Mönster2(Nr, f); break;
    case 3: Mönster3(Nr, f); break;
    case 4: Mönster4(Nr, f); break;
    case 5: Mönster5(Nr, f); break;
    case 6: Mönster6(Nr, f); break;
    case 7: Mönster7(Nr, f); break;
    case 8: Mönster8(Nr, f); break;
    case 9: Mönster9(Nr, f); break;
    default: throw IndexFel();
    }
}

constexpr const char* kNiv = "s3tyYSENT";
// The position is the method number minus 38: the first nine rows serve the large family and the
// last nine the small one, in the same pattern order. The values are given by position, so the
// false in fourth place is miniräknare, between sökmärken and beskrivning.
constexpr Uppgiftshuvud kHuvud[18] = {
    {61, "Läs ut MB, GB, TB  ", Sök(kNiv, 4, "BED"), false,
     "Enheterna MB, GB och TB visas i slumpad ordning. Hur läser man ut dessa enheter?  "},
    {61, "Vad betyder mega / giga / tera ? ", Sök(kNiv, 6, "BEDT"), false,
     "Prefixen mega, giga och tera visas i slumpad ordning. Frågan gäller vad prefixen betyder. "},
    {140117, "7 MB / GB / TB till byte", Sök(kNiv, 6, "CED"), false,
     "Slumpvis ental MB / GB / TB skall omvandlas till byte. "},
    {140117, "Skriv miljoner W med lämpligt prefix", Sök(kNiv, 7, "CED"), false,
     "Slumpvis ental miljoner / miljarder / biljoner watt skall skrivas med lämpligt prefix. "},
    {140116, "Skriv 3·10^9 W med lämpligt prefix ", Sök(kNiv, 7, "CED"), false,
     "#Ental · 10^(6,9 eller 12)» watt# eller byte skall skrivas med lämpligt prefix i st.f.  m.h.a. tiopotens. "},
    {140118, "3  MB / GB / TW till grundpot.form ", Sök(kNiv, 7, "CED"), false,
     "Ental M / G / T watt eller byte skall skrivas med hjälp av tal i grundpotensform i st. f. med prefix. "},
    {140118, "0,27 MB / GB / TW till grundpot.form ", Sök(kNiv, 7, "CED"), false,
     "\"Tvåsiffrigt\" decimalkommatal  (mindre än ett) mega / giga / tera watt eller byte skall skrivas med hjälp "
     "av tal i grundpotensform i st. f. med prefix. "},
    {140116, "Skriv 3,7·10^11 W med lämpligt prefix ", Sök(kNiv, 8, "CED"), false,
     "Tvåsiffrigt decimalkommatal #(mindre än ett) · 10^(5,7,8,10,11 eller 13)»# watt eller byte skall skrivas med "
     "lämpligt prefix i st.f.  m.h.a. tiopotens. "},
    {140112, "Omvandlingar mellan MB -  GB  -  TB  ", Sök(kNiv, 6, "CED"), false,
     "Ett 2-siffrigt heltal / decimaltal MW / GW / TW skall omvandlas till närmaste MW / GW / TW   "},
    {61, "Läs ut µm, nm, pm  ", Sök(kNiv, 7, "BEDT"), false,
     "Enheterna  µm, nm, pm visas i slumpad ordning. Hur läser man ut dessa enheter?  "},
    {61, "Vad betyder mikro / nano / piko ? ", Sök(kNiv, 7, "BEDT"), false,
     "Prefixen mikro, nano och piko visas i slumpad ordning. Frågan gäller vad prefixen betyder. "},
    {140117, "7  µm / nm / pm till meter", Sök(kNiv, 7, "CED"), false,
     "Slumpvis ental µm / nm / pm skall omvandlas till meter. "},
    {140117, "Skriv miljondels m med lämpligt prefix", Sök(kNiv, 7, "CED"), false,
     "Slumpvis ental miljondels / miljarddels / biljondels meter skall skrivas med lämpligt prefix. "},
    {140116, "Skriv 3·10^-9 m med lämpligt prefix ", Sök(kNiv, 7, "CED"), false,
     "#Ental · 10^(-6, -9 eller -12)» meter# skall skrivas med lämpligt prefix i st.f.  m.h.a. tiopotens. "},
    {140118, "3 µm / nm / pm till grundpot.form ", Sök(kNiv, 8, "CED"), false,
     "Ental mikro- / nano- / piko- meter skall skrivas med hjälp av tal i grundpotensform i st. f. med prefix. "},
    {140118, "0,27 µm / nm / pm till grundpot.form ", Sök(kNiv, 9, "CED"), false,
     "\"Tvåsiffrigt\" decimalkommatal  (mindre än ett) mikro- / nano- / piko meter skall skrivas med hjälp av tal i "
     "grundpotensform i st. f. med prefix. "},
    {140116, "Skriv 3,7·10^-11 W med lämpligt prefix ", Sök(kNiv, 9, "CED"), false,
     "Tvåsiffrigt decimalkommatal #(mindre än ett) · 10^(-5,-7,-8,-10,-11 eller -13)»# meter skall skrivas med "
     "lämpligt prefix i st.f.  m.h.a. tiopotens. "},
    {140112, "Omvandlingar mm - µm - nm  - pm  ", Sök(kNiv, 7, "CED"), false,
     "Ett 2-siffrigt heltal / decimaltal mm - µm -  nm  -  pm skall omvandlas till närmaste mm - µm -  nm  -  pm "},
};

// Method NrM (38..55): the family and the pattern.
void Kör(Byte& Nr, bool Kort, int metod) {
    const int plats = metod - 38;
    // Checked before kHuvud is read, since a number outside 38 to 55 would index outside its 18
    // rows.
    if (plats < 0 || plats > 17) throw IndexFel();
    if (!Huvud(Nr, Kort, kHuvud[plats])) {
        // Method 42 has its own listing text. It is stored after Huvud has returned false, so it
        // replaces whatever Uppgiftstext the place holds by then. The longer description is added
        // only when DetaljeradBeskrivning is set, and a call with Kort leaves the text alone.
        if (!Kort && metod == 42 && (Flaggor().KortBeskrivning || Flaggor().DetaljeradBeskrivning)) {
            QString rad = Txt("#", static_cast<int>(Nr), ". 3·10^9» watt / byte med lämpligt prefix ", "# ");
            if (Flaggor().DetaljeradBeskrivning)
                rad += Txt(NyRad(),
                           "#Ental · 10^(6, 9 eller 12)» watt# eller byte skall skrivas med hjälp av lämpligt prefix "
                           "i st. f. tiopotens. ",
                           NyRad());
            Plats(Nr).Uppgiftstext = rad;
        }
        return;
    }
    // The remainder selects the pattern and the half of the table selects the family. Method 42
    // gives plats 4, pattern 5 with Stor; method 51 gives plats 13, also pattern 5 but with Liten.
    KörMönster(Nr, plats % 9 + 1, plats < 9 ? Stor() : Liten());
}

}  // namespace

// The number passed on must equal the one in the method's name, as it alone decides heading,
// pattern and family.
void frmPrefix::Nr38(Byte& Nr, bool Kort) { Kör(Nr, Kort, 38); }
void frmPrefix::Nr39(Byte& Nr, bool Kort) { Kör(Nr, Kort, 39); }
void frmPrefix::Nr40(Byte& Nr, bool Kort) { Kör(Nr, Kort, 40); }
void frmPrefix::Nr41(Byte& Nr, bool Kort) { Kör(Nr, Kort, 41); }
void frmPrefix::Nr42(Byte& Nr, bool Kort) { Kör(Nr, Kort, 42); }
void frmPrefix::Nr43(Byte& Nr, bool Kort) { Kör(Nr, Kort, 43); }
void frmPrefix::Nr44(Byte& Nr, bool Kort) { Kör(Nr, Kort, 44); }
void frmPrefix::Nr45(Byte& Nr, bool Kort) { Kör(Nr, Kort, 45); }
void frmPrefix::Nr46(Byte& Nr, bool Kort) { Kör(Nr, Kort, 46); }
// From here plats is 9 or more, so the calls run the same nine patterns with Liten.
void frmPrefix::Nr47(Byte& Nr, bool Kort) { Kör(Nr, Kort, 47); }
void frmPrefix::Nr48(Byte& Nr, bool Kort) { Kör(Nr, Kort, 48); }
void frmPrefix::Nr49(Byte& Nr, bool Kort) { Kör(Nr, Kort, 49); }
void frmPrefix::Nr50(Byte& Nr, bool Kort) { Kör(Nr, Kort, 50); }
void frmPrefix::Nr51(Byte& Nr, bool Kort) { Kör(Nr, Kort, 51); }
void frmPrefix::Nr52(Byte& Nr, bool Kort) { Kör(Nr, Kort, 52); }
void frmPrefix::Nr53(Byte& Nr, bool Kort) { Kör(Nr, Kort, 53); }
void frmPrefix::Nr54(Byte& Nr, bool Kort) { Kör(Nr, Kort, 54); }
void frmPrefix::Nr55(Byte& Nr, bool Kort) { Kör(Nr, Kort, 55); }

}  // namespace zok
