/*
 * Writes exercises on what a square root is, on roots of squares and on products of roots. The
 * constructor maps the exercise numbers to the methods. Each method first passes its constant
 * header on and ends if that call says no; otherwise it draws its numbers, builds the answer text
 * and hands question, worked solution and short answer to SkrivUppgift. The numbers are chosen
 * from the answer backwards, as squares where a whole root is wanted and as primes where it must
 * not be. Types 3, 4, 5 and 8 also leave their number in the shared Hjälptal1.
 */
#include "topics/rottecken/rottecken.h"

#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/txt.h"

namespace zok {

using ekvationerandragraden::Huvudet;
using ekvationerandragraden::kLF;
using ekvationerandragraden::MedListrubrik;
using ekvationerandragraden::MedVersion;
using ekvationerandragraden::SlumpaPrimtal;

namespace {

// Shared by all the headers below through Rothuvud, so a change here affects every type of the
// topic.
constexpr const char* kNivå = "s23ytYSTE";

constexpr Uppgiftshuvud Rothuvud(Långt version, const char* rubrik, int svårighet, const char* typer,
                                 const char* beskrivning) {
    // The borrowed Huvudet is given no version, so MedVersion adds it to the finished header.
    return MedVersion(Huvudet(rubrik, svårighet, typer, false, beskrivning, kNivå), version);
}

// The prime of types 4, 5 and 8, kept in the shared scratch number.
int PrimtalIHjälptal() {
    // Overwrites whatever Hjälptal1 held. The callers go on with the returned int and do not read
    // the shared number again.
    Hjälp().Hjälptal1 = static_cast<Enkel>(SlumpaPrimtal(3, 29));
    return static_cast<int>(Hjälp().Hjälptal1);
}

// The only header without a list title, as its title has no root sign; Nr1 accordingly calls Huvud
// and not HuvudMedListrubrik.
constexpr Uppgiftshuvud kNr1 =
    Rothuvud(60, "? · ? = 7", 3, "BD", "Vissa ´´andragradare´´ kräver kvadratrötter. ");
// In the markup title ® opens a root and ¤ closes it.
constexpr Uppgiftshuvud kNr2 =
    MedListrubrik(Rothuvud(60, "Roten ur 36 = ?", 2, "BDT", "Vissa kvadratrötter kan skrivas EXAKT utan rottecken. "),
                  "® 36¤ = ?");
constexpr Uppgiftshuvud kNr3 = MedListrubrik(
    Rothuvud(60, "Minus roten ur 25 = ?", 4, "BD",
             "Roten ur ... är alltid ett positivt tal. Minustecken framför ger motsatta negativa tal. "),
    "- ® 25¤ = ?");
constexpr Uppgiftshuvud kNr4 = MedListrubrik(
    Rothuvud(60, "(Roten ur 23)² = ?", 4, "BD", "#® 23¤# multiplicerat med sig själv blir 23 (enligt definition). "),
    "(® 23¤   )² = ?");
constexpr Uppgiftshuvud kNr5 = MedListrubrik(
    Rothuvud(60, "(Minus roten ur 13)² = ?", 5, "BD",
             "- #® 23¤# multiplicerat med sig själv blir 23 (enligt definitionen). "),
    "(- ® 13¤   )² = ?");
constexpr Uppgiftshuvud kNr6 = MedListrubrik(
    Rothuvud(150905, "Ge ex. på rotenur(ab) = rotenur(a)·rotenur(b) ", 5, "PRK",
             "Visa med ett eget exempel att #® ab¤ = ® a¤ · ® b¤. # "),
    "Ge ex på ® ab¤ = ® a¤ · ® b¤ ");
constexpr Uppgiftshuvud kNr7 = MedListrubrik(
    Rothuvud(150905, "Huvudräkna rotenur8 · rotenur2 ", 5, "CH",
             "Huvudräkna produkten mellan två kvadratrötter, som ger roten ur en jämn kvadrat. "),
    "Huvudräkna ® 2¤ · ® 8¤  ");
constexpr Uppgiftshuvud kNr8 = MedListrubrik(
    Rothuvud(150905, "Roten ur -7 = ?", 6, "BT", "Det går inte att ta roten ur ett negativt tal. "), "® -7¤ = ? ");

}  // namespace

frmRottecken::frmRottecken() {
    using T = frmRottecken;
    // A type missing from this table would have no exercise number leading to it.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
    });
    m_figurBaraMedFigurmetod = true;
}

// The root of a prime is neither a whole number nor a fraction, so the root sign itself is the
// exact answer. The text says "the positive number" because the negative root has the same square.
void frmRottecken::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int p = SlumpaPrimtal(3, 29);
    const QString svar = Txt("ÓSvar:Ò Det positiva tal, som gånger sig själv blir ", p, " skrivs #Ó® ", p, "¤Ò.# ");
    SkrivUppgift(Nr, Txt("Vilket tal multiplicerat med sig själv ger svaret ", p, "? "),
                 Txt(svar, "[utläses ´´(kvadrat)roten #ur ", p,
                     " ´´,# och kan inte skrivas EXAKT på annat sätt vare sig med decimalkomma eller bråkstreck.] "),
                 Txt(svar, NyRad()), 0, 11);
}

void frmRottecken::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    // The root is drawn and then squared, so the radicand is a square from 4 to 81 and the answer
    // is whole.
    const int n = SlumpaHeltal(2, 9, 0);
    const int s = n * n;
    const QString svar = Txt("ÓSvar:Ò #Ó", n, "Ò   (d.v.s +", n, ")# ", kLF);
    SkrivUppgift(Nr, Txt("#® ", s, "¤# kan skrivas exakt som ett heltal. Vilket? "),
                 Txt(svar, "(", n, " · ", n, " = ", s, ". ", NyRad(), "-", n,
                     " är fel svar eftersom rottecknet betyder ´´det POSITIVA tal som ...´´). "),
                 svar, 0, 11);
}

void frmRottecken::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    Hjälp().Hjälptal1 = static_cast<Enkel>(SlumpaHeltal(2, 9, 0));
    const int n = static_cast<int>(Hjälp().Hjälptal1);
    // The square is computed from the stored number. With 5 drawn the question shows the root of
    // 25 with a minus before it, and the answer is -5.
    const int kvadrat = static_cast<int>(Hjälp().Hjälptal1 * Hjälp().Hjälptal1);
    const QString svar = Txt("ÓSvar:Ò Ó-", n, "Ò ", kLF);
    SkrivUppgift(Nr, Txt("Skriv - #® ", kvadrat, "¤#", " enklare. "),
                 Txt(svar, "(bara #® ", kvadrat, "¤# betyder ju ", n, " dvs +", n, ") "), svar, 0, 11);
}

// The product is p by the definition of the root, with no root worked out. A prime keeps the pupil
// from finding a whole root first, as 25 would allow.
void frmRottecken::Nr4(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr4)) return;
    const int p = PrimtalIHjälptal();
    const QString svar = Txt("ÓSvar:Ò Ó", p, "Ò ", kLF);
    SkrivUppgift(Nr, Txt("Beräkna exakt  #® ", p, "¤ · ® ", p, "¤#  (utan miniräknare). "),
                 Txt(svar, "(Med #® ", p, "¤# menas det positiva tal som gånger sig själv blir ", p, ".) "), svar, 0,
                 11);
}

// Two negative factors give a positive product, so with 13 drawn the answer is 13 and not -13.
void frmRottecken::Nr5(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr5)) return;
    const int p = PrimtalIHjälptal();
    const QString svar = Txt("ÓSvar:Ò Ó", p, "Ò ", kLF);
    SkrivUppgift(Nr, Txt("Beräkna exakt ", kLF, " #(- ® ", p, "¤) · (- ® ", p, "¤)#  ", kLF, "(utan miniräknare). "),
                 Txt(svar, "(Multiplikation av två negativa tal.) "), svar, 1, 11);
}

void frmRottecken::Nr6(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr6)) return;
    const int a = SlumpaHeltal(2, 5, 0);
    const int b = SlumpaHeltal(2, 5, a);
    // Both sides are built from a and b, so every root in the example is whole. With 2 and 3 the
    // text shows the root of 36 = 6, 36 = 4 · 9 and 2 · 3 = 6.
    const int ab = a * b, aa = a * a, bb = b * b, abab = ab * ab;
    // The worked solution is an example without an answer line; the short
    // answer states the example in one line, so answers-only sheets show it
    // and variants with other numbers count as different.
    SkrivUppgift(Nr, QStringLiteral("Visa med ett exempel att #® ab¤ = ® a¤ · ® b¤. # "),
                 Txt("Exempel på ett svar: ", NyRad(), "#® ", abab, "¤# = ", ab, " ", NyRad(), abab, " =  ", aa, " · ",
                     bb, " ", NyRad(), "#® ", aa, "¤# · #® ", bb, "¤# = ", a, " · ", b, " = ", ab, " ", NyRad()),
                 Txt("ÓSvar:Ò #Ó® ", abab, "¤ = ", ab, " = ® ", aa, "¤ · ® ", bb, "¤Ò# ", kLF), 1, 11);
}

void frmRottecken::Nr7(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr7)) return;
    // The radicand F and the root D of 2F.
    int F = 50, D = 10;
    switch (SH(1, 4)) {
        case 1: F = 8, D = 4; break;
        case 2: F = 18, D = 6; break;
        case 3: F = 32, D = 8; break;
        default: break;
    }
    // Only the order of the factors changes; the product 2 · F and the answer D stay the same.
    const bool tvåFörst = SH(1, 2) == 1;
    const int A = tvåFörst ? 2 : F, B = tvåFörst ? F : 2;
    SkrivUppgift(Nr, Txt("Beräkna utan hjälp av miniräknare exakt ", "#® ", A, "¤ · ® ", B, "¤#", NyRad()),
                 Txt("#(® ab¤ = ® a¤ · ® b¤# kan användas ´´baklänges´´.) ", NyRad(), "#® ", A, "¤ · ® ", B,
                     "¤# = #® ", A, "·", B, "¤# = #® ", 2 * F, "¤# = ", D, " ", NyRad(), "ÓSvar:Ò Ó", D, "Ò ", kLF),
                 Txt("ÓSvar: ", D, "Ò ", NyRad()), 0, 11);
}

// The number is stored positive and the minus is written in the text. Since no real number has a
// negative square, the answer is a sentence and not a number.
void frmRottecken::Nr8(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr8)) return;
    const int p = PrimtalIHjälptal();
    SkrivUppgift(Nr, Txt("Beräkna  #® -", p, "¤# "),
                 Txt("ÓSvar:Ò Det Ófinns inget reellt (verkligt) talÒ, som gånger sig själv blir -", p, ".", NyRad(),
                     "(Man har dock definierat något som kallas ÓkomplexaÒ tal som i kvadrat kan bli ett negativt "
                     "tal.) "),
                 Txt("ÓSvar:Ò Det Ófinns inget reellt talÒ, som gånger sig själv blir -", p, ". ", NyRad()), 0, 11);
}

}  // namespace zok
