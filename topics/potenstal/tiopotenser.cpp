// Powers of ten with exponents just above 100: a sum or difference of two
// such powers over 10^100, evaluated by factoring out 10^100 and
// cancelling; the result as a number, in standard form, or with a
// coefficient in front of one of the powers.

#include "topics/potenstal/potenstal.h"
#include "topics/potenstal/potenstal_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

using potenstal::kNivåer3sy;

namespace {

// The fraction of the question and the worked rows of one exercise: k the
// small exponent, c the coefficient (0 for none), v the variant (1 sum,
// 2 difference, 3 sum with 10^100 first).
struct Tiopotensrader {
    QString fråga, faktoriserat, förkortat, summa;
    Långt P = 0, R = 0;
};

Tiopotensrader Bygg(int k, int c, int v) {
    Tiopotensrader r;
    const int E = 100 + k;
    r.P = CLng(std::pow(10.0, k));
    const int t = c == 0 ? 1 : c;
    r.R = v == 2 ? r.P - t : r.P + t;
    const QString T = c == 0 ? QStringLiteral("10^100»") : Txt(c, "·10^100»");
    const char* op = v == 2 ? " - " : " + ";
    if (v == 3) {
        r.fråga = c == 0 ? Txt("#ß10^100» + 10^", E, "» ÷ 10^100»¶# ")
                         : Txt("#ß", c, " · 10^100» + 10^", E, "» ÷ 10^100»¶# ");
        r.faktoriserat = Txt("# = ß10^100» · (", t, " + 10^", k, "») ÷ 10^100»¶# ");
        r.förkortat = Txt("# = ß1 · (", t, " + 10^", k, "») ÷ 1¶ # ");
        r.summa = Txt("#", t, " + ", r.P, " = ", r.R, "# ");
    } else {
        r.fråga = Txt("#ß10^", E, "»", op, T, " ÷ 10^100»¶# ");
        r.faktoriserat = Txt("# = ß10^100» · (10^", k, "»", op, t, ") ÷ 10^100»¶# ");
        r.förkortat = Txt("# = ß1 · (10^", k, "»", op, t, ") ÷ 1¶ # ");
        r.summa = Txt("#", r.P, op, t, " = ", r.R, "# ");
    }
    return r;
}

// Question, worked rows and answer line; the solution's own tail follows.
void Skriv(Byte Nr, const char* inledning, const Tiopotensrader& r, const QString& förstaBråk, const QString& rad4,
           const QString& svarstal, const QString& efter) {
    const QString svar = Txt("ÓSvar: ", svarstal, "Ò ", NyRad());
    SkrivUppgift(Nr, Txt(inledning, NyRad(), r.fråga, NyRad()),
                 Txt(förstaBråk, r.faktoriserat, NyRad(), "(Förkorta med 10^100») ", NyRad(), r.förkortat, NyRad(),
                     rad4, NyRad(), svar, efter),
                 svar, 4, 11);
}

// In the difference of types 29 and 30 the fraction of the first worked
// row opens with two blanks.
QString FörstaBråk(const Tiopotensrader& r, int v) {
    return v == 2 ? QString(r.fråga).replace(QStringLiteral("#ß10^"), QStringLiteral("#ß  10^")) : r.fråga;
}

constexpr const char* kUtanGrundform = "Beräkna utan hjälp av räknare till ett tal: ";

}  // namespace

constexpr Uppgiftshuvud kNr29{
    .version = 170909,
    .rubrik = "Förstå 10-potenshantering Svår 1 ",
    .sökmärken = Sök(kNivåer3sy, 8, "CT"),
    .beskrivning = "Beräkna utan miniräknare genom utbrytning, förkortning och förenkling. Uppgift med 10-potenser "
                   "med mycket stora exponenter. ",
};

void frmPotenstal::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const int k = SH(1, 4);
    const int v = SH(1, 3);
    const Tiopotensrader r = Bygg(k, 0, v);
    // The third variant carries an empty unit after the result of its last
    // row. The answer line writes the result alone: there the "#" straight
    // after the digits would leave the next one open across the row break.
    const QString extra = v == 3 ? QStringLiteral("# # ") : QString();
    Skriv(Nr, kUtanGrundform, r, FörstaBråk(r, v), r.summa + extra, Txt(r.R), {});
}

constexpr Uppgiftshuvud kNr30{
    .version = 170909,
    .rubrik = "Förstå 10-potenshantering svår 2 ",
    .sökmärken = Sök(kNivåer3sy, 9, "CT"),
    .beskrivning = "Beräkna utan miniräknare genom utbrytning, förkortning och förenkling. Uppgift med 10-potenser "
                   "med mycket stora exponenter. Samma uppgift som föregående men svaret krävs i grundpotensform. ",
};

void frmPotenstal::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const int k = SH(2, 4);
    const int v = SH(1, 3);
    const Tiopotensrader r = Bygg(k, 0, v);
    // 99 is written 9,9·10^1 with its exponent shown.
    const bool nittionio = v == 2 && k == 2;
    const int decimaler = v == 2 ? k - 1 : k;
    QString grundform = TillGrundPotensForm(static_cast<double>(r.R), decimaler, false, false, nittionio, false);
    if (v == 3) grundform += QStringLiteral("# # ");
    Skriv(Nr, "Beräkna utan hjälp av räknare till ett tal skrivet i grundpotensform: ", r, FörstaBråk(r, v), r.summa,
          grundform, Txt("Termen = ", k, NyRad(), "Typ = ", v, NyRad()));
}

constexpr Uppgiftshuvud kNr31{
    .version = 170909,
    .rubrik = "Förstå 10-potenshantering Svår 3 ",
    .sökmärken = Sök(kNivåer3sy, 9, "CT"),
    .beskrivning = "Uppgift lik de tidigare men här även med koefficient framför en av  potenserna i täljaren. ",
};

void frmPotenstal::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const int k = SH(1, 4);
    const int c = SH(2, 9);
    const int v = SH(1, 3);
    const Tiopotensrader r = Bygg(k, c, v);
    Skriv(Nr, kUtanGrundform, r, r.fråga, r.summa, TalTillSträng(static_cast<double>(r.R), 0, false), {});
}

}  // namespace zok
