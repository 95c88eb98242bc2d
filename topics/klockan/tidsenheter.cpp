// The clock topic's conversions: hours, minutes and seconds (24-34),
// calendar units (35-41) and time differences within and across an hour
// (42, 43). None of them has a figure.

#include "topics/klockan/klockan.h"

#include "core/delbarhet.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace {

// Draws numbers for conversions between time units and for time differences, and turns them into a
// question, a worked solution and a short answer. A method first passes its header to Huvud and
// leaves if that returns false. It then usually draws the parts of the result and multiplies up to
// the number asked about, so that the arithmetic comes out as the text promises. Exercises 24-34
// take their words from one of two unit pairs, while 42 and 43 share a set of everyday scenarios
// and a drawn name. The finished texts go to SkrivUppgift, and no figure parameter is set.
constexpr const char* kNivåer = "213styYS";

// The words of one unit pair: seconds and minutes, or minutes and hours.
struct Enhetspar {
    // Each word carries its own leading space, so it can follow a number directly: 3 and "
    // minuter" give "3 minuter".
    const char *småPlural, *småSingular, *småSymbol, *storPlural, *storSingular, *storSymbol;
    // Tested by exercises 25-28. The fraction and decimal exercises 29-34 use the pair without
    // looking at it.
    bool timmar;   // the minutes pair, whose answers note the symbol h
};
// In both pairs 60 small units make one large unit. That is why the exercises can use the factor
// 60 without asking which pair was drawn; a pair with another factor would break them.
constexpr Enhetspar kSekunder{" sekunder", " sekund", " sek", " minuter", " minut", " min", false};
constexpr Enhetspar kMinuter{" minuter", " minut", " min", " timmar", " timme", " h", true};

// The pair draw: 24-28 take 1 as seconds, 29-34 take 1 as minutes.
const Enhetspar& DraParSekunderFörst() { return SH(1, 2) == 1 ? kSekunder : kMinuter; }
// The mapping is the reverse of the one above: a drawn 1 gives minutes and hours here but seconds
// and minutes there. Merging the two would swap the units an exercise gets from the same draw.
const Enhetspar& DraParMinuterFörst() { return SH(1, 2) == 1 ? kMinuter : kSekunder; }

// Gives the reminder line that opens a solution. For the seconds pair it reads 1 min = 60 sek in
// parentheses, with the # marks kept in pairs.
QString Omvandlingsrad(const Enhetspar& e) {
    return Txt("#(1", e.storSymbol, "# = #60", e.småSymbol, ")#");
}

// Fills in the version 70 shared by exercises 24-41. The two closing flags that the clock headers
// set are left at their defaults.
Uppgiftshuvud Huvud70(const char* rubrik, int svårighet, const char* typer, bool miniräknare,
                      const char* beskrivning) {
    return {70, rubrik, Sök(kNivåer, svårighet, typer), miniräknare, beskrivning};
}

// A clock time as the texts write it: 9.05, 14.35.
QString Klockslag(int h, int m) { return Txt(h, ".", m < 10 ? "0" : "", m); }

}  // namespace

// ---- 24 to 28: whole units ---------------------------------------------------

void frmKlockan::Nr24(Byte& Nr, bool Kort) {
    // Being static, the header is built on the first call and reused afterwards. It must therefore
    // not depend on anything drawn or on the arguments.
    static const Uppgiftshuvud h = Huvud70("1 min = 60 sek   /   60 min = 1 h ", 2, "BTDE", false,
                                           "Det går 60 minuter på en timme. / Det går 60 sekunder på en minut. ");
    // Leaving here comes before the first draw, so a call that Huvud turns down takes no random
    // numbers in this method.
    if (!Huvud(Nr, Kort, h)) return;
    const Enhetspar& e = DraParSekunderFörst();
    QString fråga, S;
    // The second draw picks the direction. With the seconds pair one branch asks how many seconds
    // make a minute, and the other how many minutes 60 seconds are.
    if (SH(1, 2) == 1) {
        fråga = Txt("Hur många", e.småPlural, " går det på en", e.storSingular, "? ");
        S = Txt("Det går #Ó60 ", e.småPlural, "Ò# på en ", e.storSingular, ". ");
    } else {
        fråga = Txt("Hur många", e.storPlural, " är 60 ", e.småPlural, "? ");
        S = Txt("60", e.småPlural, " är #Óen", e.storSingular, "Ò.# ");
    }
    const QString svar = Txt("ÓSvar:Ò ", S, NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

void frmKlockan::Nr25(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h = Huvud70("3 min = ? sek   /   4 tim = ? min ", 4, "CDE", false,
                                           "Slumpvis omvandling 2-5 hela timmar/minuter till minuter/sekunder. ");
    if (!Huvud(Nr, Kort, h)) return;
    const Enhetspar& e = DraParSekunderFörst();
    // The large unit is drawn and the small one computed, so m is 120, 180, 240 or 300. Starting
    // at 2 keeps the plural words correct.
    const int n = SH(2, 5), m = 60 * n;
    const QString A = Txt("ÓSvar:Ò ", n, e.storPlural, " är #Ó", m, e.småPlural, " Ò.# ");
    // Shows the rule and the multiplication before the answer, for example 60·4 = 240. The short
    // answer A goes to SkrivUppgift without them.
    QString lösning = Txt(e.timmar ? "(1 h = 60 min " : "(1 min = 60 sek ", NyRad(), "60", "·", n, " = ", m, ")",
                          NyRad(), A);
    // The note on the symbol h would make no sense for seconds and minutes, so it is added for the
    // hours pair alone.
    if (e.timmar) lösning += Txt(NyRad(), "(Enheten timmar förkortas h.)");
    lösning += NyRad();
    SkrivUppgift(Nr, Txt("Hur många", e.småPlural, " är ", n, e.storPlural, "? "), lösning, A, 0, 11);
}

void frmKlockan::Nr26(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("420 sek = ? min ", 5, "CDE", true,
                "Ett antal sek alternativt min skall omvandlas till min resp tim. Antalet jämnt delbart med 60. ");
    if (!Huvud(Nr, Kort, h)) return;
    const Enhetspar& e = DraParSekunderFörst();
    // Works backwards from the result so that the division is even: n = 4 gives t = 240, and the
    // solution shows 240/60 = 4.
    const int n = SH(2, 5), t = 60 * n;
    const QString A = Txt("ÓSvar:Ò #", t, e.småSymbol, "# = #Ó", n, e.storSymbol, "Ò# ");
    QString lösning = Txt(Omvandlingsrad(e), NyRad(), t, "/60 = ", n, NyRad(), A, NyRad());
    if (e.timmar) lösning += QStringLiteral("(Enheten timmar förkortas  h.) ");
    SkrivUppgift(Nr, Txt("Hur många ", e.storPlural, " är ", t, e.småPlural, "? "), lösning, Txt(A, NyRad()), 1,
                 11);
}

void frmKlockan::Nr27(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("3 h 14 min = ? min  /  2 min 27 sek = ? sek  ", 6, "CE", true,
                "Ett antal min och sek alternativt tim och min skall omvandlas till enbart sek/min. ");
    if (!Huvud(Nr, Kort, h)) return;
    const Enhetspar& e = DraParSekunderFörst();
    // b stays under 60, so it never hides another whole large unit. With a = 3 and b = 14 the
    // total is 60 · 3 + 14 = 194.
    const int a = SH(2, 5), b = SH(5, 55), t = 60 * a + b;
    const QString A = Txt("ÓSvar:Ò #", a, e.storSymbol, "# och #", b, e.småSymbol, "# = #Ó", t, e.småSymbol, "Ò# ");
    QString lösning = Txt(Omvandlingsrad(e), NyRad(), "60", "·", a, " + ", b, " = ", t, NyRad(), A, NyRad());
    if (e.timmar) lösning += QStringLiteral("(Enheten timmar förkortas h.) ");
    SkrivUppgift(Nr, Txt("Hur många ", e.småPlural, " är #", a, e.storPlural, "# och #", b, e.småPlural, "?# "),
                 lösning, Txt(A, NyRad()), 2, 11);
}

void frmKlockan::Nr28(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("437 sek = ? min ? sek ", 6, "CE", true,
                "Ett antal sek alternativt min skall omvandlas till min och sek respektive tim och min. Antalet EJ "
                "jämnt delbart med 60. ");
    if (!Huvud(Nr, Kort, h)) return;
    const Enhetspar& e = DraParSekunderFörst();
    const int a = SH(2, 5);
    int b;
    // Redraws multiples of 6, since those would give a quotient with exactly one decimal. The
    // solution presents the quotient as rounded, and with the remaining values it always is.
    do b = SH(5, 55);
    while (b % 6 == 0);
    // a = 2 and b = 17 give t = 137. The pupil has to find both parts again.
    const int t = 60 * a + b;
    const QString A = Txt("ÓSvar:Ò #", t, e.småSymbol, "# = Ó#", a, e.storSymbol, "# och #", b, e.småSymbol, "Ò# ");
    // The one-decimal quotient only shows how many whole units fit: 137/60 is about 2.3, so 2, and
    // 137 - 120 = 17. As b is at most 55 the quotient cannot round up to the next whole number,
    // which would contradict the line after it.
    QString lösning = Txt(Omvandlingsrad(e), NyRad(), t, "/60 Ã ", TalTillSträng(t / 60.0, 1), NyRad(),
                          "Det räcker till #", a, " hela", e.storPlural, "# = #", 60 * a, e.småSymbol, ".#", NyRad(),
                          t, " - ", 60 * a, " = ", b, NyRad(), A, NyRad());
    if (e.timmar) lösning += QStringLiteral("(Enheten timmar förkortas h.) ");
    SkrivUppgift(Nr, Txt("Omvandla ", t, e.småPlural, " till hela", e.storPlural, " och", e.småPlural, ". "),
                 lösning, Txt(A, NyRad()), 2, 19);
}

// ---- 29 to 34: fractions and decimals ------------------------------------------

void frmKlockan::Nr29(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h = Huvud70("1 sek = ?-del min   /   1 min = ?-del h ", 5, "BTDE", false,
                                           "Hur stor del är 1 sek av 1 min alternativt 1 min av 1 timme? ");
    if (!Huvud(Nr, Kort, h)) return;
    const Enhetspar& e = DraParMinuterFörst();
    // The fraction is always 1/60, so the drawn pair is the only thing that varies. With no
    // working to show, A serves as both solution and answer.
    const QString A = Txt("ÓSvar:Ò #1", e.småSingular, "# är Óß1÷60¶ av #en ", e.storSingular, "Ò.# ");
    SkrivUppgift(Nr, Txt("Hur stor del är #1", e.småSingular, "# av #en ", e.storSingular, "?# "), A, A, 1, 11);
}

void frmKlockan::Nr30(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("18 sek som bråkdel och dec.del av minut ", 7, "CE", false,
                "Uttryck ett antal sek/min som del av min/timme både som bråk i enklaste form och decimaltal. "
                "Antalet sek/min är delbart med 6 och < 60. ");
    if (!Huvud(Nr, Kort, h)) return;
    // A multiple of 6 below 60 is a whole number of tenths of 60, so part b has an exact answer
    // with one decimal.
    const int n = 6 * SH(1, 9);
    // Dividing by the greatest common divisor gives the simplest form: n = 18 has g = 6 and
    // becomes 3/10, while n = 36 has g = 12 and becomes 3/5. g is at least 6, so there is always
    // something to shorten.
    const int g = SGF(n, 60), a = n / g, b = 60 / g;
    const Enhetspar& e = DraParMinuterFörst();
    // The cast is needed because a is smaller than b, and integer division would give 0.
    const QString q = TalTillSträng(static_cast<double>(a) / b, 1, true);
    const QString A = Txt("ÓSvar: a)Ò ", n, e.småSymbol, " = #Óß", a, "÷", b, "¶ ", e.storSymbol, "Ò# ", NyRad(),
                          "Ób)Ò ", n, e.småSymbol, " = #Ó", q, e.storSymbol, "Ò# ", NyRad());
    // The solution shows the shortening and the division before it repeats both answers.
    const QString lösning = Txt("#ß", n, "÷60¶ = ß", a, "÷", b, "¶# (förkorta med ", g, ") ", NyRad(), "#ß", a, "÷",
                                b, "¶# = ", q, NyRad(), A);
    SkrivUppgift(Nr,
                 Txt("Hur stor del är ", n, e.småPlural, " av en ", e.storSingular, NyRad(),
                     "a) som bråk i enklaste bråkform? ", NyRad(), "b) som decimalbråk? ", NyRad()),
                 lösning, A, 4, 11);
}

void frmKlockan::Nr31(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("18 sek = ? min   /   54 min = ? h  ", 8, "CE", true,
                "Omvandla visst antal sekunder/minuter till minuter/timmar. Mindre än 60 sekunder/minuter. Blir "
                "exakt decimaltal. ");
    if (!Huvud(Nr, Kort, h)) return;
    // The same draw as in exercise 30, which keeps the quotient to one exact decimal: 54/60 = 0.9.
    const int n = 6 * SH(1, 9);
    const Enhetspar& e = DraParMinuterFörst();
    // Dividing by 60.0 rather than 60 keeps the decimals; n is below 60, so whole-number division
    // would give 0.
    const QString q = TalTillSträng(n / 60.0, 1, true);
    const QString A = Txt("ÓSvar: Ò ", n, e.småSymbol, " = #Ó", q, e.storSymbol, "Ò# ");
    SkrivUppgift(Nr, Txt("Omvandla ", n, e.småPlural, " till ", e.storPlural, NyRad()),
                 Txt("#ß", n, "÷60¶ =  ", q, "#", NyRad(), A, NyRad()), Txt(A, NyRad()), 3, 11);
}

void frmKlockan::Nr32(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h = Huvud70("0,3 tim = ? min   /   0,9 min = ? sek ", 8, "CE", false,
                                           "Omvandling från min/tim (en decimal och mindre än 1) till sek/min. ");
    if (!Huvud(Nr, Kort, h)) return;
    // k is the number of tenths and must stay a single digit, as the text writes it straight after
    // "0,". A 10 would be read as one tenth.
    const int k = SH(1, 9);
    const Enhetspar& e = DraParMinuterFörst();
    // A tenth of 60 is 6, so k tenths are 6k small units: 0.3 hours are 18 minutes.
    const int m = 6 * k;
    const QString W = TalTillText(k);
    // Opens a parenthesis that is closed further down, just before the multiplication. The lines
    // added in between all belong inside it.
    QString lösning = Txt("#(0,", k, "# betyder ", W, " tiondel");
    // The plural ending is added for two tenths or more.
    if (k > 1) lösning += QStringLiteral("ar. ");
    lösning += Txt(NyRad(), "En tiondel av en ", e.storSingular, " är #6 ", e.småPlural, ".#");
    // With k = 1 this line would only repeat the one before it, so it is left out.
    if (k > 1) lösning += Txt(NyRad(), VersalFörst(W), " tiondelar är ", m, e.småPlural, ".");
    const QString A = Txt("ÓSvar:Ò #0,", k, e.storSymbol, "# =  #Ó", m, e.småSymbol, ".Ò# ", NyRad());
    // k / 10.0 forms the same decimal that the question spells out by hand, and the product is m:
    // 0.3 · 60 = 18.
    lösning += Txt(") ", NyRad(), TalTillSträng(k / 10.0, 3), "·60 = ", m, NyRad(), A);
    SkrivUppgift(Nr, Txt("Hur många ", e.småPlural, " är #0,", k, e.storPlural, "?# ", NyRad()), lösning,
                 Txt(A, NyRad()), 3, 11);
}

namespace {
// A number of small units from 45 to 500 that is a multiple of 3 but not
// of 60: a sixtieth of it has one or two decimals.
int DraTredjedelsbart() {
    int d;
    // 5d is divisible by 3 exactly when d is, as 5 and 3 share no factor. With d = 3j the quotient
    // d/60 is j/20, which ends within two decimals: 345/60 = 5.75. The second test rejects whole
    // results such as 300/60 = 5.
    do d = SH(45, 500);
    while ((5 * d) % 3 != 0 || d % 60 == 0);
    return d;
}
}  // namespace

void frmKlockan::Nr33(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("Omvandla 345 sek -> min   /   min -> tim  ", 9, "CE", true,
                "Omvandla ett antal sekunder/minuter till enbart minuter / enbart timmar. Divisionen med 60 ger en "
                "eller två decimaler. ");
    if (!Huvud(Nr, Kort, h)) return;
    const int d = DraTredjedelsbart();
    // Two decimals are enough for an exact value because of how d was drawn, so the solution can
    // use an equals sign.
    const QString q = TalTillSträng(d / 60.0, 2);
    const Enhetspar& e = DraParMinuterFörst();
    const QString A = Txt("ÓSvar:Ò #", d, e.småSymbol, "# = #Ó", q, e.storSymbol, "Ò# ");
    SkrivUppgift(Nr, Txt("Omvandla #", d, e.småPlural, "# till ", e.storPlural, ". ", NyRad()),
                 Txt("#ß", d, "÷60¶# = ", q, NyRad(), A, NyRad()), Txt(A, NyRad()), 4, 11);
}

void frmKlockan::Nr34(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("Omvandla 3,35 tim -> min   /   min -> sek  ", 9, "CE", true,
                "Omvandla minuter/timmar (med decimalkomma) till sekunder/minuter. Multiplikationen med 60 ger ett "
                "heltal. ");
    if (!Huvud(Nr, Kort, h)) return;
    const int d = DraTredjedelsbart();
    // The reverse of exercise 33: the quotient becomes the given number and d the answer. As q is
    // not rounded, the multiplication returns the whole number: 201/60 = 3.35 and 3.35 · 60 = 201.
    const QString q = TalTillSträng(d / 60.0, 2);
    const Enhetspar& e = DraParMinuterFörst();
    const QString A = Txt("ÓSvar:Ò #", q, e.storSymbol, "# = #Ó", d, e.småSymbol, "Ò# ");
    SkrivUppgift(Nr, Txt("Omvandla #", q, e.storPlural, "# till ", e.småPlural, ". ", NyRad()),
                 Txt(q, "·60 = ", d, NyRad(), A, NyRad()), Txt(A, NyRad()), 0, 11);
}

// ---- 35 to 41: calendar units ------------------------------------------------------

void frmKlockan::Nr35(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("1veck=7dag / 12mån=1år / 1årÃ365dag", 5, "BTDE", false,
                "Det går 7 dagar på en vecka. 1 år är 12 månader. 365 (366) dagar blir ett år. ");
    if (!Huvud(Nr, Kort, h)) return;
    // Indexed by kind, then direction, then question or answer. A new row must keep each question
    // next to its own answer.
    static constexpr const char* kFrågor[3][2][2] = {
        {{"Hur många dagar går det på en vecka? ", "Det går #Ó7 dagarÒ# på en vecka. "},
         {"Hur många veckor är 7 dagar? ", "7 dagar är #Óen veckaÒ.# "}},
        {{"Hur många månader går det på ett år? ", "Det går #Ó12 månaderÒ# på ett år. "},
         {"Hur många år är 12 månader? ", "12 månader är #Óett årÒ.# "}},
        {{"Hur många dagar går det på ett år? ",
          "Det går #Ó365 dagarÒ# på ett år (366 dagar om det är ett ´´skottår´´). "},
         {"Hur många år är 365 dagar? ", "365 dagar är #Óett årÒ.# (Om det är skottår krävs 366 dagar.) "}},
    };
    const int slag = SH(1, 3);
    const int riktning = SH(1, 2);
    // The draws count from 1 and the array from 0. Kind 2 with direction 2 picks the row asking
    // how many years 12 months are.
    const auto& f = kFrågor[slag - 1][riktning - 1];
    const QString svar = Txt("ÓSvar:Ò ", f[1]);
    SkrivUppgift(Nr, QString::fromUtf8(f[0]), svar, svar, 0, 11);
}

void frmKlockan::Nr36(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("Mån per kvartal? / Kvartal per år?", 5, "BTDE", false,
                "Fråga antingen på antal kvartal på ett år, antal månader på ett kvartal eller antal kvartal på ett "
                "halvår. ");
    if (!Huvud(Nr, Kort, h)) return;
    static constexpr const char* kFrågor[3][2] = {
        {"Hur många kvartal går det på ett år? ", "Det går Ó#4 kvartal#Ò på ett år. "},
        {"Hur många kvartal går det på ett halvår? ", "Det går Ó#2 kvartal#Ò på ett halvår. "},
        {"Hur många månader går det på ett kvartal? ", "Det går Ó#3 månader#Ò på ett kvartal. "},
    };
    // One draw is enough here, since these facts are asked in one direction only.
    const auto& f = kFrågor[SH(1, 3) - 1];
    const QString svar = Txt("ÓSvar:Ò ", f[1]);
    SkrivUppgift(Nr, QString::fromUtf8(f[0]), svar, svar, 0, 11);
}

void frmKlockan::Nr37(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("9 mån = ? kvartal ", 5, "CDE", false,
                "Ett antal månader (högst 21 och delbart med tre) skall omvandlas till kvartal. ");
    if (!Huvud(Nr, Kort, h)) return;
    // Drawing the quarters first makes the months divisible by 3, from 6 up to the 21 that the
    // header promises.
    const int q = SH(2, 7), m = 3 * q;
    const QString A = Txt("ÓSvar: Ò ", m, " månader är #Ó", q, " kvartalÒ.# ");
    SkrivUppgift(Nr, Txt("Hur många kvartal är #", m, " månader?# "),
                 Txt("(Ett kvartal är 3 månader.) ", NyRad(), A), A, 3, 11);
}

void frmKlockan::Nr38(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h = Huvud70("4veck=?dag / 3år =?mån / 2årÃ?dag", 5, "CDE", true,
                                           "Ett antal veckor/år (högst 5) skall omvandlas till dagar resp. månader. ");
    if (!Huvud(Nr, Kort, h)) return;
    const int slag = SH(1, 3);
    // Drawn for all three kinds, so weeks and years alike run from 2 to 5.
    const int n = SH(2, 5);
    // anm stays empty unless the leap-year branch fills it, and that is what the test near the end
    // relies on.
    QString fråga, arbete, A, anm;
    if (slag == 1) {
        const int r = 7 * n;
        fråga = Txt("Hur många dagar är ", n, " veckor? ");
        arbete = Txt("(", n, " · 7 ", " = ", r, ")");
        A = Txt("ÓSvar:Ò ", n, " veckor är #Ó", r, " dagarÒ.# ");
    } else if (slag == 2) {
        const int r = 12 * n;
        fråga = Txt("Hur många månader är ", n, " år? ");
        arbete = Txt("(", n, " · 12 ", " = ", r, ")");
        A = Txt("ÓSvar:Ò ", n, " år är #Ó", r, " månaderÒ.# ");
    } else {
        fråga = Txt("Hur många dagar är ", n, " år? ");
        // Two or three years need not contain a leap year, so the main answer counts 365 days a
        // year and the note gives one more: 730 and 731 for two years.
        if (n <= 3) {
            const int r = 365 * n;
            arbete = Txt(n, " · 365  ", " = ", r);
            A = Txt("ÓSvar:Ò ", n, " år är #Ó", r, " dagarÒ.# ");
            anm = Txt("(Om ett av åren är skottår, blir det ", r + 1, " dagar.)");
        } else {
            // Four years always hold one leap day; five may hold two.
            const int r = 365 * n + 1;
            arbete = Txt(n, " · 365 + 1 ", " = ", r, " (Ett av åren måste vara ett skottår.)");
            A = Txt("ÓSvar:Ò ", n, " år är #Ó", r, " dagarÒ.# ");
            // Five years give 5 · 365 + 1 = 1826, or 1827 with a second leap day. Four years give
            // 1461 and need no note.
            if (n == 5) anm = Txt("(Om två av åren är skottår, blir det ", r + 1, " dagar.)");
        }
    }
    QString lösning = Txt(arbete, NyRad(), A), svar = A;
    // The note belongs in both texts, because the short answer alone would otherwise hide that
    // another number of days can be right.
    if (!anm.isEmpty()) {
        lösning += Txt(NyRad(), anm);
        svar += Txt(NyRad(), anm);
    }
    lösning += NyRad();
    SkrivUppgift(Nr, fråga, lösning, svar, 3, 11);
}

void frmKlockan::Nr39(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("28dag = ?veck  / 36mån = ?år ", 5, "CDE", false,
                "Ett antal dagar skall omvandlas till veckor alt. månader till år. Divisionen går ´´jämt upp´´. "
                "Högst 5 veckor/år. ");
    if (!Huvud(Nr, Kort, h)) return;
    const int slag = SH(1, 2);
    // The result is drawn first and t is built from it, so the division leaves no remainder: 4
    // weeks give 28 days and 3 years give 36 months.
    const int n = SH(2, 5);
    QString fråga, arbete, A;
    if (slag == 1) {
        const int t = 7 * n;
        fråga = Txt("Hur många veckor är ", t, " dagar? ");
        arbete = Txt("(", t, " / 7 ", " = ", n, ")");
        A = Txt("ÓSvar:Ò ", t, " dagar är #Ó", n, " veckorÒ.# ");
    } else {
        const int t = 12 * n;
        fråga = Txt("Hur många år är ", t, " månader? ");
        arbete = Txt("(", t, " / 12 ", " = ", n, ")");
        A = Txt("ÓSvar:Ò ", t, " månader är #Ó", n, " årÒ.# ");
    }
    SkrivUppgift(Nr, fråga, Txt(arbete, NyRad(), A, NyRad()), Txt(A, NyRad()), 2, 11);
}

void frmKlockan::Nr40(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("4veck3dag =?dag  /  3år5mån = ?mån ", 6, "CDE", false,
                "Ett antal veckor och dagar skall omvandlas till enbart dagar  alt. år och månader till bara "
                "månader. ");
    if (!Huvud(Nr, Kort, h)) return;
    const int slag = SH(1, 2);
    const int a = SH(2, 5);
    // The top is one less than the larger unit holds, 6 days or 11 months, so b never amounts to
    // another whole week or year. The lower limit of 2 keeps the plural words correct.
    const int b = slag == 1 ? SH(2, 6) : SH(2, 11);
    QString fråga, arbete, A;
    if (slag == 1) {
        // For example 4 weeks and 3 days: 4 · 7 + 3 = 31 days.
        const int t = 7 * a + b;
        fråga = Txt("Hur många dagar är #", a, " veckor# och #", b, " dagar?# ");
        arbete = Txt("#(", a, " · 7  + ", b, " = ", t, ")# ");
        A = Txt("ÓSvar:Ò #", a, " veckor# och #", b, " dagar# är #Ó", t, " dagarÒ.# ");
    } else {
        // For example 3 years and 5 months: 3 · 12 + 5 = 41 months.
        const int t = 12 * a + b;
        fråga = Txt("Hur många månader är #", a, " år# och #", b, " månader?# ");
        arbete = Txt("#(", a, " · 12 + ", b, " = ", t, ")# ");
        A = Txt("ÓSvar:Ò #", a, "# år och #", b, " månader# är #Ó", t, " månaderÒ.# ");
    }
    SkrivUppgift(Nr, fråga, Txt(arbete, NyRad(), A, NyRad()), A, 3, 11);
}

void frmKlockan::Nr41(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h =
        Huvud70("33dag = ?veck?dag  / 40mån = ?år?mån ", 6, "CE", true,
                "Ett antal veckor skall omvandlas till hela veckor och dagar alt. år till hela år och månader. "
                "Divisionen går alltså inte ´´jämt ut´´. Högst 5 veckor/år. ");
    if (!Huvud(Nr, Kort, h)) return;
    const int slag = SH(1, 2);
    const int a = SH(2, 5);
    // The same limits as in exercise 40, needed here because b must be the true remainder of the
    // division.
    const int b = slag == 1 ? SH(2, 6) : SH(2, 11);
    const int del = slag == 1 ? 7 : 12;
    // Runs exercise 40 backwards: a = 4 and b = 5 give 33 days, a = 3 and b = 4 give 40 months.
    const int t = del * a + b;
    // The cast prevents whole-number division. The largest remainders, 6/7 and 11/12, both round
    // to 0.9, so the rounded quotient never reaches the next whole number and still points to a.
    const QString kvot = TalTillSträng(static_cast<double>(t) / del, 1, true);
    QString fråga, rader, A;
    if (slag == 1) {
        fråga = Txt("Hur många veckor och dagar är #", t, " dagar?# ");
        A = Txt("ÓSvar:Ò ", t, " dagar är #Ó", a, " veckor# och #", b, " dagarÒ.# ");
        // Goes from the rounded quotient to the whole weeks and then to what is left: 33/7 is
        // about 4.7, 4 weeks are 28 days, and 33 - 28 = 5.
        rader = Txt(t, " / 7 ", " Ã ", kvot, NyRad(), "Det räcker till #", a, " hela veckor.# ", NyRad(), "#", a,
                    " veckor = ", 7 * a, " dagar.# ", NyRad(), "#", t, " - ", 7 * a, " = ", b, "#", NyRad());
    } else {
        fråga = Txt("Hur många år och månader är #", t, " månader?# ");
        A = Txt("ÓSvar:Ò ", t, " månader är #Ó", a, " år# och #", b, " månaderÒ.# ");
        // The same three steps with 12 in place of 7: 40/12 is about 3.3, 3 years are 36 months,
        // and 40 - 36 = 4.
        rader = Txt(t, " / 12 ", " Ã ", kvot, NyRad(), "Det räcker till #", a, " hela år.#  ", NyRad(), "#", a,
                    " år = ", 12 * a, " månader.# ", NyRad(), "#", t, " - ", 12 * a, " = ", b, "#", NyRad());
    }
    SkrivUppgift(Nr, fråga, Txt(rader, A, NyRad()), A, 4, 11);
}

// ---- 42 and 43: time differences -----------------------------------------------------

namespace {

struct Scenario {
    // The question is put together as öppning, start time, mitt, end time, a full stop and
    // frågeslut. The # that ends one piece is closed by the # that starts the next, so the marks
    // around the times depend on this order. svarsstart stands before the length in the answer.
    QString öppning, mitt, frågeslut, svarsstart;
};

// The pieces of scenario s (1-10) for exercise 42 or 43, with the name.
Scenario Scenariot(int s, bool inomTimmen, const QString& namn) {
    // The numbers must mean the same thing here and in the switches of exercises 42 and 43, which
    // choose the wording of the solution by the same s. inomTimmen changes the phrasing in
    // scenarios 4, 5 and 9 only.
    switch (s) {
    case 1: return {"Ett mobilsamtal började #", "# och avslutades #", "# Hur många minuter varade samtalet? ",
                    "Samtalet varade i "};
    case 2: return {"En maträtt sattes in i ugnen #", "# och togs ut #", "# Hur många minuter var rätten i ugnen? ",
                    "Tiden i ugnen var "};
    case 3: return {"En bussresa började #", "# och avslutades #", "# Hur lång tid tog resan? ", "Bussresan tog "};
    case 4: return {"En tågresa började #", "# och avslutades #",
                    inomTimmen ? "# Hur lång tid tog tågresan? " : "# Hur lång tid tog resan? ", "Tågresan tog "};
    case 5: return {"Ett TV-program började #", "# och slutade #",
                    inomTimmen ? "# Hur lång tid varade programmet? " : "# Hur lång tid varade TV-programmet? ",
                    "TV-programmet varade i "};
    case 6: return {"Ett radioprogram började #", "# och slutade #", "# Hur lång tid varade programmet? ",
                    "Radioprogrammet varade i "};
    case 7: return {"En båtfärja lämnade bryggan #", "# och kom fram #", "# Hur lång tid tog färjeresan? ",
                    "Färjeresan tog "};
    case 8: return {Txt(namn, " cyklade till kiosken #"), "# och kom tillbaka #", "# Hur lång tid tog cykelfärden? ",
                    "Cykelfärden tog "};
    case 9: return {Txt(namn, inomTimmen ? "# ställde sig i en kö vid en kassa #" : " ställde sig i en kö vid en kassa #"),
                    "# och kom därifrån #", Txt("# Hur lång tid tog det för ", namn, " i kassan? "),
                    "Tiden i kassan var "};
    // Takes s = 10, and would take a number outside 1-10 as well.
    default: return {Txt(namn, " gav sig ut på en motionsslinga #"), "# och kom tillbaka #",
                     Txt("# Hur länge var ", namn, " ute på slingan? "), "Tiden i slingan var "};
    }
}

QString DraNamn() {
    // The upper limit must stay within the numbers that Namn accepts. The second draw chooses
    // between women's and men's names.
    const int nummer = SH(1, 21);
    const int kvinna = SH(0, 1);
    return Namn(nummer, kvinna == 1);
}

}  // namespace

void frmKlockan::Nr42(Byte& Nr, bool Kort) {
    // Written out rather than made by Huvud70, because the version is 61 here.
    static const Uppgiftshuvud h = {61, "Ber tidsdiff. inom samma timme", Sök(kNivåer, 7, "CE"), true,
                                    "Start- och sluttid inom samma timme. Tidsdifferensen skall beräknas. "};
    if (!Huvud(Nr, Kort, h)) return;
    const int s = SH(1, 10);
    const int t = SH(9, 20);
    int start = SH(6, 19);
    // Ending at least 19 minutes after the start keeps the difference from being trivial, and 59
    // keeps it within the hour. A start of 19 still leaves 38-59 to draw from.
    int slut = SH(start + 19, 59);
    // TV and radio programmes get times on five-minute marks: a start from .05 to .20 and an end
    // from .40 to .55. The values drawn above are thrown away, but those draws have been made all
    // the same.
    if (s == 5 || s == 6) {
        start = 5 * SH(1, 4);
        slut = 5 * SH(8, 11);
    }
    const int längd = slut - start;
    // Drawn for every scenario, also those without a person, so the number of draws does not
    // depend on s.
    const QString namn = DraNamn();
    const Scenario sc = Scenariot(s, true, namn);
    QString villkor1, villkor2, nu;
    // These are the pieces of a two-step explanation: how long it would have lasted from the full
    // hour, and why the real time is shorter. Cases are grouped where the wording fits more than
    // one scenario.
    switch (s) {
    case 1: villkor1 = "Om samtalet hade börjat "; villkor2 = ", skulle det varat i ";
        nu = "Nu var det kortare, eftersom det började "; break;
    case 2: villkor1 = "Om maträtten satts in "; villkor2 = " skulle tiden varit ";
        nu = "Nu var tiden kortare, eftersom den sattes in "; break;
    case 3: case 4: case 7: villkor1 = "Om resan börjat "; villkor2 = " skulle restiden varit ";
        nu = "Nu var tiden kortare, eftersom resan började "; break;
    case 5: case 6: villkor1 = "Om programmet hade börjat "; villkor2 = " skulle det varat i ";
        nu = "Nu var tiden kortare, eftersom det började "; break;
    case 8: villkor1 = "Om färden börjat "; villkor2 = " skulle tiden varit ";
        nu = "Nu var tiden kortare, eftersom färden började "; break;
    case 9: villkor1 = Txt("Om ", namn, " kommit till kassan "); villkor2 = " hade tiden varit ";
        nu = Txt("Nu var tiden kortare, eftersom ", namn, " kom dit "); break;
    default: villkor1 = Txt("Om ", namn, " startat "); villkor2 = " hade tiden varit ";
        nu = Txt("Nu var tiden kortare, eftersom ", namn, " startade "); break;
    }
    const QString svar = Txt("ÓSvar:Ò ", sc.svarsstart, "#Ó", längd, " minuter.Ò#");
    // With t = 14, start = 12 and slut = 47, a start at 14.00 would have given 47 minutes. It
    // began at 14.12, so 47 - 12 = 35.
    const QString lösning = Txt(villkor1, t, ".00", villkor2, slut, " minuter. ", NyRad(), nu, Klockslag(t, start),
                                ". ", NyRad(), slut, " - ", start, " = ", längd, NyRad(), svar, NyRad());
    // Both times use the same t, which is what keeps them in one hour.
    SkrivUppgift(Nr, Txt(sc.öppning, Klockslag(t, start), sc.mitt, Klockslag(t, slut), ". ", sc.frågeslut), lösning,
                 Txt(svar, NyRad()), 4, 19);
}

void frmKlockan::Nr43(Byte& Nr, bool Kort) {
    static const Uppgiftshuvud h = {61, "Ber tidsdiff  ´´ett timhopp´´ ", Sök(kNivåer, 8, "CE"), true,
                                    "Start- och sluttid i två timmar efter varandra. Tidsdifferensen skall "
                                    "beräknas. "};
    if (!Huvud(Nr, Kort, h)) return;
    const int s = SH(1, 10);
    // The end falls in hour t + 1, at most 21, so no time passes midnight.
    const int t = SH(9, 20);
    int start = SH(29, 49);
    int slut = SH(11, 29);
    // Programmes again use five-minute marks, here with a start from .25 to .45 and an end from
    // .15 to .35.
    if (s == 5 || s == 6) {
        start = 5 * SH(5, 9);
        slut = 5 * SH(3, 7);
    }
    // Splits the time at the full hour: a start at .40 and an end at .20 give 20 + 20 = 40. The
    // sum can reach 60 or more, as .25 to .35 gives 35 + 35 = 70, and is still stated in minutes.
    const int rest = 60 - start, längd = rest + slut;
    const QString namn = DraNamn();
    const Scenario sc = Scenariot(s, false, namn);
    // Each phrase ends with an open parenthesis and "60 - ", so the start minute and the closing
    // parenthesis must follow directly in the solution.
    QString fras;
    switch (s) {
    case 1: fras = " hade samtalet varat i (60 - "; break;
    case 2: fras = " hade rätten varit i ugnen i (60 - "; break;
    case 3: fras = " hade bussresan pågått i (60 - "; break;
    case 4: fras = " hade tågresan pågått i (60 - "; break;
    case 5: case 6: fras = " hade programmet pågått i (60 - "; break;
    case 7: fras = " hade färjan åkt i (60 - "; break;
    case 8: fras = Txt(" hade ", namn, " cyklat i (60 - "); break;
    case 9: fras = Txt(" hade ", namn, " köat i (60 - "); break;
    default: fras = Txt(" hade ", namn, " varit på slingan i (60 - "); break;
    }
    const QString svar = Txt("ÓSvar:Ò", sc.svarsstart, "#Ó", längd, " minuter.Ò#");
    // First the minutes up to the full hour t + 1, then those after it, and last the sum.
    const QString lösning = Txt("När klockan var ", t + 1, fras, start, ") minuter =  ", rest, " minuter. ", NyRad(),
                                "Därefter ytterligare ", slut, " minuter. ", NyRad(), NyRad(), rest, " + ", slut,
                                " = ", längd, NyRad(), svar, NyRad());
    // The end time takes t + 1, which is what places it in the following hour.
    SkrivUppgift(Nr, Txt(sc.öppning, Klockslag(t, start), sc.mitt, Klockslag(t + 1, slut), ". ", sc.frågeslut),
                 lösning, Txt(svar, NyRad()), 4, 11);
}

}  // namespace zok
