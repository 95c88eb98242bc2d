// What a power means: base and exponent, a product of equal factors as a
// power and back, the value of a power with a positive or negative base, a
// minus sign before a power, and the exponent 1 that is not written.

#include "topics/potenstal/potenstal.h"
#include "topics/potenstal/potenstal_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using potenstal::Kedja;
using potenstal::kNivåerS23;
using potenstal::LF;
using potenstal::Värde;

// Each exercise pairs a constexpr header record with the method of the same number, which hands
// the record to the header call and then writes its task with SkrivUppgift. The example in rubrik
// is fixed text, so it need not agree with the numbers drawn when the exercise is made.
constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Vad betyder 5²?",
    .sökmärken = Sök(kNivåerS23, 2, "BT"),
    .beskrivning = "Vad innebär skrivsättet med ett tal uppe till höger? Begreppet potensform. ",
    .listform = ListEnkel,
};

// When Huvud returns false the method ends before a number is drawn or a task is written, so this
// test has to stay first. After it, svar is built once and used twice: inside the solution,
// followed by the remark on the term, and alone as the short answer.
void frmPotenstal::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const int b = SH(2, 7);
    // The last argument keeps the exponent from equalling the base. With 5 and 5 a learner who
    // mixes up the two numbers would still be right, while 5 and 3 give 5·5·5 against 3·3·3·3·3.
    // The base must therefore be drawn first.
    const int e = SH(3, 6, b);
    const QString svar = Txt("ÓSvar:Ò #", Upphöjt(b, e), " # är ett kortare skrivsätt för ", "#Ó", Kedja(b, e),
                             "Ò.# ", LF());
    SkrivUppgift(Nr,
                 Txt("Vad menas i matematiken med skrivsättet #", Upphöjt(b, e), "?# ", LF(),
                     "(Skall inte räknas ut.) "),
                 Txt(svar, "(Tal skrivna på detta sätt sägs vara skrivna i POTENSFORM.) "), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Beräkna 4² ",
    .sökmärken = Sök(kNivåerS23, 3, "CH"),
    .beskrivning = "Beräkna värdet av en potens. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const int b = SH(2, 4);
    // Excluding the base rules out 2², the one pair in this range where the common mistake of
    // multiplying base by exponent also gives the right value, 4. The largest value that can come
    // up is 3 to the power 4, which is 81.
    const int e = SH(2, 4, b);
    const QString svar = Txt("ÓSvar:Ò Värdet är Ó", Värde(b, e), "Ò. ", LF());
    SkrivUppgift(Nr, Txt("Beräkna värdet av potensen #", Upphöjt(b, e), "# "),
                 Txt("#(", Upphöjt(b, e), " # är kortare skrivsätt för ", NyRad(), "#", Kedja(b, e), ".)# ",
                     NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Skriv 3·3·3·3 i potensform",
    .sökmärken = Sök(kNivåerS23, 3, "BDT"),
    .beskrivning = "Träning på vilket tal, som skall stå ´´uppe´´ resp ´´nere´´. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const int b = SH(2, 9);
    const int e = SH(2, 6, b);
    // The question shows the product from Kedja and the answer shows the power from Upphöjt, both
    // made from the same b and e. For b = 3 and e = 4 that is 3·3·3·3 and 3 with exponent 4.
    const QString svar = Txt("ÓSvar:Ò #Ó", Upphöjt(b, e), " Ò# ");
    SkrivUppgift(Nr, Txt("Skriv #", Kedja(b, e), "# i potensform "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Utveckla 3²",
    .sökmärken = Sök(kNivåerS23, 2, "BD"),
    .beskrivning = "Träning på vilket tal, som skall stå ´´uppe´´ resp ´´nere´´. Begreppen bas och exponent. ",
    .listform = ListEnkel,
};

// Runs the opposite way to Nr3: the power is given and the written-out product is the answer. The
// value is not computed, so a large pair such as 9 with exponent 6 does no harm.
void frmPotenstal::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const int b = SH(2, 9, 8);
    const int e = SH(3, 6, b);
    const QString svar = Txt("ÓSvar:Ò #", Upphöjt(b, e), "  = Ó", Kedja(b, e), "Ò# ", LF());
    SkrivUppgift(Nr, Txt("Skriv ", "#", Upphöjt(b, e), " # ", " som upprepad multiplikation (inte räkna ut) "),
                 Txt(svar, "(I en potens kallas talet nertill för BAS och talet uppe till höger för EXPONENT.) "),
                 svar, 0, 11);
}

namespace {

// One draw shared by Nr5 and Nr6, which unpack it by position, so the order of the fields matters.
struct BasOchExponent {
    int b, e;
    // True when the question names the exponent before the base. It changes the wording only, not
    // the numbers or the answer.
    bool omvänd;
};
BasOchExponent DraBasOchExponent() {
    const int b = SH(2, 9);
    // Base and exponent must differ here, since both exercises ask which number is which; with 4
    // and 4 the question would have no content.
    const int e = SH(2, 9, b);
    return {b, e, SH(0, 1) == 1};
}

}  // namespace

constexpr Uppgiftshuvud kNr5{
    .version = 60,
    .rubrik = "Vilket är bas/exponent?",
    .sökmärken = Sök(kNivåerS23, 2, "BT"),
    .beskrivning = "Träning på vilket, som kallas bas och vilket exponent. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const auto [b, e, omvänd] = DraBasOchExponent();
    const QString svar = Txt("ÓSvar:Ò I potensen ", "#", Upphöjt(b, e), " # är Ó", b, " basÒ och #Ó", e,
                             " exponentÒ#. ");
    // Only the question follows omvänd. The answer names the base first in both cases, which is
    // correct because it labels each number.
    SkrivUppgift(Nr,
                 Txt(omvänd ? "Vilket tal är exponent och vilket är bas i potensen "
                            : "Vilket tal är bas och vilket är exponent i potensen ",
                     "#", Upphöjt(b, e), "? # "),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr6{
    .version = 60,
    .rubrik = "Bas 2, Exponent 3, Skriv potensen",
    .sökmärken = Sök(kNivåerS23, 2, "B"),
    .beskrivning = "Träning på vilket, som kallas bas och vilket exponent. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const auto [b, e, omvänd] = DraBasOchExponent();
    const QString svar = Txt("ÓSvar:Ò #Ó", Upphöjt(b, e), "Ò# ");
    // Both wordings lead to the same svar. A learner who just takes the numbers in the order they
    // are read gets e with exponent b when omvänd is true, which is wrong because the two differ.
    SkrivUppgift(Nr,
                 omvänd ? Txt("Skriv en potens med exponenten #", e, "# och med basen #", b, "# ")
                        : Txt("Skriv en potens med #basen ", b, "# och med exponenten #", e, "# "),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr7{
    .version = 60,
    .rubrik = "Beräkna värdet av (-4)³",
    .sökmärken = Sök(kNivåerS23, 3, "CH"),
    .beskrivning = "Träning på potenser med negativ bas. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const int t = SH(2, 3);
    // Both even and odd exponents can come up, so the sign of the answer varies: t = 3 and e = 2
    // give 9, while t = 2 and e = 3 give -8.
    const int e = SH(2, 5, t);
    // The negative base is kept as text with its parentheses, so that the power and the factors of
    // the product show the minus sign inside them. The value is computed separately from the
    // number -t.
    const QString faktor = Txt("(-", t, ")");
    const QString svar = Txt("ÓSvar: ", Värde(-t, e), "Ò ", LF());
    SkrivUppgift(Nr, Txt("Beräkna värdet av potensen # ", Upphöjt(faktor, e), " # "),
                 Txt(Upphöjt(faktor, e), " = #", Kedja(faktor, e), "# ", LF(), svar,
                     "(Multipliceras jämnt antal negativa tal blir produkten positiv. Udda antal ger negativ "
                     "produkt.) ",
                     NyRad()),
                 svar, 1, 11);
}

constexpr Uppgiftshuvud kNr8{
    .version = 60,
    .rubrik = "Jämför (-3)² och -3². ",
    .sökmärken = Sök(kNivåerS23, 5, "C"),
    .beskrivning = "Exponenten gäller inte minustecknet i -3². ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const int t = SH(2, 3);
    // Doubling makes the exponent even, which the comparison needs: (-3)² is 9 and -3² is -9,
    // while an odd exponent would give the same value in A and B. The exclusion applies to the
    // half, so t = 2 gives exponent 2 or 6 and t = 3 gives 2 or 4.
    const int e = 2 * SH(1, 3, t);
    const QString faktor = Txt("(-", t, ")");
    const QString A = Värde(-t, e);
    // B holds the value without its sign. The minus is written by the texts below, so passing -t
    // here would lose the point of part B.
    const QString B = Värde(t, e);
    SkrivUppgift(Nr,
                 Txt("A/ Beräkna värdet av # ", Upphöjt(faktor, e), " # ", LF(), "B/ Beräkna värdet av  #- ",
                     Upphöjt(t, e), " # "),
                 Txt("ÓA/Ò ", Upphöjt(faktor, e), " = #", Kedja(faktor, e), "# ", LF(), "ÓSvar: ", A, "Ò ", LF(),
                     "ÓB/Ò ", "[Minustecknet ´´tillhör inte talet´´ (ingen talparentes).] ", NyRad(), "#- ",
                     Upphöjt(t, e), " # = #- (", Kedja(t, e), ")# ", NyRad(), "ÓSvar: -", B, "Ò  ", LF()),
                 Txt("ÓSvar:Ò ", NyRad(), "ÓA/ ", A, "Ò ", LF(), NyRad(), "ÓB/ - ", B, "Ò  ", LF()), 2, 11);
}

constexpr Uppgiftshuvud kNr9{
    .version = 60,
    .rubrik = "Skriv 8 med basen 2",
    .sökmärken = Sök(kNivåerS23, 3, "C"),
    .beskrivning = "Övning på att skriva ett tal i potensform med given bas. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const int val = SH(1, 4);
    // Maps the draw 1 to 4 onto the bases 2, 3, 5 and 10. None of them is a power of a smaller
    // whole number, unlike 4 or 9. The question shows only the value, from 4 up to 1000, together
    // with the base.
    const int b = val == 1 ? 2 : val == 2 ? 3 : val == 3 ? 5 : 10;
    const int e = SH(2, 3);
    const QString svar = Txt("ÓSvar:Ò #Ó", Upphöjt(b, e), "Ò #");
    SkrivUppgift(Nr, Txt("Skriv talet ", Värde(b, e), " i potensform med talet ", b, " som bas "), svar, svar, 0,
                 11);
}

constexpr Uppgiftshuvud kNr10{
    .version = 60,
    .rubrik = "Beräkna 8¹",
    .sökmärken = Sök(kNivåerS23, 2, "CH"),
    .beskrivning = "En ´´osynlig´´ exponent innebär exponenten 1 (ett). ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const int b = SH(2, 9, 8);
    // A power with exponent 1 equals its base, so b is written directly as the value.
    const QString svar = Txt("ÓSvar:Ò #", Upphöjt(b, 1), " = Ó", b, "Ò#");
    SkrivUppgift(Nr, Txt("Beräkna värdet av potensen #", Upphöjt(b, 1), "# "), svar, svar, 0, 11);
}

}  // namespace zok
