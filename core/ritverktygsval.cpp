/*
 * Holds the drawing tools' shared choices and turns typed measures into numbers for the page.
 * Texts, flags, the size in mm, the box settings and two switches are function-local statics
 * handed out by reference, so a change made through one caller is seen by the next.
 * SkrivRitexempel fills that state with a worked example for a tool numbered from 1. Independently
 * of it, typed texts are read as numbers, checked against limits or the A4 page, and scaled from
 * millimetres to twips.
 */
#include "core/ritverktygsval.h"

#include "core/rutetal.h"

#include "core/fel.h"
#include "core/taltext.h"


#include <cmath>
#include <initializer_list>

namespace zok {

// Valid indices are 0 to 150. The test is made on the signed int, because a negative index would
// become a huge one in the cast to size_t.
QString& Ritverktygsval::operator[](int i) {
    if (i < 0 || i > 150) throw IndexFel();
    return v_[static_cast<std::size_t>(i)];
}
const QString& Ritverktygsval::operator[](int i) const {
    if (i < 0 || i > 150) throw IndexFel();
    return v_[static_cast<std::size_t>(i)];
}
// Entry 0 lies outside the loop and keeps its text.
void Ritverktygsval::Töm() {
    for (int i = 1; i <= 150; ++i) v_[static_cast<std::size_t>(i)].clear();
}
Ritverktygsval& RitVerktygsVal() {
    static Ritverktygsval v;
    return v;
}

bool& Ritverktygsflaggor::operator[](int i) {
    if (i < 0 || i > 120) throw IndexFel();
    return v_[static_cast<std::size_t>(i)];
}
bool Ritverktygsflaggor::operator[](int i) const {
    if (i < 0 || i > 120) throw IndexFel();
    return v_[static_cast<std::size_t>(i)];
}
// The lowest set flag among 1 to 100 wins: with 5 and 9 set the result is 5. Flag 0 and flags 101
// to 120 can be set but are not looked at here.
std::optional<int> Ritverktygsflaggor::Flaggad() const {
    for (int i = 1; i <= 100; ++i)
        if (v_[static_cast<std::size_t>(i)]) return i;
    return std::nullopt;
}
// Unlike Töm for the texts, this also resets index 0.
void Ritverktygsflaggor::Nollställ() { v_.fill(false); }
Ritverktygsflaggor& RitVerktygAktivt() {
    static Ritverktygsflaggor f;
    return f;
}

Enkel& RitStorlekMm() {
    static Enkel mm = 0;
    return mm;
}
Rätblocksinställningar& Rätblocket() {
    static Rätblocksinställningar r;
    return r;
}
bool& StambladSorterat() {
    static bool b = false;
    return b;
}
bool& LådagramFrånStamblad() {
    static bool b = false;
    return b;
}

namespace {

struct Verktyg {
    const char16_t* namn;
    const char16_t* fönster;
};
// The position gives the tool number: row 0 is tool 1, and the order must agree with the cases in
// SkrivRitexempel. Tools 6 and 7 share one window, so the window name alone does not tell them
// apart. A row too few would still compile and leave null pointers in the last one.
const std::array<Verktyg, kRitVerktygAntal> kVerktyg{{
    {u" Rätblock", u"frmRitaRätblock"},
    {u"Triangel", u"frmRitaTriangel"},
    {u"Histogram", u"frmRitaHistogram"},
    {u"Stapeldiagram", u"frmRitaStapeldiagram"},
    {u"Stolpdiagram", u"frmRitaStolpDiagram"},
    {u"Linjediagram", u"frmRitaLinjeDiagram"},
    {u"Plottningsdiagram", u"frmRitaLinjeDiagram"},
    {u"Cirkeldiagram", u"frmRitaCirkelDiagram"},
    {u"Stambladsdiagram", u"frmStambladsdiagram"},
    {u"Lådagram", u"frmRitaLådagram"},
    {u"Enhetscirkeln", u"frmEnhetscirkeln"},
}};

// Takes the tool number counted from 1 and throws IndexFel outside 1 to kRitVerktygAntal, which
// also guards the two name functions below.
const Verktyg& VerktygNr(int n) {
    if (n < 1 || n > kRitVerktygAntal) throw IndexFel();
    return kVerktyg[static_cast<std::size_t>(n - 1)];
}

// Entries from index `från` on, one text each (nullptr: left empty).
void Skriv(int från, std::initializer_list<const char16_t*> texter) {
    int i = från;
    for (const char16_t* t : texter) {
        // A nullptr skips the write but still uses up its index. With från = 11 and the seventh
        // text null, entry 17 keeps what it had and the eighth text goes to 18.
        if (t) RitVerktygsVal()[i] = QString::fromUtf16(t);
        ++i;
    }
}

// The rounding comes before any scaling or page test, so the check and the conversion work from
// the same millimetre value.
double RundadeMm(const QString& text) { return HalvaTillJämn(LäsRittal(text)); }

}  // namespace

const std::array<const char16_t*, 25> kStambladsexempel{
    u"3",  u"17", u"8",  u"29", u"23", u"36", u"26", u"7",  u"33", u"8",  u"40", u"20", u"32",
    u"40", u"11", u"33", u"19", u"19", u"25", u"25", u"17", u"29", u"4",  u"37", u"17"};

QString RitverktygNamn(int verktyg) { return QString::fromUtf16(VerktygNr(verktyg).namn); }
QString RitverktygFönster(int verktyg) { return QString::fromUtf16(VerktygNr(verktyg).fönster); }

// Writes on top of what the store already holds; entries that are skipped or not listed keep their
// earlier text. Going from tool 6 to tool 7, for example, leaves entries 30, 31 and 60 to 64 from
// the line chart unless Töm is called in between.
void SkrivRitexempel(int verktyg) {
    // Called only for its range check, so a bad number throws before anything is written.
    VerktygNr(verktyg);
    switch (verktyg) {
    case 1: {
        Rätblocksinställningar& r = Rätblocket();
        // The whole struct is replaced, so a setting not named here goes back to its default
        // instead of keeping an earlier choice.
        r = Rätblocksinställningar{.RätblockBas = 5.5F, .RätblockHöjd = 4, .RätblockDjup = 3, .RätblockRotera = 0,
                                   .RätblockFrånSidan = 20, .RätblockUppifrån = 10, .RätblockAvstånd = 40,
                                   .RätblockMmUppifrån = 25, .RätblockMmHöger = 25};
        RitStorlekMm() = 140;
        Skriv(11, {u"A", u"B", u"C", u"D", u"E", u"F", nullptr, u"H"});
        Skriv(21, {u"3", u"4", u" Sida 34 ", u"5", u"8", u" x cm "});
        Skriv(61, {u"6", u"4", u" Diag 64 ", u"7", u"4", nullptr});
        Skriv(101, {u"1", u"2", u"3", u"0", u"1", u"90°", u"7", u"4", u"6", u"1", u"0", u"x°", u"Rätblock "});
        break;
    }
    case 2:
        Skriv(2, {u"10", u"5,5", u"6", u"0", u"A", u"C", u"B", u" 10 cm ", u" 6 cm ", u" 5,5 cm ", u"x", u"y", u"z",
                  u"0", nullptr, u"0", u"0", u"1", nullptr, nullptr, u"D", nullptr, nullptr, u"Höjd", nullptr,
                  u"110", u"25", u"45", u"Triangel "});
        break;
    case 3:
        Skriv(2, {u"Histogram"});
        Skriv(7, {u"5", u"0", u"0", u"80"});
        Skriv(15, {u"8", u"20", u"15", u"35", u"47", u"41", u"54", u"20", u"36", u"12", u"0", u"4"});
        Skriv(27, {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"0", u"1", u"2", u"3"});
        Skriv(47, {u"100", u"40", u"55"});
        Skriv(60, {u"X-axelrubrik", u"Y-axelrubrik", u"1", u"30"});
        break;
    case 4:
        // The axis breaks "no" as the tool reads them.
        Skriv(10, {u"Stapeldiagram", u"X-axelrubrik", u"Y-axelrubrik", u"0", u"0", u"0", u"100"});
        Skriv(20, {u"Ida", u"Bo", u"Fia", nullptr, u"Tor", u"Py", nullptr, u"Per", u"Alf", u"Siv", nullptr, nullptr});
        Skriv(40, {u"14", u"81", u"23", nullptr, u"11", u"50", u"74", u"91", u"0", u"63", nullptr, nullptr});
        Skriv(60, {u"0", u"1", u"2", nullptr, u"4", u"5", u"6", u"7", u"0", u"1", nullptr, nullptr});
        Skriv(75, {u"100", u"40", u"55"});
        break;
    case 5:
        Skriv(10, {u"Stolpdiagram", u"X-axelrubrik", u"Y-axelrubrik", u"0", u"0", u"0", u"100"});
        Skriv(18, {u"3"});
        // The 21 positions here, 21 to 41, run parallel to 51 to 71 below; the gaps need not
        // coincide: label 32 is skipped while 62 gets "50".
        Skriv(21, {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"1", u"2", u"3", u"4", nullptr, u"6", u"7", u"Mg", u"He",
                   nullptr, u"Au", u"Ag", u"Fe", u"Pb"});
        Skriv(51, {u"8", u"14", nullptr, u"0", u"35", u"47", u"13", u"38", u"67", u"80", u"59", u"50", u"46", u"37",
                   u"43", u"12", nullptr, u"19", u"4", u"11", u"2"});
        Skriv(75, {u"100", u"40", u"55"});
        break;
    case 6:
    case 7: {
        // Both tools use the same entry numbers and differ in texts and list lengths: the line
        // chart fills 20 to 31, the other one 20 to 29.
        const bool linje = verktyg == 6;
        Skriv(2, {linje ? u"Linjediagram" : u"Plottningsdiagram", linje ? u"X-axelrubrik" : u"Deltagare",
                  linje ? u"Y-axelrubrik" : u"Poäng", u"0", linje ? u"S" : u"T", u"0", u"60", u"0", u"0",
                  linje ? u"100" : u"60"});
        Skriv(15, {u"100", u"15", u"35"});
        if (linje)
            Skriv(20, {u"3", u"6", u"9", u"12", u"15", u"14", u"40", u"24", u"27", u"60", u"53", u"44"});
        else
            Skriv(20, {u"3", u"6", u"9", u"12", u"15", u"14", u"40", u"24", u"27", u"30"});
        if (linje)
            Skriv(50, {u"43", u"46", nullptr, nullptr, nullptr, nullptr, nullptr, u"24", u"17", u"20", u"40", u"36",
                       u"39", u"42", u"40"});
        else
            Skriv(50, {u"43", u"46", nullptr, u"22", u"45", nullptr, nullptr, u"24", u"17", u"20"});
        Skriv(80, {u"Al", u"Bo", nullptr, u"Dan", u"Eli", u"Fia", u"Gry", u"Ida", u"Jan", u"Kaj"});
        Skriv(kLinjeRubrikEtikett, {linje ? u"Rita ett linjediagram" : u"Rita plottningsdiagram "});
        Skriv(71, {u"1", u"1", linje ? u"1" : u"0"});
        break;
    }
    case 8:
        Skriv(121, {u"100", u"45", u"60", u"Poäng på provet"});
        // Each row takes up to eight entries and starts ten after the one before, so row n begins
        // at 10(n - 1) + 1 and the last one at 61.
        Skriv(1, {u"67", u"Bo", u"1", u"0", u"0", nullptr, u"0", u"1"});
        Skriv(11, {u"22", u"Lisa", u"0", u"1", u"1", u"23°", u"0", u"1"});
        Skriv(21, {u"11", u"Orvar", u"0", u"0", u"0", nullptr, u"0", u"1"});
        Skriv(31, {u"40", u"Fia", u"1", u"1", u"0", nullptr, u"0", u"2"});
        Skriv(41, {u"23", u"Sten", u"1", u"0", u"0", nullptr, u"0", u"1"});
        Skriv(51, {u"99", u"Myran", u"0", u"1", u"1", u"x°", nullptr, u"1"});
        Skriv(61, {u"7", u"Ture", u"0", u"1", u"0", u"0", u"0", u"0"});
        break;
    case 9:
        // The example list counts from 0 and the entries from 1, so the values land in 1 to 25.
        for (int i = 0; i < 25; ++i) RitVerktygsVal()[i + 1] = QString::fromUtf16(kStambladsexempel[static_cast<std::size_t>(i)]);
        break;
    default: break;  // the box plot and the unit circle write no entries
    }
}

double LäsRittal(const QString& text) {
    // A box's number as the box reads it; any other text up to its first
    // character that cannot continue a number.
    return LäsTal(Rutetalstext(text).value_or(KommaTillpunkt(text)));
}

// Blank text counts as 0 and is therefore accepted only when the limits include 0; with 1 to 10 it
// is refused.
std::optional<double> RittalInom(const QString& text, double minst, double störst) {
    const std::optional<double> v = text.trimmed().isEmpty() ? std::optional<double>(0.0) : LäsRutetal(text);
    // Written as a negated "inside" test so that a NaN, which fails both comparisons, is refused
    // as well.
    if (!v || !(*v >= minst && *v <= störst)) return std::nullopt;
    return v;
}

// Meant for a text RittalInom has refused: it does not test the limits itself. Text that is no
// number gets its own message; a blank or a number outside the limits gets the one naming the
// range.
QString RittalFel(const QString& text, const QString& ruta, double minst, double störst) {
    if (!text.trimmed().isEmpty() && !LäsRutetal(text)) return InteEttTalText(ruta, text);
    return TalrutansGränser(ruta, minst, störst);
}

QString TalrutansGränser(const QString& ruta, double minst, double störst) {
    return QStringLiteral("Rutan \"") + ruta.trimmed() + QStringLiteral("\" tar bara tal från ") + Taltext(minst) +
           QStringLiteral(" till ") + Taltext(störst) + QStringLiteral("! ");
}

// Each measure has its own factor, so the three functions are not interchangeable. A side of 140
// mm gives 7909.65 before CInt makes it a Heltal.
Heltal SidaMmTillTwips(const QString& mm) { return CInt(RundadeMm(mm) * 56.4975); }
Enkel VänsterMmTillTwips(const QString& mm) { return CSng(RundadeMm(mm) * 56.338); }
Enkel UppifrånMmTillTwips(const QString& mm) { return CSng(RundadeMm(mm) * 56.657); }

namespace {
const QString kPapperetFel = QStringLiteral("Bilden måste få plats på ett A4-papper: sidlängden större än 0 mm, avstånden minst 0 mm, "
                          "sidlängd + avstånd från vänsterkant högst 210 mm och sidlängd + avstånd från överkant "
                          "högst 297 mm. ");
}

// An empty result means the measures fit; otherwise it holds the message to show. The side counts
// in both directions: 140 mm with 70 from the left gives exactly 210 and passes, 71 is refused.
std::optional<QString> KontrolleraUtskriftsmått(const QString& sida, const QString& uppifrån,
                                                const QString& vänster) {
    bool godtas = false;
    try {
        const double s = RundadeMm(sida), u = RundadeMm(uppifrån), v = RundadeMm(vänster);
        godtas = s > 0 && u >= 0 && v >= 0 && s + v <= 210 && s + u <= 297;
    } catch (const Överflöde&) {
        // Only Överflöde is turned into a refusal; another exception from the reading goes on to
        // the caller.
        godtas = false;  // a number beyond every range
    }
    if (godtas) return std::nullopt;
    return kPapperetFel;
}

// Tests the side alone, against RittalInom's default limits and without rounding, yet answers with
// the same paper message.
std::optional<QString> KontrolleraFörhandsstorlek(const QString& sida) {
    if (RittalInom(sida)) return std::nullopt;
    return kPapperetFel;
}

// No answer or a blank one gives factor 0, while an empty result means the answer was refused;
// callers must keep the two apart.
std::optional<Byte> LäsLinjefaktor(const std::optional<QString>& svar) {
    if (!svar || svar->trimmed().isEmpty()) return Byte{0};
    // The answer is a whole number and nothing else: "2 mm" or "2,5" is no factor.
    const std::optional<double> f = LäsRutetal(*svar, kHeltal);
    // The range test has to come before the cast, since converting a double that does not fit the
    // target type is undefined: "255" passes, "256" is refused.
    if (!f || !(*f >= 0 && *f <= 255)) return std::nullopt;
    return static_cast<Byte>(*f);
}

}  // namespace zok
