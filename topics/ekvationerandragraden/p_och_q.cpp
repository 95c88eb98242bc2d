// Reading p and q of x² + px + q = 0 before the pq formula: from the normal
// form, and from an equation multiplied and spread over both sides.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/txt.h"

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::EkvationAv;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::kLF;
using ekvationerandragraden::Termlista;

// Two exercises ask for p and q without solving the equation: Nr29 shows it in normal form, while
// Nr30 multiplies its terms and scatters them over both sides. Each method hands its heading to
// Huvud and stops if that returns false, then draws numbers and builds the answer before
// SkrivUppgift gets all the texts. Nr30 works backwards from a known p and q, so its solution only
// has to restore the order and divide.
constexpr Uppgiftshuvud kNr29 = Huvudet("Förstå pq-formeln. ", 6, "M", false,
                                        "Träna på att se vad som är p och vad som är q i pq-formeln. ");

void frmEkvationerAndraGraden::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const QString L = Bokstav();
    // A starts at 2, so a coefficient 1 is not printed before the letter, and B may not equal A,
    // so p and q differ in size as well as in sign.
    const int A = SlumpaHeltal(2, 13, 0);
    const int B = SlumpaHeltal(1, 13, A);
    // Exactly one of p and q is negative: d = 1 gives p = -A and q = B, d = 2 the reverse. With A
    // = 6, B = 4 and d = 1 the equation is x² - 6x + 4 = 0, so p = -6 and q = 4. The question and
    // the answer test d separately and must agree.
    const int d = SlumpaHeltal(1, 2, 0);
    const QString svar = Txt("ÓSvar:Ò #ÓpÒ skall bytas mot Ó", d == 1 ? "-" : "", A, "Ò# ", kLF,
                             "#ÓqÒ skall bytas mot Ó", d == 2 ? "-" : "", B, "Ò# ", kLF);
    SkrivUppgift(Nr,
                 Txt("Vid kvadratkomplettering av ekvationen #x² + px + q = 0# får man formeln "
                     "#x¿1,2« = - ßp÷2¶ ± ® (ßp÷2¶)^2» - q¤#",
                     kLF,
                     " där p är koefficienten framför x-termen och q är ´´kända termen´´ (båda med rätt tecken). ",
                     kLF, "Vilket tal är alltså p och vilket är q, om man löser ekvationen ", kLF, "#", L, "²",
                     d == 1 ? " - " : " + ", A, L, d == 1 ? " + " : " - ", B, " = 0# ", kLF, "med pq-formeln? ", kLF,
                     "Ekvationen behöver inte lösas! "),
                 svar, svar, 0, 71);
}

constexpr Uppgiftshuvud kNr30 =
    Huvudet("p och q i 4x - 12 = 2x² ?", 7, "M", false,
            "Ekvationen måste bearbetas innan man kan se vad p och q skall vara i pq-formeln. ");

void frmEkvationerAndraGraden::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const QString L = Bokstav();
    int p, q;
    // Repeats until p and q have opposite signs. The test also throws out q = 0, which the draw
    // itself allows.
    do {
        p = SlumpaHeltal(-9, 9, 0);
        q = SlumpaHeltal(-9, 9, p, -p);
    } while (p * q >= 0);
    // The range is reversed, so the multiplier is always -2 (one random
    // number is still used).
    const int k = SlumpaHeltal(-2, -9, 0);
    QString o;
    // Digits 1 to 3 stand for the square, p and q terms and 4 for the equals sign. The square term
    // may not come first, and an equals sign at either end would leave one side empty.
    do o = SlumpaSiffror(4, false);
    while (o.at(0) == u'1' || o.at(0) == u'4' || o.at(3) == u'4');
    const Termlista termer{{{1, L, "²"}, {p, L, {}}, {q, {}, {}}, {0, "=", {}}}};
    // The terms in their own order, each coefficient times f.
    const auto iOrdning = [&termer](int f) {
        // Works on a copy, since termer is read again for the other multipliers and for the mixed
        // equation.
        Termlista t = termer;
        for (auto& e : t) e.koeff *= f;
        return EkvationAv(t);
    };
    Termlista blandad{};
    bool efterLikhet = false;
    for (int m = 0; m < 4; ++m) {
        auto t = termer[static_cast<std::size_t>(o.at(m).digitValue() - 1)];
        if (t.bokstav == "=") efterLikhet = true;
        // A term that lands after the equals sign has changed sides and takes the opposite sign.
        // With p = 3, q = -5, k = -2 and the order 2431 the result is -6x = -10 + 2x².
        t.koeff *= efterLikhet ? -k : k;
        blandad[static_cast<std::size_t>(m)] = t;
    }
    const QString svar = Txt("ÓSvar:Ò #Óp = ", p, "# ", kLF, "#q = ", q, "Ò# ", kLF);
    SkrivUppgift(Nr,
                 Txt("Skriv ekvationen ", kLF, "#", EkvationAv(blandad), "# ", kLF,
                     "på ett sådant sätt att man kan se vad p och q skall vara, när man löser ekvationen med "
                     "pq-formeln. ",
                     "Ange bara värdena för p och q. ", kLF, "Skall inte lösas ! "),
                 Txt("(Termerna i ´´rätt ordning´´ i vänstra ledet) ", kLF, "#", iOrdning(k), "# ", kLF,
                     "[Byt, tecken på alla termer (dvs mult. ekv. med -1)] ", kLF, "#", iOrdning(-k), " ]# ", kLF,
                     "(Dividera alla termer med talet framför ", L, "²) ", kLF, "#", iOrdning(1), "# ", kLF, svar),
                 svar, 0, 17);
}

}  // namespace zok
