// The roots of a product of two binomials set to zero, and an equation made
// from two given roots.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/txt.h"

#include <tuple>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::MedVersion;

// Two exercises run in opposite directions between a pair of roots and a product of two binomials:
// Nr37 prints the product and answers with the roots, Nr38 prints the roots and answers with an
// equation. Both take letter and roots from DraRötter and write the parentheses through Rotfaktor.
// The pair made here excludes 0 and equal sizes, and a draw of 3 and 7 becomes -3 and 7, so the
// two roots are distinct and their sum is not 0.
std::pair<int, int> MotsattaRötter() {
    int a = SH(-9, 9, 0);
    const int b = SH(-9, 9, 0, a, -a);
    if (a * b > 0) a = -a;
    return {a, b};
}

// The root is negated to become the constant term, so that the binomial is zero when the letter
// equals the root.
QString Rotfaktor(const QString& L, int rot) {
    return Txt("(", Ekvation(1.0f, L, QString(), static_cast<float>(-rot), QString(), QString()), ")");
}

namespace {

// The letter and the two roots.
struct Rötter {
    QString L;
    int a, b;
};
// The letter is drawn before the roots; swapping the two would change what a given random sequence
// produces.
Rötter DraRötter() {
    Rötter r;
    r.L = Bokstav();
    std::tie(r.a, r.b) = MotsattaRötter();
    return r;
}

}  // namespace

constexpr Uppgiftshuvud kNr37 = MedVersion(Huvudet(
    "Lös ekvationen (x+3)·(x-5)= 0 ", 4, "DC", false,
    "Se lösningarna i en andragradsekvation bestående av multiplikation mellan två binom med x-term och tal där "
    "produkten blir noll. "), 70);

void frmEkvationerAndraGraden::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    const auto [L, a, b] = DraRötter();
    const QString svar = Txt("ÓSvar: #", L, "¿1« = ", a, "#", NyRad(), "#", L, "¿2« = ", b, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", Rotfaktor(L, a), " · ", Rotfaktor(L, b), " = 0# "),
                 Txt("(Produkten av binomen blir noll när någon av parenteserna är noll.) ", NyRad(), svar), svar, 0,
                 11);
}

constexpr Uppgiftshuvud kNr38 = MedVersion(Huvudet("Gör ekv med rötterna 3 och 7", 6, "CD", false,
                                        "Tillverka en andragradsekvation med två givna lösningar. "), 70);

void frmEkvationerAndraGraden::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    const auto [L, a, b] = DraRötter();
    // Multiplying out gives minus the sum as the middle coefficient and the product as the
    // constant: -3 and 7 give x² - 4x - 21. The relation sign goes in as the letter text of a last
    // term with coefficient 0.
    const QString utvecklad = Ekvation(1.0f, L, QStringLiteral("²"), static_cast<float>(-(a + b)), L, QString(),
                                       static_cast<float>(a * b), QString(), QString(), 0.0f, QStringLiteral("="),
                                       QString());
    const QString svar = Txt("ÓSvar: #", utvecklad, "Ò# ", NyRad(), "[eller #Ó", Rotfaktor(L, a), "·", Rotfaktor(L, b),
                             "=0Ò]# ", NyRad());
    SkrivUppgift(Nr, Txt("Hitta på en andragradsekvation med lösningarna ", a, " och ", b, " ", NyRad()),
                 Txt("#", Rotfaktor(L, a), " · ", Rotfaktor(L, b), " = 0# ", NyRad(),
                     "[har de givna lösningarna, eftersom då antingen ena eller andra parentesen blir noll. ", NyRad(),
                     "Parenteserna multipliceras.] ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
