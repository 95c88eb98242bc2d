// Types 31-41: cancelling h in a quotient (31, 32), limits as h approaches
// zero (33-38) and the difference quotient with its limit (39-41). None has
// a figure; every number is a small whole number written plainly.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using namespace derivata;

namespace {

// Writes exercises that lead from cancelling h in a quotient, by way of simple limits, to the
// difference quotient and its meaning. The Nr methods pass their header to Huvud, stop if it
// returns false, and otherwise build question, solution and answer as text for SkrivUppgift.
// Usually one expression string is built once and reused, so that question and answer show the
// same terms in the same order. Types 36-38 share the draw in DraTreTermer and the texts of the
// Gräns functions, and 37 and 38 differ only in the letter they hand to TreTermerMedBokstav.
// Nothing is stored at file level except constants.
constexpr Långt kVersion = 70;

}  // namespace

constexpr Uppgiftshuvud kNr31 = {
    .version = kVersion,
    .rubrik = "Förkorta [h·(3 + h)] / h ",
    .sökmärken = Sök("EN", 2, "CD"),
    .miniräknare = false,
    .beskrivning = "Förkorta bråk av typen #ßh·(3+h)÷h¶# alternativt #ß(3+h)·h÷h¶#. Täljarna redan faktoriserade.  ",
    .listform = {.egenText = "Förkorta ßh·(3 + h)÷ h¶"},
};

void frmDerivata::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const long a = SH(2, 9);
    const long v = SH(1, 2);
    // The factor h stands before or after the bracket, so the pupil must see it in either place.
    // The answer is a + h both times, because cancelling h leaves the bracket untouched.
    const QString Q = v == 1 ? Txt("#ßh·(", a, " + h)÷h¶# ") : Txt("#ß(", a, " + h)·h÷h¶# ");
    const QString fråga = Txt("Förenkla bråket ", NyRad(), Q, NyRad());
    const QString svar = Txt("ÓSvar: ", a, " + hÒ ", NyRad());
    const QString lösning = Txt("[Täljaren består av två faktorer h och #(", a, " + h)# (multiplikation emellan). ",
                                NyRad(), "Förkorta med h.] ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr32 = {
    .version = kVersion,
    .rubrik = "Förkorta (3h + h²) / h ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "Förkorta bråk av typen #ß3h+h²÷h¶# alternativt #ßh²+3h÷h¶#.  ",
    .listform = {.egenText = "Förkorta ß3h + h²÷ h¶ "},
};

void frmDerivata::Nr32(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr32)) return;
    const long a = SH(2, 9);
    // One choice steers the quotient F, its factored form G and the result R, which keeps the term
    // order the same along the whole chain. With a = 3 it runs 3h + h², h·(3 + h), 3 + h, or else
    // h² + 3h, h·(h + 3), h + 3.
    const bool v1 = SH(1, 2) == 1;
    const QString F = v1 ? Txt("#ß", a, "h + h²÷h¶# ") : Txt("#ßh² + ", a, "h÷h¶# ");
    const QString G = v1 ? Txt("#ßh·(", a, " + h)÷h¶# ") : Txt("#ßh·(h + ", a, ")÷h¶# ");
    const QString R = v1 ? Txt("#", a, " + h# ") : Txt("#h + ", a, "# ");
    const QString fråga = Txt("Förenkla bråket ", NyRad(), F, " ", NyRad());
    const QString svar = Txt("ÓSvar: ", R, "Ò ", NyRad());
    // Unlike type 31 the numerator is a sum, so h has to be taken out as a factor before it can be
    // cancelled. The solution therefore shows F = G = R and not just the result.
    const QString lösning = Txt("[Täljaren består av två termer h² och ", a, "h (addition emellan). ",
                                "Måste först faktoriseras. Bryt ut h. Förkorta med h.] ", NyRad(), F, " = ", G, " = ",
                                R, " ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr33 = {
    .version = kVersion,
    .rubrik = "Förstå uttrycket lim (3+h) när h --> noll",
    .sökmärken = Sök("EN", 3, "BT"),
    .miniräknare = false,
    .beskrivning = "Förstå skillnaden mellan #3+h Ã 3# för ´´små´´ värden på h och #Í (3+h) = 3.# ",
    .listform = {.egenText = "Förstå skrivsättet Í 3+h"},
};

void frmDerivata::Nr33(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr33)) return;
    const long d = SH(2, 9);
    const QString fråga = Txt("Om talet h har värden nära noll gäller #", d, " + h Ã ", d, ".# ", NyRad(),
                              "Vad menas i matematiken med skrivsättet  #Í (", d, " + h) = ", d, " ?# ", NyRad());
    const QString X = Txt("Med #Í (", d, " + h) = ", d, " ?# menas att Ó", d, " är (exakt) det värde, som #", d,
                          " + h # närmar sig, ", "om talet h närmar sig noll.Ò ");
    const QString svar = Txt("ÓSvar:Ò ", X);
    // Starts from the complete answer and adds the name of the concept, so the short answer goes
    // without that remark.
    const QString lösning = Txt(svar, "(Talet ", d, " kallas ett ÓgränsvärdeÒ.) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr34 = {
    .version = kVersion,
    .rubrik = "Träna skrivsättet lim (3+h) när ... ",
    .sökmärken = Sök("EN", 2, "BD"),
    .miniräknare = false,
    .beskrivning = "Uppgift att med matematikens terminologi skriva att #3+h# närmar sig värdet 3 när h närmar "
                   "sig värdet noll. ",
    .listform = {.egenText = "Träna skrivsättet  Í 7+h"},
};

void frmDerivata::Nr34(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr34)) return;
    const long a = SH(2, 9);
    const QString fråga = Txt("Hur skrivs i matematiken att uttrycket ", a, " + h närmar sig gränsvärdet ", a,
                              ", när värdet på h närmar sig noll. ", NyRad());
    const QString svar = Txt("ÓSvar: ", "#Í  (", a, " + h) = ", a, "# ", "Ò ", NyRad());
    // The answer is a way of writing and has no steps, so the same text serves as solution and
    // answer.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr35 = {
    .version = kVersion,
    .rubrik = "Ange lim (7+h) när h --> 0 ",
    .sökmärken = Sök("EN", 2, "BD"),
    .miniräknare = false,
    .beskrivning = "Vad blir #Í (3+h) ? # Endast ett tal plus h i frågan. ",
    .listform = {.egenText = "Ange Í 7+h "},
};

void frmDerivata::Nr35(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr35)) return;
    const long a = SH(2, 19);
    const QString fråga = Txt("Ange #Í (", a, " + h)#");
    const QString svar = Txt("ÓSvar:Ò  #Í (", a, " + h) = Ó", a, "#Ò ", NyRad());
    // The explanation comes first and the answer line is appended, so svar has to be built before
    // this.
    const QString lösning =
        Txt("(Frågan är vilket värde #", a, " + h# går emot när h närmar sig talet noll.)", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

namespace {

// The three terms of types 36-38 and their limit. The numbers A, B, C are
// different, 2..9, with the signs of pattern s; the order k of the term
// kinds (constant, h, h²) is one of the six orders.
struct TreTermer {
    // Signed coefficients. What they belong to depends on the caller: type 36 ties them to the
    // first, second and third written term, while types 37 and 38 tie A to the constant, B to the
    // h-term and C to the h²-term.
    long A = 0, B = 0, C = 0;
    // Counts from 1 to 6, and Ordning subtracts 1 to get the table row. A value outside that range
    // makes at() throw instead of reading past the table.
    int k = 1;
    // Kinds in written order: 0 constant, 1 h-term, 2 h²-term.
    std::array<int, 3> Ordning() const {
        // Each row holds every kind exactly once. Type 36 relies on this when it looks for the one
        // place where the constant stands; k = 3, for example, gives h-term, constant, h²-term.
        static constexpr std::array<std::array<int, 3>, 6> o = {{{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                                  {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
        return o.at(static_cast<std::size_t>(k - 1));
    }
};

TreTermer DraTreTermer() {
    TreTermer t;
    // The numbers are drawn while still positive, so they differ in size and not merely in sign.
    // If the signs were set between the draws, a negative A would no longer keep its positive twin
    // from being drawn as B or C.
    t.A = SH(2, 9);
    t.B = SH(2, 9, t.A);
    t.C = SH(2, 9, t.A, t.B);
    // The overlapping ranges give six sign patterns: 1 makes A negative, 2 A and B, 3 all three, 4
    // B and C, 5 only C, and 6 none. B alone, or A and C without B, never become negative.
    const long s = SH(1, 6);
    if (s >= 1 && s <= 3) t.A = -t.A;
    if (s >= 2 && s <= 4) t.B = -t.B;
    if (s >= 3 && s <= 5) t.C = -t.C;
    t.k = static_cast<int>(SH(1, 6));
    return t;
}

// Puts the same E into the question that Gränssvar later repeats; callers should pass one string
// to both.
QString Gränsfråga(const QString& E) { return Txt("Ange #Í (", E, ") # ", NyRad()); }

QString Gränssvar(const QString& E, const QString& R) {
    return Txt("ÓSvar:Ò #Í  (", E, ") = Ó", R, "Ò# ", NyRad());
}

// Sets the answer between two remarks, first what is being asked and then why the terms with h
// disappear. It needs the finished text from Gränssvar.
QString Gränslösning(const QString& svar) {
    return Txt("(Frågan är vilket värde uttrycket går emot när h närmar sig talet noll.)", NyRad(), svar,
               "(Alla termer, som innehåller h, går emot noll när h går emot noll.) ", NyRad());
}

// Types 37 and 38: the constant term A·L, the h-term B·L·h and the h²-term
// C·h², in the drawn order.
void TreTermerMedBokstav(Byte Nr, const QString& L) {
    const TreTermer t = DraTreTermer();
    // The coefficient is chosen by kind and not by position, so it follows its term when the order
    // changes. With A = 5, B = 3, C = -2, letter a and k = 3 the terms are 3ah, 5a and -2h².
    const auto term = [&](int slag, bool först) {
        switch (slag) {
        case 0: return AlgebraTermTillPDF(först, float(t.A), L);
        case 1: return AlgebraTermTillPDF(först, float(t.B), L, QString(), QStringLiteral("h"));
        default: return AlgebraTermTillPDF(först, float(t.C), QStringLiteral("h"), QStringLiteral("²"));
        }
    };
    const auto o = t.Ordning();
    // Only the first written term is marked as opening the expression, whichever kind the order
    // puts there.
    const QString E = term(o[0], true) + term(o[1], false) + term(o[2], false);
    // The limit is the constant term alone, since the other two contain h. It is written anew as
    // an opening term, because in E it may have stood second or third: the example above gives 5a.
    const QString R = AlgebraTermTillPDF(true, float(t.A), L);
    const QString svar = Gränssvar(E, R);
    SkrivUppgift(Nr, Gränsfråga(E), Gränslösning(svar) + NyRad(), svar, 0, 19);
}

}  // namespace

constexpr Uppgiftshuvud kNr36 = {
    .version = kVersion,
    .rubrik = "lim (7+3h+2h²) när h --> 0 ? ",
    .sökmärken = Sök("EN", 3, "BD"),
    .miniräknare = false,
    .beskrivning = "Vad blir #Í (7h+3+h²) ? # Tre termer varav en är ett heltal och de övriga innehåller h. ",
    .listform = {.egenText = "Ange Í 7h+3+h² "},
};

void frmDerivata::Nr36(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr36)) return;
    const TreTermer t = DraTreTermer();
    // The order is fetched once and used both for writing the expression and for finding its
    // limit, so the two cannot disagree.
    const auto o = t.Ordning();
    // Type 36 gives the coefficients by position: first term A, second B, third C.
    const std::array<long, 3> c = {t.A, t.B, t.C};
    const QString tom;
    // Kinds 1 and 2 both carry the letter h; only the exponent from the next helper tells them
    // apart.
    const auto bokstav = [&](int slag) { return slag == 0 ? tom : QStringLiteral("h"); };
    const auto exponent = [&](int slag) { return slag == 2 ? QStringLiteral("²") : tom; };
    // Coefficient i is paired with kind o[i]. A = 7, B = 3, C = -2 in the order h-term, constant,
    // h²-term becomes 7h + 3 - 2h².
    const QString E = Ekvation(float(c[0]), bokstav(o[0]), exponent(o[0]), float(c[1]), bokstav(o[1]),
                               exponent(o[1]), float(c[2]), bokstav(o[2]), exponent(o[2]));
    long R = 0;
    // Picks the coefficient at the place of kind 0, which is the limit when h goes to zero. In the
    // example that is the second place, so R is 3 and not A.
    for (std::size_t i = 0; i < 3; ++i)
        if (o.at(i) == 0) R = c.at(i);
    const QString svar = Gränssvar(E, Txt(R));
    SkrivUppgift(Nr, Gränsfråga(E), Gränslösning(svar), svar, 0, 19);
}

constexpr Uppgiftshuvud kNr37 = {
    .version = kVersion,
    .rubrik = "lim (5a+3ah+2h²) när h --> 0 ? ",
    .sökmärken = Sök("EN", 3, "BD"),
    .miniräknare = false,
    .beskrivning = "Vad blir #Í (5a+3ah+2h²) ? # Tre termer. En utan h. Koefficienter med siffror och konstanter "
                   "med bokstäver. ",
    .listform = {.egenText = "Ange Í 5a+3ah+2h² "},
};

void frmDerivata::Nr37(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr37)) return;
    // The letter comes from a to e, or is replaced by f when VanligaBeteckningar is set. Neither
    // choice can be h, which would clash with the h that goes to zero.
    QString L = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("e"), false);
    if (Flaggor().VanligaBeteckningar) L = QStringLiteral("f");
    TreTermerMedBokstav(Nr, L);
}

constexpr Uppgiftshuvud kNr38 = {
    .version = kVersion,
    .rubrik = "lim (5x+3hx+2h²) när h --> 0 ? ",
    .sökmärken = Sök("EN", 3, "BD"),
    .miniräknare = false,
    .beskrivning = "Vad blir #Í (5x+3hx+2h²) ? # Tre termer. En utan h. Koefficienter med siffror och variabeln x. ",
    .listform = {.egenText = "Ange Í 5x+3hx+2h² "},
};

void frmDerivata::Nr38(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr38)) return;
    // The letter is fixed here, so only the numbers, signs and order vary.
    TreTermerMedBokstav(Nr, QStringLiteral("x"));
}

constexpr Uppgiftshuvud kNr39 = {
    .version = kVersion,
    .rubrik = "Förstå f,  f(x),  f(a),  f(a+h) ",
    .sökmärken = Sök("EN", 5, "BT"),
    .miniräknare = false,
    .beskrivning = "Förstå vad skrivsätten f(x), f(a), f(a+h) betyder för en funktion f resp. för dess graf.  ",
};

void frmDerivata::Nr39(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr39)) return;
    const QString F = FunktionsbokstavAv(SlumpaBokstav(QStringLiteral("f"), QStringLiteral("g"), true));
    // The point letter is drawn from a to d and the function letter from f to g, so the two draws
    // cannot give the same letter, and h stays free for the step.
    const QString P = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("d"), false);
    const QString fråga = Txt("Givet en funktion ", F, ". ", NyRad(),
                              "Vad betyder följande uttryck för funktionen och vad betyder det för funktionens graf? ",
                              NyRad(), "#A/ ", F, "(x)#", NyRad(), "#B/ ", F, "(", P, ")#", NyRad(), "#C/ ", F, "(",
                              P, " + h)#", NyRad());
    // The three parts follow A/, B/ and C/ in the question, so a change in the order or number
    // there must be made here too. Each part gives first the meaning for the function and then the
    // one for the graph.
    const QString T =
        Txt("ÓA/Ò ", F, "(x) berättar att funktionen ´´heter´´ ", F,
            " och att dess värde bestäms av värdet på en variabel x. ",
            "Funktionsvärdena är grafens y-koordinater i koordinatsystemet. ", NyRad(), "#ÓB/Ò ", F, "(", P,
            ")# är funktionens värde när variabeln x har värdet ", P, ". Grafen går genom  punkten #Ó(Ò", P, ",", F,
            "(", P, ")Ó)Ò#", NyRad(), "ÓC/Ò ", F, "(", P, " + h) är funktionens värde när variabeln x har värdet #", P,
            " + h.# Grafen går genom  punkten #Ó(Ò", P, " + h,", F, "(", P, " + h)Ó)Ò#", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", T);
    SkrivUppgift(Nr, fråga, svar, svar, 4, 17);
}

constexpr Uppgiftshuvud kNr40 = {
    .version = kVersion,
    .rubrik = "Hur uppstår [f(a+h) - f(a)] / h ?",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "Upptäck att uttrycket #ßf(a+h) - f(a)÷ h¶# uppstår från lutningen på sekant genom "
                   "#Ó(Òa,f(a)Ó)Ò# och #Ó(Òa+h,f(a+h)Ó)Ò.# ",
    .listform = {.egenText = "Hur uppstår ßf(a+h) - f(a)÷h¶?", .utanBlankEfterSlut = false},
};

void frmDerivata::Nr40(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr40)) return;
    const QString F = FunktionsbokstavAv(SlumpaBokstav(QStringLiteral("f"), QStringLiteral("g"), true));
    const QString P = SlumpaBokstav(QStringLiteral("a"), QStringLiteral("d"), false);
    const QString fråga = Txt("En sekant går genom punkterna #Ó(Ò", P, ",", F, "(", P, ")Ó)Ò# och ", "#Ó(Ò", P, "+h,",
                              F, "(", P, "+h)Ó)Ò# på grafen till funktionen ", F, "(x). ", NyRad(),
                              "Skriv ett förenklat uttryck för sekantens lutning. ", NyRad());
    // The denominator is already reduced to h, as the question asks for a simplified expression.
    const QString svar =
        Txt("ÓSvar:Ò Sekantens lutning är #ß ", F, "(", P, "+h) - ", F, "(", P, ")÷", " h ", "¶# ", NyRad());
    // Keeps the denominator as the difference of the x-values, a + h - a, to show where the single
    // h in the answer comes from: the two a cancel.
    const QString lösning = Txt("k-formeln ger ", NyRad(), "#k = ß ", F, "(", P, "+h) - ", F, "(", P, ")÷", P,
                                " + h - ", P, "¶# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr41 = {
    .version = kVersion,
    .rubrik = "Tolka lim[f(a+h)-f(a)]/h då h ->0",
    .sökmärken = Sök("EN", 5, "B"),
    .miniräknare = false,
    .beskrivning = "k för sekanten genom #Ó(Òa,f(a)Ó)Ò# och #Ó(Òa+h,f(a+h)Ó)Ò# är #ß f(a+h) - f(a)÷ h ¶.# Tolka Í "
                   "#ß f(a+h) - f(a)÷ h ¶# ",
    .listform = {.slag = Listform::Slag::Enkel, .egenText = "Tolka Í #ßf(a+h) - f(a)÷h¶# "},
};

void frmDerivata::Nr41(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr41)) return;
    // Nothing is drawn for this type; the letters f and a are fixed in the question, the answer
    // and the solution alike.
    const QString fråga = Txt("Lutningen på en sekant genom punkterna #Ó(Òa,f(a)Ó)Ò# och #Ó(Òa+h,f(a+h)Ó)Ò# på grafen ",
                              "till funktionen f(x) kan skrivas #ß f(a+h) - f(a)÷ h ¶# ", NyRad(),
                              "Tolka Í #ßf(a+h) - f(a)÷h¶# ");
    const QString svar =
        Txt("Uttrycket betyder lutningen på en sekant genom punkten där #x = a# och en punkt ´´oändligt nära´´. ",
            "Uttrycket är alltså Ólutningen på tangenten till grafen i punkten Ó(Òa,f(a)Ó)ÒÒ ",
            " dvs Ólutningen på grafen i punkten Ó(Òa,f(a)Ó)ÒÒ ", NyRad());
    // Adds the heading in front of svar and, after it, the link to the definition of the
    // derivative, which the answer itself does not mention.
    const QString lösning = Txt("ÓSvar:Ò ", svar,
                                "(Att använda detta uttrryck för att få exakta lutningen kallas att använda "
                                "Óderivatans definitionÒ för att beräkna lutningen.)");
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 97);
}

}  // namespace zok
