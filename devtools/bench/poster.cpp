// The entries of the procedure test bench: label, prompts and what
// "Verkställ" does, one row per wired entry.
#include "devtools/bench/frmtestamodule3.h"

#include "core/delbarhet.h"
#include "core/fel.h"
#include "core/geometri.h"
#include "core/markup.h"
#include "core/namn.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/utyta.h"
#include "core/win1252.h"
#include "platform/fonstermatt.h"
#include "core/yta.h"
#include "typeset/radbrytning.h"
#include "typeset/skrivord.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <QRegularExpression>

namespace zok {

// The position in the array is the number that Bygg uses as its key: "Avrundat" stands at 4 and
// p[4] runs it. A label put in or taken out in the middle would shift the ones after it away from
// their entries. Position 0 is blank because the entries are numbered from 1.
const std::array<const char*, 68>& Bänketiketter() {
    static const std::array<const char*, 68> e{
        "",
        "  AlgebraTermTillPDF", "  AritmetiskTerm", "  ASC-tecknen", "  Avrundat", "  Avstånd",
        "  AvståndTillLinje", "  Binom", "  Bytrad", "  DelarText", "  Delbara", "  Ekvation",
        "  GraderTillRad", "  kFormeln", "  KoeffAndraGrad1 ", "  KoeffAndraGrad2 ", "  KoeffTredjeGrad1 ",
        "  KoeffTredjeGrad2 ", "  KommaTillpunkt", "  log10 ", "  MedEvParentes", "  MedParentes ", "  MGN ",
        "  Polynom", "  PolynomBeräknat", "  PolynomBeräknatParenteserKvar", "  PolynomBeräknatTermerkvar",
        "  PolynomErsatt", "  PolynomUtvecklat", "  Primtal ", "  RadTillGrader ", "  Riktning ",
        "  SlumpaBokstav ", "  SlumpaHeltal ", "  SlumpaOmEkvation ", "  SlumpaOrdning ", "  SGF ", "  Talpar",
        "  TalTillSträng", "  TalTillText", "  ", "  TeckenNummer", "  Term", "  Termisera ", "  TillBråk ",
        "  TillGällande", "  TillGrundPotensForm ", "  TiotalTillText", "  UnderTjugoTillText",
        "  UnderTusenTillText", "  VersalFörst", "  VinkelMellan ", "  VinkelMellanTrePunkter", "  xRiktAv",
        "  yRiktAv", "  SlumpaStatistikUnderlag", "  SorteraStatistikUnderlag", "  RörOmStatistikUnderlag",
        "  SH (SlumpaHeltal)", "  Namn ", "  VeckoDag ", "  Månad ", "  GrundTemp", "  ExaktLika", "  Potens",
        "  RiktningMellan", "  Bråk", "  KanSkrivasDecimalt"};
    return e;
}

namespace {

// --- Conversions of typed text -------------------------------------------------
double Tal(const QString& t) {
    const QString s = t.trimmed();
    // The &H and &O prefixes mark hexadecimal and octal whole numbers. "&HFF" drops two characters
    // and reads FF in base 16, giving 255, and "&O17" gives 15. If the digits don't parse in that
    // base the result is 0, not an exception.
    if (s.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive) ||
        s.startsWith(QStringLiteral("&O"), Qt::CaseInsensitive)) {
        bool ok = false;
        // Indexing character 1 is within bounds here because one of the two-character prefixes has
        // just matched.
        const qlonglong v = s.mid(2).toLongLong(&ok, s.at(1).toUpper() == QLatin1Char('H') ? 16 : 8);
        return ok ? static_cast<double>(v) : 0;
    }
    return LäsTal(t);
}
float EnkelTal(const QString& t) {
    const double v = Tal(t);
    // The size is tested while the value is still a double, because converting an out-of-range
    // double to float is undefined in C++. For example, 1e39 throws Överflöde, while 1e38 fits and
    // is narrowed.
    if (std::fabs(v) > std::numeric_limits<float>::max()) throw Överflöde();
    return static_cast<float>(v);
}
Heltal Hel(const QString& t) { return CInt(Tal(t)); }
Långt Lång(const QString& t) { return CLng(Tal(t)); }
// Accepts the words True and False in any case, otherwise text that begins like a number, where
// anything but zero is true. Everything else throws, including an empty box, so an entry that
// allows an empty box must test for that before calling.
bool Flagga(const QString& t) {
    const QString s = t.trimmed();
    if (s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (s.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    // Only the start of the text is matched: an optional sign, then a digit, a point followed by a
    // digit, or an &H or &O prefix. Thus "-1" and ".5" pass on to Tal, while "ja" is refused.
    static const QRegularExpression tal(QStringLiteral("^[+-]?(\\d|\\.\\d|&[HhOo])"));
    if (!tal.match(s).hasMatch()) throw OgiltigtArgument(QStringLiteral("Ingen sanningsvärde: ") + t);
    return Tal(t) != 0;
}
// Unlike Flagga this makes no format check and gives the words True and False no special reading;
// the text goes straight to Tal.
bool EjNoll(const QString& t) { return Tal(t) != 0; }
// The result is exactly one character: "xy" becomes "x" and an empty box becomes a space. Callers
// that want an empty box to mean "keep the old letter" must therefore test the box itself first.
QString Bokstav(const QString& t) { return t.isEmpty() ? QStringLiteral(" ") : t.left(1); }
QString Sanning(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

struct Post {
    // Each pair is a box number and the prompt written into that box. The pointers refer to string
    // literals, which live as long as the program, and SkrivBänkprompter decodes them as UTF-8.
    std::vector<std::pair<int, const char*>> prompter;
    std::function<void(frmTestaModule3&)> kör;
};

}  // namespace

// The entries are lambdas that capture nothing. Whatever they need comes from the form passed in
// or from the shared drawing surface and row table, so one table can serve every call.
struct Bänkposter {
    using F = frmTestaModule3;
    static QString t(F& f, int n) { return f.T(n).Text(); }
    static void Svar(F& f, const QString& s) { f.Text11.SetText(s); }
    static void Skriv(F& f, const QString& s) { f.Skrivrad(s); }
    static void Rensa(F& f) { f.RensaBild(); }
    static void Etikett(F& f) { f.SkrivEtikett(); }
    // This state belongs to the form and outlives a click. Several entries store their flags,
    // letters and exponents here, and entries 39 and 42 fall back on the stored values when a box
    // is empty, so what one entry writes can show up in another.
    static F::Tillstånd& L(F& f) { return f.m_läge; }
    static double S() { return Metrik().Skärmskala; }

    // The table is built at the first call and kept from then on. BänkpostKopplad,
    // SkrivBänkprompter and KörBänkpost look in this same map, so they agree on which entries
    // exist.
    static const std::map<int, Post>& Tabell() {
        static const std::map<int, Post> p = Bygg();
        return p;
    }

    // The keys have gaps on purpose of lookup: a number such as 2 has a label but no row here, and
    // the three functions at the end of the namespace treat it as not wired. A new row needs the
    // key that matches its label's position.
    static std::map<int, Post> Bygg() {
        std::map<int, Post> p;
        p[1] = {{{1, "Först?"}, {2, "Koeff"}, {3, "Bokstav1"}, {4, "Exp1"}, {6, "Bokstav2"}, {7, "Exp2"},
                 {8, "Bokstav3"}, {9, "Exp3"}},
                [](F& f) {
                    auto& l = L(f);
                    l.Flagga1 = Flagga(t(f, 1));
                    // The coefficient is converted before the letters are stored. If it overflows,
                    // the letters of the previous click remain, although Flagga1 has already been
                    // replaced.
                    const float k = EnkelTal(t(f, 2));
                    l.Bokstav1 = Bokstav(t(f, 3));
                    l.Bokstav2 = Bokstav(t(f, 6));
                    l.Bokstav3 = Bokstav(t(f, 8));
                    Svar(f, AlgebraTermTillPDF(l.Flagga1, k, l.Bokstav1, t(f, 4), l.Bokstav2, t(f, 7), l.Bokstav3,
                                               t(f, 9)));
                    Ut().SetFontSize(40 * S());
                    Etikett(f);
                    // DelaText reads the answer back from Text11, so Svar must have run first. It
                    // leaves the pieces in the shared table that Radbrytning() returns, and the
                    // two calls below draw words 1 and 2 of row 1 from there.
                    DelaText(f.Text11.Text(), 7000);
                    SkrivOrd(0, 1000, Radbrytning().Rader(1, 1));
                    SkrivOrd(Ut().TextWidth(QStringLiteral("HH")), 1000, Radbrytning().Rader(1, 2));
                }};
        // The prompt list is empty because the prompts of this entry show the current font and
        // size; SkrivBänkprompter composes them when they are needed.
        p[3] = {{}, [](F& f) {
                    const Heltal från = Hel(t(f, 1)), till = Hel(t(f, 2));
                    const double storlek = Tal(t(f, 3));
                    // The limits apply only when there is something to draw. A range of 250 to 260
                    // throws, while 260 to 250 passes and the loop below runs zero times.
                    if (från <= till && (från < 0 || till > 255))
                        throw OgiltigtArgument(QStringLiteral("Teckenkoderna går från 0 till 255"));
                    // Written as a negated comparison so that a value that is not a number is
                    // refused together with zero and negative sizes.
                    if (!(storlek > 0) || storlek > 2000) throw OgiltigtArgument(QStringLiteral("Ogiltig storlek"));
                    Yta& ut = Ut();
                    ut.SetFontName(f.Text11.Text());
                    ut.SetFontSize(storlek);
                    // Clearing comes after the checks, so refused input leaves the earlier picture
                    // standing.
                    Rensa(f);
                    // The picture width is scaled by the screen factor once
                    // more here, as the window has always done.
                    const double gräns = 0.82 * f.pctBildruta.Width() * S();
                    for (int kod = från; kod <= till; ++kod) {
                        ut.Print(QString::number(kod) + QStringLiteral("  ") + ChrS(kod) + QStringLiteral("    "),
                                 true);
                        // The position is tested after each character has been printed. The item
                        // that crosses the limit therefore stays on its row, and the next one
                        // starts a new row.
                        if (ut.CurrentX() > gräns) ut.PrintNyRad();
                    }
                }};
        p[4] = {{{1, "Tal1"}, {2, "Tal2"}, {3, "Antal dec"}}, [](F& f) {
                    const float a = EnkelTal(t(f, 1)), b = EnkelTal(t(f, 2));
                    // Floating-point division by zero would give an infinity or a non-number
                    // without any exception, so zero is caught here and reported as its own error.
                    if (b == 0) throw DivisionMedNoll();
                    const float q = a / b;
                    // Two values that each fit in a float can still have a quotient that doesn't:
                    // 1e38 divided by 1e-5 is 1e43, above the float limit of about 3.4e38.
                    if (!std::isfinite(q)) throw Överflöde();
                    Svar(f, Taltext(Avrundat(q, Hel(t(f, 3)))));
                }};
        p[9] = {{{1, "Nämnaren"}, {2, "Singularis?"}}, [](F& f) {
                    const Långt n = Lång(t(f, 1));
                    L(f).Flagga1 = EjNoll(t(f, 2));
                    Svar(f, DelarText(n, L(f).Flagga1));
                }};
        p[10] = {{{1, "Ena talet"}, {2, "Andra talet"}}, [](F& f) {
                     (void)Hel(t(f, 1));
                     (void)Hel(t(f, 2));
                 }};
        p[18] = {{{11, "Skriv strängen med kommana här. "}}, [](F& f) {
                     Rensa(f);
                     // Text11 holds the input in this entry, so the answer is written with Skriv
                     // instead of Svar, which would replace what the user typed.
                     Skriv(f, KommaTillpunkt(f.Text11.Text()));
                 }};
        p[19] = {{{1, "Talet"}}, [](F& f) {
                     const double x = Tal(KommaTillpunkt(t(f, 1)));
                     // The qualified name picks the project's own log10, not the one from <cmath>.
                     // It is computed before the picture is cleared, so an exception leaves the
                     // old picture in place.
                     const double v = zok::log10(x);
                     Rensa(f);
                     PrintTal(Ut(), v, false);
                     // PrintTal draws directly on the surface and bypasses Skriv, so the printed
                     // text has to be added to m_utskrifter by hand.
                     f.m_utskrifter.append(Taltext(v));
                 }};
        p[20] = {{{11, "Skriv talet här (Decimalkomma INTE punkt). "}}, [](F& f) {
                     const float v = EnkelTal(KommaTillpunkt(f.Text11.Text()));
                     Rensa(f);
                     Skriv(f, MedEvParentes(v));
                 }};
        p[31] = {{{1, "xFrån "}, {2, "YFrån "}, {3, "xTill"}, {4, "yTill"}, {5, "Radianer?"}}, [](F& f) {
                     const Heltal a = Hel(t(f, 1)), b = Hel(t(f, 2)), c = Hel(t(f, 3)), d = Hel(t(f, 4));
                     L(f).Flagga1 = Flagga(t(f, 5));
                     Svar(f, Taltext(Riktning(a, b, c, d, L(f).Flagga1)));
                 }};
        p[36] = {{{1, "Tal 1"}, {2, "Tal 2"}},
                 [](F& f) { Svar(f, Taltext(SGF(Hel(t(f, 1)), Hel(t(f, 2))))); }};
        p[37] = {{{1, "X-kord "}, {2, "Y-kord "}, {3, "Ant dec"}, {4, "Decnollor?"}}, [](F& f) {
                     const float x = EnkelTal(t(f, 1)), y = EnkelTal(t(f, 2));
                     // The answer about zeros is read as a whole number here and compared with 0,
                     // so 1 or 2 turns them on. Flagga is not involved.
                     const Heltal d = Hel(t(f, 3)), n = Hel(t(f, 4));
                     Svar(f, Talpar(x, y, d, n != 0));
                 }};
        p[38] = {{{1, "Talet"}, {3, "Antal dec"}, {4, "Skriv nollor?"}}, [](F& f) {
                     // The number stays a double all the way to TalTillSträng, so it isn't first
                     // rounded to the precision of a float as in the entries that use EnkelTal.
                     const double x = Tal(t(f, 1));
                     const Heltal d = Hel(t(f, 3));
                     L(f).Flagga1 = Flagga(t(f, 4));
                     Svar(f, TalTillSträng(x, d, L(f).Flagga1));
                 }};
        p[39] = {{{1, "Talet"}, {2, "True ger ´´en´´ "}}, [](F& f) {
                     const Långt x = Lång(t(f, 1));
                     // With box 2 empty the flag keeps the value that the latest entry to set it
                     // left behind. The test is required, since Flagga throws on an empty text.
                     if (!t(f, 2).isEmpty()) L(f).Flagga1 = Flagga(t(f, 2));
                     Svar(f, QString::number(x) + QStringLiteral(" = ") + TalTillText(x, L(f).Flagga1));
                 }};
        p[41] = {{{1, "Nummer?"}, {11, "Skriv strängen här"}}, [](F& f) {
                     const Heltal n = Hel(t(f, 1));
                     const QString s = f.Text11.Text();
                     Rensa(f);
                     Skriv(f, QStringLiteral("Tecken nummer ") + QString::number(n) + QStringLiteral(" i ") + s +
                                  QString::fromUtf8(" är ") + TeckenNummer(n, s) + QStringLiteral(". "));
                 }};
        p[42] = {{{1, "Koefficient"}, {2, "Bokstav1"}, {3, "Exponent1"}, {4, "Bokstav2"}, {5, "Exponent2"},
                  {6, "Bokstav3"}, {7, "Exponent3"}, {8, "Först?"}},
                 [](F& f) {
                     auto& l = L(f);
                     l.Flagga1 = EjNoll(t(f, 8));
                     const float k = EnkelTal(t(f, 1));
                     // An empty box passes what the last click left.
                     if (!t(f, 2).isEmpty()) l.Bokstav1 = Bokstav(t(f, 2));
                     // Exponents are kept as text, without conversion to numbers, so a letter or
                     // an expression reaches Term just as it was typed.
                     if (!t(f, 3).isEmpty()) l.Exponent1 = t(f, 3);
                     if (!t(f, 4).isEmpty()) l.Bokstav2 = Bokstav(t(f, 4));
                     if (!t(f, 5).isEmpty()) l.Exponent2 = t(f, 5);
                     if (!t(f, 6).isEmpty()) l.Bokstav3 = Bokstav(t(f, 6));
                     if (!t(f, 7).isEmpty()) l.Exponent3 = t(f, 7);
                     Rensa(f);
                     // The bench has boxes for three letters with exponents; the two empty strings
                     // and the two zeros fill the remaining parameters of Term.
                     Svar(f, Term(l.Flagga1, k, l.Bokstav1, l.Exponent1, l.Bokstav2, l.Exponent2, l.Bokstav3,
                                  l.Exponent3, QString(), QString(), 0, 0));
                     Etikett(f);
                     // Text11 shows the bare term. The # marks and the outer spaces are added just
                     // for the copy that is split and drawn.
                     DelaText(QStringLiteral(" #") + f.Text11.Text() + QStringLiteral("# "), 3000);
                     Ut().SetFontSize(20);
                     SkrivOrd(0, 1000, Radbrytning().Rader(1, 1));
                 }};
        p[44] = {{{1, "Heltalet"}, {2, "Täljaren"}, {3, "Nämnaren"}, {4, "Bland. form"}, {5, "Först?"},
                  {6, "Näm 1?"}, {7, "Allt?"}},
                 [](F& f) {
                     const Heltal h = Hel(t(f, 1)), tä = Hel(t(f, 2)), n = Hel(t(f, 3));
                     L(f).Flagga1 = Flagga(t(f, 4));
                     // These flags are read before TillBråk is called, so one empty or unreadable
                     // box stops the entry before any answer is written. The flag from box 4 has
                     // been stored by then.
                     const bool först = Flagga(t(f, 5)), n1 = Flagga(t(f, 6)), allt = Flagga(t(f, 7));
                     const QString r = TillBråk(h, tä, n, L(f).Flagga1, först, n1, allt);
                     Svar(f, r);
                     Etikett(f);
                     DelaText(r, 3000);
                     Ut().SetFontSize(50);
                     SkrivOrd(0, 1000, Radbrytning().Rader(1, 1));
                     SkrivOrd(0, 1000, Radbrytning().Rader(1, 2));
                 }};
        p[45] = {{{1, "Talet"}, {2, "Antal gällande"}}, [](F& f) {
                     const float x = EnkelTal(t(f, 1));
                     const Heltal n = Hel(t(f, 2));
                     Svar(f, Taltext(x) + QStringLiteral(" till ") + QString::number(n) +
                                 QString::fromUtf8(" gällande siffror: ") + TillGällande(x, n));
                 }};
        p[46] = {{{1, "Skriv talet här "}}, [](F& f) {
                     const float x = EnkelTal(t(f, 1));
                     Svar(f, QStringLiteral("ASC-kod:    ") + TillGrundPotensForm(x, 2, false, false, false, false));
                     Ut().SetFontSize(40 * S());
                     Etikett(f);
                     DelaText(TillGrundPotensForm(x, 2, false, false, false, false), 3000);
                     SkrivOrd(0, 1000, QStringLiteral("# #"));
                     SkrivOrd(0, 1000, Radbrytning().Rader(1, 1));
                 }};
        p[55] = {{{1, "Antal dec."}, {2, "Min(1)"}, {3, "Antal(1)"}, {4, "Max(1)"}, {5, "Antal(2)"},
                  {6, "Max(2)"}, {7, "Antal(3)"}, {8, "Max(3)"}, {9, "Olika?"}},
                 [](F& f) {
                     const Heltal d = Hel(t(f, 1));
                     L(f).Flagga1 = Flagga(t(f, 9));
                     // C++ doesn't fix the order in which these arguments are evaluated. If two
                     // boxes hold bad values, which one raises the exception is not determined.
                     Svar(f, SlumpaStatistikUnderlag(d, L(f).Flagga1, EnkelTal(t(f, 2)), Hel(t(f, 3)), EnkelTal(t(f, 4)),
                                                     Hel(t(f, 5)), EnkelTal(t(f, 6)), Hel(t(f, 7)), EnkelTal(t(f, 8))));
                 }};
        p[56] = {{{11, "Skriv osorterade strängen (decpunkt eller deckomma) här. \""}},
                 [](F& f) { Skriv(f, SorteraStatistikUnderlag(f.Text11.Text())); }};
        p[57] = {{{11, "Skriv strängen med kommana här. "}},
                 [](F& f) { Skriv(f, RörOmStatistikUnderlag(f.Text11.Text())); }};
        p[58] = {{{1, "Från heltal"}, {2, "Till heltal"}, {3, "Undvik"}, {4, "Undvik"}, {5, "Undvik"}}, [](F& f) {
                     const Heltal från = Hel(t(f, 1)), till = Hel(t(f, 2));
                     std::vector<Heltal> undvik;
                     // Reading stops at the first empty box. With 4 in box 3, box 4 empty and 7 in
                     // box 5, only 4 is avoided.
                     for (int n = 3; n <= 5 && !t(f, n).isEmpty(); ++n) undvik.push_back(Hel(t(f, n)));
                     // The draw repeats while it hits an avoided value: a
                     // range with every value avoided would never end.
                     const long högsta = till < från ? från : till;
                     bool fritt = false;
                     // Looks for one value that may be drawn and stops there. For 1 to 3 avoiding
                     // 1 and 2, the values 1 and 2 are rejected and 3 ends the search; avoiding 3
                     // as well leaves nothing and the entry throws.
                     for (long v = från; v <= högsta && !fritt; ++v) {
                         bool undviks = false;
                         for (Heltal u : undvik) undviks |= u == v;
                         // With no avoided numbers typed, -32766 is the one value counted as
                         // avoided. The entry is then refused only if the checked range holds
                         // nothing but that number.
                         if (undvik.empty()) undviks = v == -32766;
                         fritt = !undviks;
                     }
                     if (!fritt) throw OgiltigtArgument(QStringLiteral("Alla tal i intervallet undviks"));
                     // An optional without a value tells SH that no number was given, which a
                     // plain 0 could not do because 0 may itself be a number to avoid.
                     std::optional<double> u1, u2, u3;
                     if (undvik.size() > 0) u1 = undvik[0];
                     if (undvik.size() > 1) u2 = undvik[1];
                     if (undvik.size() > 2) u3 = undvik[2];
                     const Heltal r = SH(från, till, u1, u2, u3);
                     PrintTal(Ut(), r, false);
                     f.m_utskrifter.append(QString::number(r));
                 }};
        p[59] = {{{1, "Skriv nummer här "}, {2, "Kvinna ? "}}, [](F& f) {
                     const Heltal n = Hel(t(f, 1));
                     L(f).Flagga1 = Flagga(t(f, 2));
                     Svar(f, Namn(n, L(f).Flagga1));
                 }};
        p[60] = {{{11, "Nummer (även neg eller stort)"}}, [](F& f) { Svar(f, VeckoDag(Hel(f.Text11.Text()))); }};
        p[61] = {{{11, "Månadsnummer? (även neg. el. stort) "}},
                 [](F& f) { Svar(f, Månad(Hel(f.Text11.Text()))); }};
        p[62] = {{{1, "Nummer (äv neg o hög)"}, {2, "Månad?"}}, [](F& f) {
                     const Heltal n = Hel(t(f, 1));
                     L(f).Flagga1 = Flagga(t(f, 2));
                     Svar(f, QStringLiteral("Grundtemperatur: ") + QString::number(GrundTemp(n, L(f).Flagga1)));
                 }};
        p[63] = {{{1, "Ena uttrycket"}, {2, "Andra uttrycket"}}, [](F& f) {
                     // Both inputs are narrowed to float before the comparison. 16777216 and
                     // 16777217 become the same float, so ExaktLika receives two equal values.
                     Svar(f, QStringLiteral("Lika = ") + Sanning(ExaktLika(EnkelTal(t(f, 1)), EnkelTal(t(f, 2)))));
                 }};
        p[64] = {{{1, "Variabel"}, {2, "Exponent"}, {3, "SkrivUpp1"}, {4, "Skriv1vid0"}}, [](F& f) {
                     auto& l = L(f);
                     l.Bokstav1 = Bokstav(t(f, 1));
                     const double e = Tal(t(f, 2));
                     // The exponent is stored as the text of the number that was read, in the form
                     // entry 42 expects when its own exponent box is left empty.
                     l.Exponent1 = Taltext(e);
                     l.Flagga1 = Flagga(t(f, 3));
                     const bool vid0 = Flagga(t(f, 4));
                     Svar(f, Potens(l.Bokstav1, e, l.Flagga1, vid0));
                     Ut().SetFontSize(40 * S());
                     Rensa(f);
                     Etikett(f);
                     SkrivOrd(1000, 1000, Potens(l.Bokstav1, e, l.Flagga1, vid0));
                 }};
        p[65] = {{{1, "Riktn1"}, {2, "Riktn2"}, {8, "Konkava?"}, {9, "Grader?"}}, [](F& f) {
                     const Heltal a = Hel(t(f, 1)), b = Hel(t(f, 2));
                     L(f).Flagga1 = Flagga(t(f, 8));
                     Svar(f, Taltext(RiktningMellan(a, b, L(f).Flagga1, Flagga(t(f, 9)))));
                 }};
        p[67] = {{{1, "Täljare "}, {2, "Nämnare "}, {3, "AntalDec"}}, [](F& f) {
                     const double a = Tal(t(f, 1)), b = Tal(t(f, 2));
                     if (b == 0) throw DivisionMedNoll();
                     const double q = a / b;
                     // The quotient is computed as a double and must fit a float before the cast
                     // below. 1e300 divided by 1 is finite but too large, so it throws; the
                     // isfinite part also stops a non-number, which the size comparison would let
                     // through.
                     if (!std::isfinite(q) || std::fabs(q) > std::numeric_limits<float>::max()) throw Överflöde();
                     Svar(f, Sanning(KanSkrivasDecimalt(static_cast<float>(q), Hel(t(f, 3)))));
                 }};
        return p;
    }
};

bool BänkpostKopplad(int n) { return Bänkposter::Tabell().count(n) > 0; }

void SkrivBänkprompter(frmTestaModule3& f, int nr) {
    // Entry 3 shows the font and size in force on the drawing surface at this moment, which fixed
    // text in the table could not do.
    if (nr == 3) {
        f.Text1.SetText(QStringLiteral("Från nr"));
        f.Text2.SetText(QStringLiteral("Till nr"));
        f.Text3.SetText(Taltext(Ut().FontSize()) + QStringLiteral("  = Size nu"));
        f.Text11.SetText(QStringLiteral("Font nu: ") + Ut().FontName());
        return;
    }
    const auto& tabell = Bänkposter::Tabell();
    const auto it = tabell.find(nr);
    if (it == tabell.end()) return;
    // Only boxes named in the entry are written; the others keep the text they had.
    for (const auto& [ruta, text] : it->second.prompter) f.T(ruta).SetText(QString::fromUtf8(text));
}

// A number without an entry does nothing. Exceptions from the entry, such as Överflöde or
// OgiltigtArgument, aren't caught here and reach the caller.
void KörBänkpost(frmTestaModule3& f, int nr) {
    const auto& tabell = Bänkposter::Tabell();
    const auto it = tabell.find(nr);
    if (it != tabell.end()) it->second.kör(f);
}

}  // namespace zok
