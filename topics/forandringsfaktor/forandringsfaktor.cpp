/*
 * Produces exercises 1 to 13 on the ratio between a new and an old value, and sets up the table
 * that leads a type number to its method for all 32 types. Each method first passes its constant
 * header to the header call and stops if that returns false. The computed types then let Dra pick
 * a consistent triple of factor, old value and new value, and the question text leaves out
 * whichever of the three is asked for. Types 8 to 13 share three text builders that end in
 * SkrivBeräkning, while the others call SkrivUppgift themselves. Nothing drawn is kept in the
 * object, so a triple lives only for one call.
 */
#include "topics/forandringsfaktor/forandringsfaktor.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

frmFörändringsfaktor::frmFörändringsfaktor() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using G = frmFörändringsfaktor;
    // Each number must stand beside the method of the same number, since the pairing is written by
    // hand and a swapped pair would still compile. Types 1 to 13 are defined below, 14 to 24 in
    // procentforandring.cpp and 25 to 32 in upprepade.cpp.
    m_rutter = Ruttabell({
        {1, Metod(this, &G::Nr1)},   {2, Metod(this, &G::Nr2)},   {3, Metod(this, &G::Nr3)},
        {4, Metod(this, &G::Nr4)},   {5, Metod(this, &G::Nr5)},   {6, Metod(this, &G::Nr6)},
        {7, Metod(this, &G::Nr7)},   {8, Metod(this, &G::Nr8)},   {9, Metod(this, &G::Nr9)},
        {10, Metod(this, &G::Nr10)}, {11, Metod(this, &G::Nr11)}, {12, Metod(this, &G::Nr12)},
        {13, Metod(this, &G::Nr13)}, {14, Metod(this, &G::Nr14)}, {15, Metod(this, &G::Nr15)},
        {16, Metod(this, &G::Nr16)}, {17, Metod(this, &G::Nr17)}, {18, Metod(this, &G::Nr18)},
        {19, Metod(this, &G::Nr19)}, {20, Metod(this, &G::Nr20)}, {21, Metod(this, &G::Nr21)},
        {22, Metod(this, &G::Nr22)}, {23, Metod(this, &G::Nr23)}, {24, Metod(this, &G::Nr24)},
        {25, Metod(this, &G::Nr25)}, {26, Metod(this, &G::Nr26)}, {27, Metod(this, &G::Nr27)},
        {28, Metod(this, &G::Nr28)}, {29, Metod(this, &G::Nr29)}, {30, Metod(this, &G::Nr30)},
        {31, Metod(this, &G::Nr31)}, {32, Metod(this, &G::Nr32)},
    });
}

namespace {

constexpr const char* kNivåer = "s23yEtSYTN";

// A factor drawn in whole hundredths, an old value and the new value,
// factor · old, which is whole since the old value is a whole hundred.
struct Värden {
    // The factor times 100: 137 stands for 1,37. Keeping it as an integer lets nya be computed
    // without rounding.
    int hundradelar = 0;
    int gamla = 0;
    int nya = 0;

    // The divisor is 100.0 because an integer division would turn 137 into 1. Trailing zeros are
    // dropped, so 120 is shown as 1,2.
    QString Faktor() const { return TalTillSträng(hundradelar / 100.0, 2, false); }
};

// The two limits are in hundredths, so 101 to 199 gives factors between one and two. The old value
// is 11 to 99 times steg, and steg must be a multiple of 100. Example: hundredths 137, draw 24 and
// steg 1000 give gamla = 24000 and nya = 137 · 240 = 32880.
Värden Dra(int lägstaFaktor, int högstaFaktor, int steg) {
    Värden v;
    v.hundradelar = SlumpaHeltal(lägstaFaktor, högstaFaktor, 0);
    v.gamla = SlumpaHeltal(11, 99, 0) * steg;
    // Dividing first loses nothing as long as gamla is a multiple of 100. With a steg of 10, a
    // gamla of 110 would be cut to 1 here and the new value would be wrong.
    v.nya = v.hundradelar * (v.gamla / 100);
    return v;
}

// Built on the first call and shared afterwards. The text has no row break of its own, so the
// caller adds one.
const QString& DefinitionA() {
    static const QString s = QStringLiteral(
        "ÓSvar:Ò ÓA/Ò Med förändringsfaktorn menas svaret (kvoten) då man Ódividerar Nya värdet med det GamlaÒ. ");
    return s;
}

// Only types 3 and 4 pass a listrubrik; for the rest it stays null. The strings are kept as bare
// pointers, so they have to be literals or other static text.
constexpr Uppgiftshuvud Huvud60(const char* rubrik, bool miniräknare, int svårighet, const char* typer,
                                const char* beskrivning, const char* listrubrik = nullptr) {
    return {.version = 60,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .listform = {Listform::Slag::Inramad, listrubrik}};
}

// Shared by types 5 to 7, which ask for one rearrangement each of the same relation.
constexpr const char* kFormler = "Träning på sambandet mellan gamla värdet, nya värdet och förändringsfaktorn.  ";

// The promised range 1 < Ff < 2 is kept by the limits 101 and 199 in Nr1, not by anything in the
// header. Change the two together; the same goes for the other headers that state a range.
constexpr Uppgiftshuvud kNr1 = Huvud60("Vad är förändringsfaktor? ", true, 5, "BCT",
                                       "Förändringsfaktorns definition. Här blir 1 < Ff < 2. ");
constexpr Uppgiftshuvud kNr2 = Huvud60("Ber. Ff om Nya är... och Gamla är ...  ", true, 4, "C",
                                       "Förändringsfaktorn blir mindre än ett i denna uppgift. ");
constexpr Uppgiftshuvud kNr3 = Huvud60(
    "Förändringen om Ff>1  /  Ff<1  /  Ff = 1 ? ", false, 4, "BD",
    "Hur ser man på förändringsfaktorn, om det är en ökning eller en minskning.  ",
    "Förändringen om Ff > 1 /  Ff < 1 / Ff = 1 ? ");
constexpr Uppgiftshuvud kNr4 = Huvud60("När blir Ff>1 /  Ff<1 / Ff=1 ? ", false, 4, "BD",
                                       "Förändringsfaktorns storlek vid ökning / minskning / ingen förändring?  ",
                                       "När blir Ff > 1  /  Ff < 1  /  Ff = 1 ? ");
constexpr Uppgiftshuvud kNr5 = Huvud60("Hur få Ff av Gamla o Nya?", false, 4, "CD", kFormler);
constexpr Uppgiftshuvud kNr6 = Huvud60("Hur få Nya av Gamla o Ff?", false, 4, "CD", kFormler);
constexpr Uppgiftshuvud kNr7 = Huvud60("Hur få Gamla av Nya o Ff?", false, 4, "CD", kFormler);
constexpr Uppgiftshuvud kNr8 = Huvud60("Ff > 1. Beräkna Nya ", true, 4, "C",
                                       "Förändringsfaktorn och gamla värdet är givna. Nya värdet skall beräknas. Ff > 1. ");
constexpr Uppgiftshuvud kNr9 = Huvud60("Ff < 1. Beräkna Nya ", true, 4, "C",
                                       "Förändringsfaktorn och gamla värdet är givna. Nya värdet skall beräknas. Ff < 1. ");
constexpr Uppgiftshuvud kNr10 = Huvud60("Ff > 1. Beräkna Gamla ", true, 5, "C",
                                        "Förändringsfaktorn och nya värdet är givna. Gamla värdet skall beräknas. Ff > 1. ");
constexpr Uppgiftshuvud kNr11 = Huvud60("Ff < 1. Beräkna Gamla ", true, 6, "C",
                                        "Förändringsfaktorn och nya värdet är givna. Gamla värdet skall beräknas. Ff < 1. ");
constexpr Uppgiftshuvud kNr12 = Huvud60("Beräkna Ff (Svar>1)", true, 4, "C",
                                        "Gamla och nya värdena är givna. Förändringsfaktorn skall beräknas. Ff > 1.  ");
constexpr Uppgiftshuvud kNr13 = Huvud60("Beräkna Ff (Svar<1)", true, 4, "C",
                                        "Gamla och nya värdena är givna. Förändringsfaktorn skall beräknas. Ff < 1.  ");

// The worked solution of types 8 to 13: the formula row and the answer line,
// each ending in a row break; the short answer is the answer line.
void SkrivBeräkning(Byte Nr, const QString& fråga, const QString& formel, const QString& svar) {
    SkrivUppgift(Nr, fråga, Txt(formel, NyRad(), svar, NyRad()), Txt(svar, NyRad()), 0, 11);
}

// The question shows the old value and the factor, and nya appears only in the answer. With 1,37
// and 24000 the solution reads Nya = 1,37 · 24000 and the answer is 32880.
void NyaVärdet(Byte Nr, const Värden& v) {
    SkrivBeräkning(Nr,
                   Txt("Beloppet #", v.gamla, " kr# förändras med förändringsfaktorn ", v.Faktor(),
                       ". hur stort blir det nya beloppet? "),
                   Txt("#´´Nya = Ff · Gamla´´# ger #Nya = ", v.Faktor(), " · ", v.gamla, "# "),
                   Txt("ÓSvar:Ò Nya beloppet blir #Ó", v.nya, " krÒ.# "));
}

// The text in början must end right before the factor, which is placed directly after it. Because
// nya was made from gamla, the division comes back exactly: 32880 / 1,37 = 24000.
void GamlaVärdet(Byte Nr, const Värden& v, const char* början) {
    SkrivBeräkning(Nr,
                   Txt(början, v.Faktor(), " till #", v.nya, " kr.# Hur stort var beloppet före förändringen? "),
                   Txt("#´´Gamla = Nya/Ff´´# ger #Gamla = ", v.nya, " / ", v.Faktor(), "# "),
                   Txt("ÓSvar:Ò Gamla beloppet var #Ó", v.gamla, " krÒ.# "));
}

// Both passed texts must end inside an open # pair: början is closed by the # after the old
// amount, and formel by the # after the quotient. With 32880 / 24000 the answer is 1,37.
void Faktorn(Byte Nr, const Värden& v, const char* början, const char* formel) {
    SkrivBeräkning(Nr, Txt(början, v.gamla, " kr# till #", v.nya, " kr.# Hur stor är förändringsfaktorn? "),
                   Txt(formel, v.nya, " / ", v.gamla, "# "), Txt("ÓSvar:Ò Förändringsfaktorn är Ó", v.Faktor(), "Ò. "));
}

// One row couples a statement about the factor with the matching statement about the value.
// Question and answer are taken from the same row, so they can't contradict each other.
struct Fras {
    const char* relation;
    const char* förändring;
};

// Phrase k (1 to 3) of a table of three.
const Fras& FrasNr(const Fras (&fraser)[3], int k) {
    // The callers draw 1 to 3, so this stops an index that a later change might let out of range.
    // The returned reference points into the caller's table, which must outlive its use.
    if (k < 1 || k > 3) throw IndexFel();
    return fraser[k - 1];
}

}  // namespace

void frmFörändringsfaktor::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    // The factor starts at 1,01, so the price does rise, as the question says. Example: 125 and
    // 4800 give 125 · 48 = 6000.
    const Värden v = Dra(101, 199, 100);
    const QString fråga = Txt("Ett pris ökas från #", v.gamla, " kr# till #", v.nya, " kr.# ", NyRad(),
                              "A/ Vad menas med förändringsfaktorn?", NyRad(), "B/ Hur stor är den i detta fall? ");
    const QString b = Txt("#ÓB/Ò Förändringsfaktorn är Ó", v.Faktor(), "Ò.#");
    // The full solution shows the division between definition and result; the short answer leaves
    // that row out.
    SkrivUppgift(Nr, fråga, Txt(DefinitionA(), NyRad(), "(Dividera) ", v.nya, "/", v.gamla, NyRad(), b),
                 Txt(DefinitionA(), NyRad(), b), 0, 11);
}

void frmFörändringsfaktor::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    // An upper limit of 99 makes the number of people fall. The smallest case is 67 · 11 = 737,
    // and the result is a whole number of people since the old value is a whole hundred.
    const Värden v = Dra(67, 99, 100);
    const QString fråga = Txt("Antalet innevånare  i en by minskar från ", v.gamla, " personer till ", v.nya,
                              " personer. Beräkna förändringsfaktorn. ");
    const QString svar = Txt("ÓSvar:Ò Förändringsfaktorn blir Ó", v.Faktor(), "Ò. ", NyRad());
    SkrivUppgift(Nr, fråga,
                 Txt("(Nya antalet dividerat med det gamla) ", NyRad(), v.nya, "/", v.gamla, " ", NyRad(), svar), svar,
                 0, 11);
}

void frmFörändringsfaktor::Nr3(Byte& Nr, bool Kort) {
    // This header carries its own list heading, hence the other header call than in types 1 and 2.
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    static constexpr Fras fraser[3] = {{"större än", "blivit större än"},
                                       {"lika med", "är lika stort som"},
                                       {"mindre än", "blivit mindre än"}};
    // The row decides both texts: 3 asks about a factor less than one and answers that the new
    // value has become smaller than the old.
    const Fras& f = FrasNr(fraser, SlumpaHeltal(1, 3, 0));
    const QString svar = Txt("ÓSvar:Ò Att förändringsfaktorn är ", f.relation, " ett innebär, att Ónya värdet ",
                             f.förändring, " det gamla värdetÒ. ");
    SkrivUppgift(Nr, Txt("Hur ändras ett belopp om förändringsfaktorn är ", f.relation, " ett? "), svar, svar, 0, 11);
}

void frmFörändringsfaktor::Nr4(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr4)) return;
    // Type 3 the other way round: the question shows förändring and the answer gives relation. The
    // phrases are worded for this sentence, so the table can't be shared with Nr3.
    static constexpr Fras fraser[3] = {
        {"större än", "blir större"}, {"lika med", "inte förändras"}, {"mindre än", "blir mindre"}};
    const Fras& f = FrasNr(fraser, SlumpaHeltal(1, 3, 0));
    const QString svar = Txt("ÓSvar:Ò Om ett värde ", f.förändring, ", innebär det att Óförändringsfaktorn är ",
                             f.relation, " ettÒ. ");
    SkrivUppgift(Nr, Txt("Vad kan man säga om förändringsfaktorns storlek, om ett värde ", f.förändring, "? "), svar,
                 svar, 0, 11);
}

void frmFörändringsfaktor::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // Nothing is drawn in types 5 to 7. The rule itself is both the solution and the short answer.
    const QString svar = QStringLiteral(
        "ÓSvar:Ò Förändringsfaktorn är svaret på Ódivisionen mellan nya och gamla värdetÒ #(´´Ff = Nya/Gamla´´).# ");
    SkrivUppgift(Nr,
                 QStringLiteral("Hur räknar man ut förändringsfaktorn, om man vet värdena före och efter förändringen? "),
                 svar, svar, 0, 11);
}

void frmFörändringsfaktor::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const QString svar = QStringLiteral("ÓSvar:Ò Nya värdet fås, om man Ómultiplicerar förändringsfaktorn med gamla "
                                        "värdet Ò. #(´´Nya = Ff · Gamla´´).# ");
    SkrivUppgift(Nr,
                 QStringLiteral("Hur räknar man ut nya värdet, om man vet värdet före förändringen och "
                                "förändringsfaktorn? "),
                 svar, svar, 0, 11);
}

void frmFörändringsfaktor::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const QString svar = QStringLiteral("ÓSvar:Ò Gamla värdet fås, om man Ódividerar nya värdet med "
                                        "förändringsfaktornÒ. #(´´Gamla = Nya/Ff´´).# ");
    SkrivUppgift(Nr,
                 QStringLiteral("Hur räknar man ut gamla värdet, om man vet värdet efter förändringen och "
                                "förändringsfaktorn? "),
                 svar, svar, 0, 11);
}

void frmFörändringsfaktor::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // Old amounts run from 11000 to 99000, and the largest new amount is 199 · 990 = 197010.
    NyaVärdet(Nr, Dra(101, 199, 1000));
}

void frmFörändringsfaktor::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    // The smaller step gives old amounts of 1100 to 9900; the lowest new amount is 45 · 11 = 495.
    NyaVärdet(Nr, Dra(45, 99, 100));
}

void frmFörändringsfaktor::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    GamlaVärdet(Nr, Dra(101, 199, 1000), "Ett belopp växer med förändringsfaktorn ");
}

void frmFörändringsfaktor::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    // The factor stays between 0,64 and 0,99, which fits the word "minskar" in the opening.
    GamlaVärdet(Nr, Dra(64, 99, 1000), "Ett belopp minskar med förändringsfaktorn ");
}

void frmFörändringsfaktor::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    Faktorn(Nr, Dra(101, 199, 1000), "Ett belopp ökar från #", "#´´Ff = Nya/Gamla´´# ger #Ff = ");
}

void frmFörändringsfaktor::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    // The lowest case is 4950 / 11000 = 0,45. The opening leaves its # open for the amount that
    // Faktorn adds.
    Faktorn(Nr, Dra(45, 99, 1000), "Ett belopp minskar från #", "#´´Ff = Nya/gamla´´# ger #Ff = ");
}

}  // namespace zok
