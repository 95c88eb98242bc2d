// Powers x^n = a solved by raising both sides to 1/n: the exact answer, the
// exact answer with an approximation, and A·x^n = B divided by A first.

#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::MedListrubrik;

namespace {

constexpr const char* kNivå = "E3sytYSTN";

// The remark on the negative solution of an even exponent.
QString Anmärkning(int n) {
    // The "]" closes a bracket that the caller has to open earlier in the solution, so the remark
    // cannot stand alone. An odd n inserts INTE: n = 4 reads "är här (4)", n = 5 reads "INTE är
    // här (5)".
    return Txt("När exponenten är ett jämnt tal, vilket den ", n % 2 != 0 ? "INTE " : "", "är här (", n,
               "), är även motsatta negativa tal en lösning.] ", " ");
}

QString Frågan(const QString& x, int n, int d) {
    return Txt("Ge en lösning till ekvationen ", NyRad(), " # ", x, "^", n, "» = ", d, " # ", NyRad());
}

}  // namespace

// The list title repeats the ordinary title with a » after the exponent, the mark that ends an
// exponent in the exercise texts too.
constexpr Uppgiftshuvud kNr11 = MedListrubrik(
    Huvudet("Lös ekv x^7 = 23 endast exakta svaret", 4, "C", true, "Ekvationen har exponent mellan 2 och 9. ", kNivå),
    "Lös ekv x^7» = 23 ");

void frmEkvationerHögreGrad::Nr11(Byte& Nr, bool Kort) {
    // When the header call returns false the method ends before it draws a number or writes an
    // exercise. The other exercises of the topic begin with the same kind of guard.
    if (!HuvudMedListrubrik(Nr, Kort, kNr11)) return;
    const QString x = Bokstav();
    const int d = SlumpaHeltal(2, 999, 0);
    const int n = SlumpaHeltal(3, 9, 0);
    // The root stays in power form, so d = 23 and n = 7 give 23^1/7. The same string both begins
    // the solution and is passed alone as the answer.
    const QString svar = Txt("ÓSvar: #Ò", x, " = ", d, "^1/", n, "» # ", NyRad());
    SkrivUppgift(Nr, Txt(Frågan(x, n, d), "Ange bara exakta svaret "), Txt(svar, "Ò[", Anmärkning(n)), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr12 = MedListrubrik(
    Huvudet("Lös ekv x^7 = 23 ", 4, "C", true, "Ekvationen har exponent mellan 2 och 9. ", kNivå), "Lös ekv x^7» = 23 ");

void frmEkvationerHögreGrad::Nr12(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr12)) return;
    const QString x = Bokstav();
    const int d = SlumpaHeltal(2, 999, 0);
    const int n = SlumpaHeltal(3, 9, 0);
    // The exponent has to be 1.0 / n: in whole numbers 1 / n is 0 for n from 3 up, and the power
    // would then be 1. For d = 23 and n = 7 the value shown is 1,565.
    const QString svar = Txt("ÓSvar: #Ó", x, " = ", d, "^1/", n, "» # ", NyRad(), "#Ó", x, " Ã ",
                             TalTillSträng(std::pow(static_cast<double>(d), 1.0 / n), 3, true), "Ò# ", NyRad());
    // The hint counts multiplications rather than factors, hence n - 1: x^7 takes six of them.
    SkrivUppgift(Nr, Txt(Frågan(x, n, d), "Svara både exakt och avrundat till tre decimalers noggrannhet. "),
                 Txt(svar, "[Vi söker talet, som gånger sig själv ", n - 1, " gånger, ger svaret ", d, ". ", NyRad(),
                     Anmärkning(n)),
                 svar, 0, 19);
}

constexpr Uppgiftshuvud kNr13 =
    MedListrubrik(Huvudet("Lös ekv 4000·x^7=5000 ", 6, "C", true,
                          "Träning på ekvationer bla inför ´´ränta på ränta-uppgifter´´. ", kNivå),
                  "Lös ekv  4000·x^7» = 5000 ");

void frmEkvationerHögreGrad::Nr13(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr13)) return;
    const QString x = Bokstav();
    const float A = static_cast<float>(SlumpaHeltal(11, 99, 0) * 100);
    const float r = static_cast<float>(SlumpaHeltal(102, 175, 0)) / 100.0f;
    // The equation is built backwards from the quotient r. A is a whole number of hundreds and r a
    // whole number of hundredths, so B is whole in value and can be printed without decimals: 4000
    // and 1,25 give 5000.
    const float B = r * A;
    const int n = SlumpaHeltal(3, 9, 0);
    const QString As = TalTillSträng(A, 0, false), Rs = TalTillSträng(r, 2, false);
    // The root is taken of r, which is what remains on the right once both sides are divided by A.
    // With r = 1,25 and n = 7 the approximation is 1,032.
    const QString svar = Txt("ÓSvar: Ó#Ó", x, " = ", Rs, "^1/", n, "»# # (", x, " =  ®", n, Rs, "¤)Ò# ", NyRad(),
                             " #Ó", x, " Ã ", TalTillSträng(std::pow(static_cast<double>(r), 1.0 / n), 3, true),
                             "#Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Ge en lösning till ekvationen ", "#", As, "·", x, "^ ", n, "» = ", TalTillSträng(B, 0, false),
                     "# ", NyRad(), "Svara både exakt och avrundat till tre decimalers noggrannhet. "),
                 Txt("(Dividera först båda leden med ", As, " så att ", x, "^", n, "» blir ensamt i VL) ", NyRad(),
                     "#", x, "^", n, "» = ß", TalTillSträng(B, 2, false), "÷ ", As, "¶# ", NyRad(), "#", x, "^", n,
                     "» = ", Rs, "# ", NyRad(), svar),
                 svar, 0, 18);
}

}  // namespace zok
