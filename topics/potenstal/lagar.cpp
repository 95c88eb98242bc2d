// The power laws with numbers: why exponents are added and subtracted,
// products and quotients of powers with equal bases, the exponent 1 that is
// not written, different bases, and a power made a whole number of times
// larger or smaller.

#include "topics/potenstal/potenstal.h"
#include "topics/potenstal/potenstal_intern.h"

#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using potenstal::Kedja;
using potenstal::kNivåerS23;
using potenstal::LF;
using potenstal::PotensAv;
using potenstal::Värde;

namespace {

// A base from 2 to 9 but 8, and two different exponents that are not the base.
struct TvåExponenter {
    // The draw functions below fill these in order and the exercises unpack them by position. In a
    // product m and n belong to the first and second power; in a quotient m belongs to the
    // numerator and n to the denominator, so swapping them would make the exponent of the answer
    // negative.
    int b, m, n;
};
TvåExponenter DraTvåExponenter(int högst) {
    const int b = SH(2, 9, 8);
    const int m = SH(2, högst, b);
    // The draws depend on each other and must keep this order. Two values can be excluded from the
    // range 2 to högst, so högst has to be at least 4 for one to remain; the callers pass 6 and 9.
    const int n = SH(2, högst, b, m);
    return {b, m, n};
}

// A base from 2 to 9 but 8, a numerator exponent from lägst to högst and a
// denominator exponent at least 2 below it, neither equal to the base.
TvåExponenter DraKvotexponenter(int lägst, int högst) {
    const int b = SH(2, 9, 8);
    const int m = SH(lägst, högst, b);
    // The upper limit m - 2 leaves an exponent of at least 2 in the quotient, so the answer is a
    // real power. It also requires lägst to be at least 5: with m = 4 and b = 2 the range would
    // hold only 2, which is excluded, while m = 5 still leaves 3.
    const int n = SH(2, m - 2, b);
    return {b, m, n};
}

}  // namespace

// The second listform text goes with HuvudMedListrubrik; the exercises with ListEnkel call Huvud
// instead. In that text an exponent runs from ^ to », so in 7^3+5» the whole sum is raised.
constexpr Uppgiftshuvud kNr11{
    .version = 70,
    .rubrik = "Visa att 7^3 · 7^5 = 7^(3+5)",
    .sökmärken = Sök(kNivåerS23, 6, "RKM"),
    .beskrivning = "I ett bestämt exempel med given bas och givna exponenter skall motiveras, varför man adderar "
                   "exponenterna vid multiplikationen. ",
    .listform = {Listform::Slag::Enkel, "Visa att 7^3» · 7^5» = 7^3+5»"},
};

void frmPotenstal::Nr11(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr11)) return;
    const auto [b, m, n] = DraTvåExponenter(6);
    // The proof is by counting factors: the two chains side by side hold m + n copies of b. For 7
    // with exponents 3 and 5 that is eight sevens. The number is also written in words, and with
    // exponents up to 6 that differ it is at most 11.
    const QString svar = Txt("ÓSvar:Ò ", "Multiplikationen kan skrivas ", NyRad(), "#", Kedja(b, m), "  ·  ",
                             Kedja(b, n), " = ", Upphöjt(b, m + n), "# ", NyRad(), " dvs ", TalTillText(m + n),
                             " st ", b, ":or med gångertecken emellan. ", NyRad());
    // Txt(m, "+", n) passes the exponent as text, so the sum stays visible, while m + n passes the
    // finished number. The question shows the two as equal and the solution has to explain why.
    SkrivUppgift(Nr,
                 Txt("Visa varför #", Upphöjt(b, m), " · ", Upphöjt(b, n), "#  kan skrivas ", NyRad(), "#",
                     Upphöjt(b, Txt(m, "+", n)), " = ", Upphöjt(b, m + n), "#", LF()),
                 Txt(svar, "[När man multiplicerar potenser med samma bas, skall man addera deras exponenter. ",
                     NyRad(), NyRad(), "Kan skrivas som en formel (´´potensräkningslag´´) ", NyRad(),
                     " #a^m» · a^n» = a^m+n».]# "),
                 svar, 3, 18);
}

constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Beräkna 4^3 · 4^7 ",
    .sökmärken = Sök(kNivåerS23, 3, "CH"),
    .beskrivning = "Multiplicera två potenser med samma bas och båda med positiva exponenter. ",
    .listform = {Listform::Slag::Enkel, "Beräkna 4^3» · 4^7» "},
};

void frmPotenstal::Nr12(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr12)) return;
    // Exponents go up to 9 here because no chain is written out. The answer stays a power, so its
    // size does not matter: 4 with exponents 3 and 7 gives 4 with exponent 10.
    const auto [b, m, n] = DraTvåExponenter(9);
    const QString svar = Txt("#ÓSvar: ", Upphöjt(b, m + n), "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Beräkna  #", Upphöjt(b, m), " · ", Upphöjt(b, n), "# ", NyRad(),
                     "Svara i potensform med talet ", b, " som bas. "),
                 Txt("(", Upphöjt(b, Txt(m, "+", n)), " = ", Upphöjt(b, m + n), ") ", NyRad(), svar,
                     "(När man multiplicerar potenser med samma bas, skall man addera deras exponenter.) ", NyRad()),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr13{
    .version = 60,
    .rubrik = "Multiplicera 7²·7·7³",
    .sökmärken = Sök(kNivåerS23, 4, "CH"),
    .beskrivning = "Ett tal utan exponent har en osynlig etta som exponent. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const auto [b, m, n] = DraTvåExponenter(6);
    // Chooses whether the factor without an exponent comes first, in the middle or last. The law
    // is used the same way in all three cases, only the place of the 1 in the sum changes.
    const int p = SH(1, 3);
    QString Q, E;
    // Q is the product and E the same product as one power with an unevaluated exponent. Each
    // branch must put the 1 in E where the bare b stands in Q: 7 · 7² · 7³ goes with the exponent
    // 1+2+3.
    if (p == 1) {
        Q = Txt("#", b, " · ", Upphöjt(b, m), " · ", Upphöjt(b, n), "# ");
        E = Txt(Upphöjt(b, Txt("1+", m, "+", n)), " ");
    } else if (p == 2) {
        Q = Txt("#", Upphöjt(b, m), " · ", b, " · ", Upphöjt(b, n), "# ");
        E = Txt(Upphöjt(b, Txt(m, "+1+", n)), " ");
    } else {
        Q = Txt("#", Upphöjt(b, m), " · ", Upphöjt(b, n), " · ", b, "# ");
        E = Txt(Upphöjt(b, Txt(m, "+", n, "+1")), " ");
    }
    // The added 1 is the exponent of the bare factor. It is the same in all three branches, so 2
    // and 3 give the exponent 6 wherever that factor stands.
    const QString svar = Txt("ÓSvar: ", Upphöjt(b, m + n + 1), "Ò ", LF());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), Q, NyRad(), "Svara i potensform med talet ", b, " som bas. "),
                 Txt(Q, " = ", E, LF(), "(Tal utan exponent har den ´´osynliga´´ exponenten 1.) ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr14{
    .version = 70,
    .rubrik = "Multiplicera  8·8^23 ",
    .sökmärken = Sök(kNivåerS23, 5, "CH"),
    .beskrivning = "Multiplikation mellan en potens med positiv  exponent och dess bas. ",
    .listform = {Listform::Slag::Enkel, "Multiplicera  8·8^23» "},
};

void frmPotenstal::Nr14(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr14)) return;
    const int o = SH(1, 2);
    const int b = SH(2, 9);
    const int e = SH(8, 23, b);
    // Q and F both branch on o and must agree, or the solution would show the factors in another
    // order than the question. The order has no effect on svar, whose exponent is e + 1 either
    // way.
    const QString Q = o == 1 ? Txt("#", b, " · ", Upphöjt(b, e), "# ") : Txt("#", Upphöjt(b, e), " · ", b, "# ");
    const QString F = o == 1 ? Txt("#(", b, " · ", Upphöjt(b, e), " = ", Upphöjt(b, Txt("1 + ", e)), ")# ")
                             : Txt("#(", Upphöjt(b, e), " · ", b, " = ", Upphöjt(b, Txt(e, " + 1")), ")# ");
    const QString svar = Txt("#ÓSvar: ", Upphöjt(b, e + 1), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Multiplicera ", Q, NyRad(), "Svara i potensform med ", b, " som bas. ", NyRad()),
                 Txt(F, NyRad(), svar), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr15{
    .version = 60,
    .rubrik = "Multiplicera 2³·3²",
    .sökmärken = Sök(kNivåerS23, 6, "C"),
    .beskrivning = "Multiplikation mellan potenser med olika baser. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const int x = SH(2, 3);
    // With x excluded from a range of two values, y is the other one, so the bases are 2 and 3 in
    // either order.
    const int y = SH(2, 3, x);
    const int p = SH(2, 4);
    // The exponents must differ for the closing remark to hold. With equal exponents the product
    // could be written as one power, as 2³·3³ = 6³.
    const int q = SH(2, 4, p);
    // The two powers are computed as numbers, not as text, because they are multiplied below and
    // also shown one by one. For 2³·3² that is 8·9 and then 72; the largest product possible is
    // 81·8 = 648.
    const double X = std::pow(static_cast<double>(x), p);
    const double Y = std::pow(static_cast<double>(y), q);
    const QString svar = Txt("ÓSvar: ", Taltext(X * Y), "Ò ", LF());
    SkrivUppgift(Nr, Txt("Multiplicera ", NyRad(), "#", Upphöjt(x, p), "·", Upphöjt(y, q), "# ", LF(), " "),
                 Txt(Taltext(X), "·", Taltext(Y), NyRad(), svar,
                     "(Med olika baser kan man inte först skriva multiplikationen som EN potens, utan måste räkna "
                     "ut potenserna var för sig.) "),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr16{
    .version = 70,
    .rubrik = "Visa att 5^6 / 5^2 = 5^(6-2) ",
    .sökmärken = Sök(kNivåerS23, 7, "RKM"),
    .beskrivning = "Samma bas. Täljarens exponent större än nämnarens. Uppgiften är att visa varför man vid "
                   "divisionen tar exponenten i täljaren minus exponenten i nämnaren. ",
    .listform = {Listform::Slag::Enkel, "Visa att ß5^6»÷5^2»¶ = 5^6-2» "},
};

void frmPotenstal::Nr16(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr16)) return;
    // Small exponents keep the written-out numerator at no more than seven factors.
    const auto [b, m, n] = DraKvotexponenter(5, 7);
    // The difference is kept as unevaluated text, since showing that it equals m - n is the point
    // of the task. It is used in both the question and the proof.
    const QString skillnad = Upphöjt(b, Txt(m, " -", n));
    QString ettor;
    // Adds one factor 1 for each cancelled b, so the numerator keeps its m factors after the
    // cancelling. For 5 with exponents 6 and 2 it becomes 5·5·5·5·1·1 over 1·1.
    for (int i = 0; i < n; ++i) ettor += QStringLiteral("·1");
    // Shows the quotient in full, then after cancelling b n times, then as a power over 1, and
    // last as the power alone. A fraction is written as ß, numerator, ÷, denominator, ¶, so a
    // change to one of these pieces must keep the three marks together.
    const QString svar =
        Txt("ÓSvar:Ò", "Både täljare och nämnare faktoriseras till ", "#ß", Kedja(b, m), "÷", Kedja(b, n), "¶ ", ".#",
            "Bråket kan förkortas med talet ", b, " ", TalTillText(n), " gånger så det blir ",  //
            "#ß", Kedja(b, m - n), ettor, "÷", Kedja(1, n), " ¶ = ß", skillnad, "÷1¶# ",        //
            "# = ", Upphöjt(b, m - n), "# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Visa att  #", Upphöjt(b, m), " / ", Upphöjt(b, n), "# kan skrivas #", skillnad, " = ",
                     Upphöjt(b, m - n), "# ", LF()),
                 Txt(svar, "[När man dividerar potenser med lika bas tar man övre exponenten minus den undre. ",
                     NyRad(), "Kan skrivas som en formel (´´potensräkningslag´´) ", NyRad(), " # ßa^m»÷a^n»¶ = ",
                     "a^m-n»]# "),
                 svar, 4, 17);
}

constexpr Uppgiftshuvud kNr17{
    .version = 60,
    .rubrik = "Dividera 5^8 med 5^3",
    .sökmärken = Sök(kNivåerS23, 4, "CH"),
    .beskrivning = "Samma bas. Täljarens exponent större än nämnarens. Båda exponenterna positiva.  ",
    .listform = {Listform::Slag::Enkel, "Dividera 5^8» med 5^3» "},
};

void frmPotenstal::Nr17(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr17)) return;
    // The numerator exponent may reach 15, as only the powers are shown and no chains. The
    // exponent of the answer lies between 2 and 13; 5 with exponents 8 and 3 gives 5 with exponent
    // 5.
    const auto [b, m, n] = DraKvotexponenter(6, 15);
    const QString svar = Txt("ÓSvar:Ò #Ó", Upphöjt(b, m - n), "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Dividera #", Upphöjt(b, m), " / ", Upphöjt(b, n), "# ", LF(), "Svara i potensform med ", b,
                     " som bas. "),
                 Txt("(När man dividerar potenser med lika bas ´´tar man övre exponenten minus den undre´´. ", NyRad(),
                     "#", Upphöjt(b, Txt(m, " -", n)), " = ", Upphöjt(b, m - n), "#) ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr18{
    .version = 70,
    .rubrik = "Dividera 5^8 med 5  ",
    .sökmärken = Sök(kNivåerS23, 4, "CH"),
    .beskrivning = "Samma bas. Täljaren har positiv exponent. Nämnaren utan exponent. ",
    .listform = {Listform::Slag::Enkel, "Dividera 5^8» med 5  "},
};

void frmPotenstal::Nr18(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr18)) return;
    const int b = SH(2, 9, 8);
    const int e = SH(6, 15, b);
    // The bare denominator counts as exponent 1, hence e - 1. The solution writes that 1 out, so
    // that the subtraction rule of Nr17 can be applied unchanged: 8 - 1 gives 7.
    const QString svar = Txt("ÓSvar:Ò #Ó", Upphöjt(b, e - 1), "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Dividera #", Upphöjt(b, e), " / ", b, "# ", LF(), "Svara i potensform med ", b, " som bas. "),
                 Txt("(När man dividerar potenser med lika bas tar man övre exponenten minus den undre. ", NyRad(),
                     "#", Upphöjt(b, e), " / ", Upphöjt(b, 1), " = ", Upphöjt(b, Txt(e, " -", 1)), "#) ", NyRad(),
                     svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr19{
    .version = 70,
    .rubrik = "Halvera 2^15?  /  Dubbla  2^15 ",
    .sökmärken = Sök(kNivåerS23, 5, "CD"),
    .beskrivning = "Vilket tal är tre gånger större eller tre gånger mindre än ett potenstal med tre som bas och "
                   "med positiv heltalsexponent. ",
    .listform = {Listform::Slag::Enkel, "Halvera  2^15»  /  Dubbla  2^15» "},
};

void frmPotenstal::Nr19(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr19)) return;
    // Row b - 2 holds the words for the factor b, with larger in column 0 and smaller in column 1.
    // The five rows match bases 2 to 6, so a wider draw of b needs more rows or the index runs
    // past the end.
    static constexpr std::array<std::array<const char*, 2>, 5> kOrd{{
        {" dubbelt så stort som ", " hälften så stort som "},
        {" tre gånger så stort som ", " en tredjedel av  "},
        {" fyra gånger så stort som ", " en fjärdedel av "},
        {" fem gånger så stort som ", " en femtedel av "},
        {" sex gånger så stort som ", " en sjättedel av "},
    }};
    // No exclusion is needed here, because the lowest exponent, 8, is already above the highest
    // base, 6.
    const int e = SH(8, 15);
    const bool större = SH(1, 2) == 1;
    const int b = SH(2, 6);
    const QString P = PotensAv(b, e);
    // The factor in the question equals the base, so making the number b times larger or smaller
    // moves the exponent by one step. Doubling 2 with exponent 15 gives exponent 16, and halving
    // it gives 14.
    const QString svar = Txt("#ÓSvar: ", PotensAv(b, större ? e + 1 : e - 1), "Ò# ", NyRad());
    // The words contain letters outside ASCII and are stored as plain char strings, so they are
    // decoded as UTF-8.
    const QString W = QString::fromUtf8(kOrd[static_cast<std::size_t>(b - 2)][större ? 0 : 1]);
    // Both solutions first rewrite the factor b as b with exponent 1 and then add or subtract that
    // 1. The condition must be the same as in svar and W, or question, working and answer would
    // point different ways.
    const QString lösning =
        större ? Txt("#", b, "·", P, " = ", Upphöjt(b, 1), "·", P, " = ", Upphöjt(b, Txt("1+", e)), "# ", NyRad(), svar)
               : Txt("# ß", P, " ÷ ", b, "¶ = ß", P, " ÷ ", Upphöjt(b, 1), "¶ = ", Upphöjt(b, Txt(e, "-1")), "# ",
                     NyRad(), svar);
    SkrivUppgift(Nr, Txt("Vilket tal är ", W, " talet ", P, "? ", NyRad(), "Svara i potensform. ", NyRad()), lösning,
                 Txt(svar, NyRad(), "Svara i potensform. ", NyRad()), 0, 11);
}

}  // namespace zok
