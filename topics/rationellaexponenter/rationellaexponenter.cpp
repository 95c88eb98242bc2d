// The dispatcher of topic 59 and its six types: the exponent 1/n as the
// number that multiplied by itself n - 1 times gives the base.

#include "topics/rationellaexponenter/rationellaexponenter.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

using namespace logaritmer;

// Binds exercise numbers 1 to 6 to the methods. No entry has a figure part, unlike those of a
// topic with drawings.
frmRationellaExponenter::frmRationellaExponenter() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmRationellaExponenter;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)}, {2, Metod(this, &T::Nr2)}, {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)}, {5, Metod(this, &T::Nr5)}, {6, Metod(this, &T::Nr6)},
    });
}

namespace {

constexpr const char* kNivå = "s23ytYSTE";

// The optional last text is a separate list title, in which » closes each raised exponent; the
// plain title leaves that mark out. Types with such a text go through HuvudMedListrubrik.
constexpr Uppgiftshuvud kNr1 = LogHuvud(60, "2^x·2^x= 2.  Vad är x?", kNivå, 8, "BC", false,
                                        "Upptäck att #® 2¤# kan skrivas 2^1/2» ",
                                        "2^x» · 2^x» = 2.  Vad är x?");
constexpr Uppgiftshuvud kNr2 = LogHuvud(60, "Skriv ´´roten ur ...´´ med exponent  ", kNivå, 6, "BD", false,
                                        "#® 5¤# kan skrivas #5^1/2».# ", "Skriv ´´® ...¤´´ med exp. ");
constexpr Uppgiftshuvud kNr3 = LogHuvud(60, "Skriv 6^0,5 med rottecken ", kNivå, 6, "BD", false,
                                        "#5^1/2»#  kan skrivas #® 5¤.# ", "Skriv 6^0,5» med rottecken ");
// The title has no exponent, so no list title is given, and Nr4 calls Huvud instead of
// HuvudMedListrubrik.
constexpr Uppgiftshuvud kNr4 =
    LogHuvud(60, "x·x·x=17. Hur skriva x?", kNivå, 7, "CD", false,
             "Talet, som gånger sig själv två gånger ger svaret 17, skrivs #17^1/3»# eller #®317¤# . ");
constexpr Uppgiftshuvud kNr5 =
    LogHuvud(60, "Beskriv talet 5^1/7? ", kNivå, 7, "B", false,
             "#13^1/6»# är det tal, som multiplicerat med sig själv 5 gånger, ger svaret 13. ",
             "Beskriv talet 5^1/7» ");
constexpr Uppgiftshuvud kNr6 =
    LogHuvud(60, "Ber. 5^1/3 med miniräknare ", kNivå, 5, "C", true,
             "Träna på att beräkna tal med rationella exponenter med hjälp av miniräknare. ",
             "Ber. 5^1/3» med miniräknare ");

// A square root's radicand: 2 to 15 without the squares 4 and 9.
int RadikandUtanKvadrat() { return SlumpaHeltal(2, 15, 4, 9); }

}  // namespace

// Part A has n equal factors whose exponents add up, and part B applies the same rule to two
// factors that give b itself. With a = 3, c = 2 and n = 4, part A reads 3^x four times over = 3^8,
// so x = 2; part B always gives 1/2.
void frmRationellaExponenter::Nr1(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr1)) return;
    // The two letters are drawn independently and may coincide. That does no harm, as A and B are
    // separate equations, each with its own unknown.
    QString L1 = SlumpaBokstav("x", "z", false);
    QString L2 = SlumpaBokstav("x", "z", false);
    if (Flaggor().VanligaBeteckningar) {
        L1 = QStringLiteral("x");
        L2 = QStringLiteral("y");
    }
    const int a = SlumpaHeltal(2, 9, 0);
    // 4 is the only square from 2 to 8. Without it the root of b is never a whole number, so the
    // exponent 1/2 cannot be sidestepped.
    const int b = SlumpaHeltal(2, 8, 4);
    const int c = SlumpaHeltal(2, 5, 0);
    // n differs from both the base and the exponent, so the number of factors cannot be mistaken
    // for either. Two exclusions from 3, 4 and 5 still leave at least one value.
    const int n = SlumpaHeltal(3, 5, a, c);

    // The first factor is written here and the loop adds the other n - 1. The exponent in termer
    // is left open so that the whole sum stays raised, as in 3^2+2+2+2; the solution text closes
    // it with ». The other two strings close each factor themselves.
    QString faktorer = Txt("#", a, "^", L1, "»");
    QString termer = Txt("#", a, "^", c);
    QString produkt = Txt("#", a, "^", c, "»");
    for (int i = 1; i < n; ++i) {
        faktorer += Txt("·", a, "^", L1, "»");
        termer += Txt("+", c);
        produkt += Txt(" · ", a, "^", c, "» ");
    }
    const QString fråga = Txt("A/ Vilket värde har ", L1, " i följande uttryck? ", NyRad(), faktorer, " = ", a, "^",
                              c * n, "»# ", NyRad(), "B/ Vilket värde har ", L2, " i följande uttryck? ", NyRad(), b,
                              "^", L2, "» · ", b, "^", L2, "» = ", b);
    const QString lösning =
        Txt("ÓA/Ò ", "#", a, "^", c * n, "»# kan skrivas ", termer, "» = # #", produkt, " # ", NyRad(), "ÓSvar: ", L1,
            " = ", c, "#Ò ", NyRad(), "ÓB/Ò ", b, " kan skrivas #", b, "^1»  = #", "#", b, "^1/2 + 1/2» = # #", b,
            "^1/2 » · ", b, "^1/2 » #  ", NyRad(), "ÓSvar:Ò #", L2, " = 1/2# # (", L2, " = 0,5) #Ò", NyRad(),
            "[Talet, som gånger sig själv blir ", b, " skrivs ", " #® ", b, "¤#. ", "Tydligen kan det också skrivas ",
            b, "^1/2». ", NyRad(), "#® ", b, "¤# skrivs tydligare #®2", b, "¤# (kvadrat)roten ur ", b, ".] ");
    const QString svar =
        Txt("#ÓA/ Svar: ", L1, " = ", c, "Ò# ", NyRad(), "#ÓB/ Svar: ", L2, " = 1/2Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 17);
}

void frmRationellaExponenter::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    // With a square such as 9 the expression would simply be 3, and the rewriting would lose its
    // point.
    const int a = RadikandUtanKvadrat();
    const QString svar = Txt("ÓSvar:Ò  #® ", a, "¤# kan skrivas Ó#", a, "^1/2»# eller #", a, "^0,5»Ò.# ");
    SkrivUppgift(Nr, Txt("Skriv uttrycket #® ", a, "¤# utan rotsymbolen. "), svar, svar, 0, 11);
}

// The reverse of Nr2, with the same choice of radicand. The solution also shows the root sign with
// its index 2, which the short answer leaves out.
void frmRationellaExponenter::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    const int a = RadikandUtanKvadrat();
    const QString svar = Txt("ÓSvar:Ò #", a, "^1/2»#  kan skrivas  #Ó® ", a, "¤Ò# ");
    SkrivUppgift(Nr, Txt("Skriv uttrycket #", a, "^1/2»#  utan exponent. "),
                 Txt(svar, "(roten ur ", a, ") eller #Ó®2", a, "¤Ò#(kvadratroten ur ", a, ")"), svar, 0, 11);
}

void frmRationellaExponenter::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // 8 is the only cube from 2 to 19, so leaving it out keeps the cube root from being a whole
    // number. Leaving out 3 keeps the number apart from the root index 3 written beside it.
    const int a = SlumpaHeltal(2, 19, 8, 3);
    const QString svar = Txt("ÓSvar:Ò Talet skrivs Ó#", a, "^1/3»# eller #®3", a, "¤#Ò ");
    // Multiplying by itself two times means three factors, hence the exponent 1/3. The solution
    // splits the exponent 1 into three thirds and gives each factor one of them.
    SkrivUppgift(Nr,
                 Txt("Hur skriver man talet, som gånger sig själv två gånger #(talet · talet · talet)# , blir ", a,
                     "? "),
                 Txt("(", a, " kan skrivas ", a, "^1» =  ", a, "^1/3+1/3+1/3» = ", "#", a, "^1/3» · ", a,
                     "^1/3» · ", a, "^1/3»)#", NyRad(), svar, "(tredjeroten ur ", a, "). ", NyRad()),
                 svar, 0, 11);
}

void frmRationellaExponenter::Nr5(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr5)) return;
    const int a = SlumpaHeltal(2, 19, 0);
    const int n = SlumpaHeltal(4, 19, 0);
    // n factors take n - 1 multiplications, so 5^1/7 is described as multiplied by itself 6 times.
    // Writing n here would describe another number.
    const QString svar = Txt("ÓSvar: Ò", a, "^1/", n, "» är talet, som Ómultiplicerat med sig själv ", n - 1,
                             " gånger, ger svaret ", a, "Ò. ");
    SkrivUppgift(Nr, Txt("Beskriv vad som menas med ", a, "^1/", n, "» "), svar, svar, 0, 11);
}

void frmRationellaExponenter::Nr6(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr6)) return;
    // 16 is the only number from 2 to 19 that is a fourth or higher power. Without it no result is
    // whole, so an approximate value is always called for.
    const int a = SlumpaHeltal(2, 19, 16);
    const int n = SlumpaHeltal(4, 9, 0);
    // The 1.0 forces a floating-point division; 1 / n in whole numbers would be 0 here, and every
    // answer would become 1.
    const double exponent = 1.0 / n;
    // Zeros are kept so the answer shows the three decimals that the question asks for: the ninth
    // root of 2 is written 1.080, not 1.08.
    const QString v = TalTillSträng(std::pow(static_cast<double>(a), exponent), 3, true);
    const QString svar = Txt("ÓSvar:Ò #", a, "^1/", n, "» Ã Ó", v, "Ò#", NyRad());
    // Both ways of keying make sure that 1/n is worked out before the power. Without the brackets,
    // 5^1/4 would be taken as 5 / 4 = 1.25 instead of about 1.495.
    SkrivUppgift(Nr,
                 Txt("Beräkna, med hjälp av miniräknare, ett närmevärde för #", a, "^1/", n,
                     "».# Avrunda svaret till tre decimalers noggrannhet. "),
                 Txt(svar, "(ANTINGEN ", "Räkna ut 1/", n, " för sig först. Sedan ´´upphöjt i´´. ", NyRad(),
                     "ELLER Tryck ´´", a, " _ upphöjt i _ parentes _ 1 _ dividerat med _ ", n,
                     " _ slut parentes _ är lika med´´.) "),
                 svar, 0, 11);
}

}  // namespace zok
