// Terms scattered over both sides (26-28): the answer and the total
// coefficient are drawn first, both totals are split into parts and the
// parts shuffled across the relation; the worked solution sorts them back,
// simplifies and divides.

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

#include "core/delbarhet.h"

namespace zok {

using namespace ekvationerforstagraden;

namespace {

// The question and the sorted row. a is whole (or tenths with decimaler),
// b = a·x0 whole (or hundredths).
struct Blandad {
    QString fråga, början;
};

Blandad Blanda(const QString& v, int a, int b, int nx, int nk, bool decimaler) {
    const QString LF = QStringLiteral("\n");
    const Termlistor t = BlandaTermer(v, a, b, nx, nk, decimaler);
    return {Txt("Lös ekvationen ", LF, " #", t.blandad, "# "),
            Txt("(´´Sortera´´ termerna) ", LF, " #", t.sorterad, "# ", LF)};
}

// Exercises 26 and 27 after the draws: a < 0 as text, b = a·x0 and x0 as
// texts, and their negations.
void MedTeckenbyte(Byte Nr, const QString& v, const Blandad& e, const QString& a, const QString& minusA,
                   const QString& b, const QString& minusB, const QString& x0, Byte skrivrader) {
    const QString LF = QStringLiteral("\n");
    const QString svar = Txt("ÓSvar:Ò #Ó", v, " = ", x0, "Ò# ", LF);
    SkrivUppgift(Nr, e.fråga,
                 Txt(e.början, "(Förenkla leden) ", LF, " #", a, v, " = ", b, "# ", LF,
                     "(Byt tecken på båda termerna) ", " #", minusA, v, " = ", minusB, "# ", LF,
                     "(Dividera båda termerna med talet framför ", v, ". Förkorta) ", LF, " #ß", minusA, v, "÷",
                     minusA, "¶  = ß", minusB, "÷", minusA, "¶# ", NyRad(), svar,
                     "(Redan efter förenklingen kan man naturligtvis dividera med talet framför ", v, " ", NyRad(),
                     " #ß", a, v, "÷", a, "¶  = ß", b, "÷", a, "¶)# ", NyRad()),
                 svar, skrivrader, 16);
}

}  // namespace

constexpr Uppgiftshuvud kNr26 = Huvudet(
    "Lös 8+3x=18-2x ", 5, "C", false,
    "2 termer av varje slag. Sortera om termerna. Reducera. Dividera med negativt heltal. Heltalslösning ");

void frmEkvationerFörstaGraden::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const QString v = Bokstav();
    const int a = -SlumpaHeltal(2, 7, 0);
    const int x0 = SlumpaPrimtal(-15, 15);
    const Blandad e = Blanda(v, a, a * x0, 2, 2, false);
    MedTeckenbyte(Nr, v, e, Txt(a), Txt(-a), Txt(a * x0), Txt(-a * x0), Txt(x0), 5);
}

constexpr Uppgiftshuvud kNr27 = Huvudet(
    "Lös 0,94=0,7x-0,49+0,6x ", 6, "C", true,
    "2 termer av varje slag. Sortera om termerna. Reducera. Dividera med negativt decimaltal. ");

void frmEkvationerFörstaGraden::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const QString v = Bokstav();
    // a = -h/10 and x0 = t/10; the texts come from the whole tenths and
    // hundredths, 10a = -h and 100·a·x0 = -h·t.
    int h, t;
    do h = SlumpaHeltal(2, 71, 0);
    while (h % 10 == 0);
    do t = SlumpaHeltal(-45, 45, 0);
    while (t % 10 == 0 || !Primtal(t));
    const Blandad e = Blanda(v, -h, -h * t, 2, 2, true);
    MedTeckenbyte(Nr, v, e, Tiondelar(-h), Tiondelar(h), Hundradelar(-h * t), Hundradelar(h * t), Tiondelar(t), 6);
}

constexpr Uppgiftshuvud kNr28 =
    Huvudet("Lös x - 15 - 2x = 3 - 2x + 7", 5, "C", false,
            "Ekvation med #3 - 6# termer. Slumpvis positiva eller negativa heltalsrötter. ");

void frmEkvationerFörstaGraden::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const QString v = Bokstav();
    const int nx = SlumpaHeltal(1, 3, 7);
    const int nk = SlumpaHeltal(nx == 1 ? 2 : 1, 3, 7);
    int a = SlumpaHeltal(2, 7, 0);
    if (SlumpaHeltal(0, 1, 2) == 0) a = -a;
    const int x0 = SlumpaPrimtal(-15, 15);
    const Blandad e = Blanda(v, a, a * x0, nx, nk, false);
    const QString LF = QStringLiteral("\n");
    const QString teckenbyte =
        a < 0 ? Txt("[Byt, om du vill, tecken på båda termerna (dvs mult ekv med -1) ", LF, " #", -a, v, " = ",
                    -a * x0, " ]# ", LF)
              : QString();
    const QString svar = Txt("ÓSvar:Ò #Ó", v, " = ", x0, "Ò# ", LF);
    SkrivUppgift(Nr, e.fråga,
                 Txt(e.början, "(Förenkla leden) ", LF, " #", a, v, " = ", a * x0, "# ", LF, teckenbyte,
                     "(Dividera båda termerna med talet framför ", v, ") ", LF, svar),
                 svar, 6, 19);
}

}  // namespace zok
