// Worked cases of topic 5 with chosen draws, the redraw rules, the usual
// letters, the factor products, the dispatcher, the header and the
// contents-listing lines.

#include "negexp_fixtur.h"

#include "core/dispatcher.h"
#include "core/momenttabell.h"
#include "core/sokmarken.h"

namespace zok::test {
namespace {

// Shortens the row break, so that a long expected text reads like the printed rows.
QString N() { return NyRad(); }

// The draws of the letter triple, the three exponents and what follows.
std::vector<double> Tripp(int t, int e1, int e2, int e3) {
    // t chooses the letter triple: in the cases below 1 gives a, b, c, 4 gives h, k, m and 6 gives
    // s, t, u. The exponents follow that letter order wherever a letter ends up in the fraction,
    // so Tripp(4, 3, 8, 6) means h^3, k^8 and m^6.
    return {Drag(t, 1, 6), Drag(e1, 2, 9), Drag(e2, 2, 9), Drag(e3, 2, 9)};
}

// Type 11. The list must follow the order in which the generator draws, refused values included:
// triple, exponents, coefficient and last the variant, which decides the letters below the bar.
// Variant 4 puts b and c there, variant 2 the middle letter alone, variant 5 the first and third.
TEST_F(AlgebraNegExp, FlyttaPotenserUrNämnaren) {
    // abc, 4, 5, 7, k 2, v 4: two powers leave the denominator.
    const Uppgiftsplats& p = Generera(11, Och(Tripp(1, 4, 5, 7), {Drag(2, 2, 9), Drag(4, 1, 6)}));
    EXPECT_EQ(p.Uppgiftstext,
              Txt("Skriv följande uttryck utan att använda bråkstreck. ", N(), "#ß2a^4»÷b^5»c^7»¶# ", N()));
    const QString svar = Txt("#ÓSvar: 2a^4»b^-5»c^-7»Ò# ", N());
    EXPECT_EQ(p.Svarstext, svar);
    // Both parts are multiplied by b^-5 and c^-7. The denominator row then adds 5 + (-5) and 7 +
    // (-7), so it becomes 1 and the fraction bar can go. The answer row must be repeated word for
    // word before the closing remark.
    EXPECT_EQ(
        p.Lösningstext,
        Txt("(Bråket förlängs med #b^-5»c^-7» # ", N(),
            "#ß2a^4»÷b^5»c^7»¶ = ß2a^4» · b^-5»c^-7»÷b^5»c^7» · b^-5»c^-7»¶# ", N(), "Nämnaren: ", N(),
            "#b^5»c^7»·b^-5»c^-7» = b^5»·b^-5»·c^7»·c^-7» = ##b^5+(-5)»·c^7+(-7)» = b^0»·c^0» = 1 · 1)# ", N(), svar,
            "(En potens kan flyttas mellan nämnaren och täljaren, om man byter tecken på exponenten. Det "
            "innebär förlängning med samma potens men med ombytt tecken på exponenten.) ",
            N(), N()));
    // Generera returns a reference to a slot, not a copy, so the checks on one exercise are
    // finished before the next is generated.
    EXPECT_EQ(p.Skrivrader, 3);
    EXPECT_EQ(p.SkärmFaktor, 17);

    // One power leaves: the multiplier stands at its letter's place; 5 joins
    // its factors without blanks. k avoids the three exponents: 4 and 5 are
    // drawn again before 2.
    const Uppgiftsplats& q =
        Generera(11, Och(Tripp(4, 3, 8, 6), {Drag(3, 2, 9), Drag(8, 2, 9), Drag(2, 2, 9), Drag(2, 1, 6)}));
    // The coefficient draws 3 and 8 equal the exponents of h and k, so both are refused and 2 is
    // kept.
    EXPECT_EQ(Rad(q.Uppgiftstext, 1), "#ß2h^3»m^6»÷k^8»¶# ");
    EXPECT_EQ(Rad(q.Lösningstext, 1), "#ß2h^3»m^6»÷k^8»¶ = ß2h^3» · k^-8» · m^6»÷k^8» · k^-8»¶# ");
    EXPECT_EQ(Rad(q.Lösningstext, 3), "#k^8» · k^-8» = k^8+(-8)» = k^0» = 1##)# ");
    const Uppgiftsplats& r = Generera(11, Och(Tripp(1, 2, 3, 4), {Drag(5, 2, 9), Drag(5, 1, 6)}));
    EXPECT_EQ(Rad(r.Lösningstext, 1), "#ß5b^3»÷a^2»c^4»¶ = ß5b^3»·a^-2»c^-4»÷a^2»c^4»·a^-2»c^-4»¶# ");
    // The answer is sorted by letter, although the solution appends a^-2 and c^-4 after b^3.
    EXPECT_EQ(r.Svarstext, Txt("#ÓSvar: 5a^-2»b^3»c^-4»Ò# ", N()));
}

TEST_F(AlgebraNegExp, FlyttaPotenserMellanTäljareOchNämnare) {
    // abc, 4, 5, 7, the pair 4 and 6 drawn again to 2 and 9, v 8.
    const Uppgiftsplats& p = Generera(
        12, Och(Tripp(1, 4, 5, 7), {Drag(4, 2, 9), Drag(6, 2, 9), Drag(2, 2, 9), Drag(9, 2, 9), Drag(8, 1, 12)}));
    // Variant 8 prints c^-7 above the bar and a^-4 below it. The coefficients 4 and 6 could be
    // shortened, and both are drawn anew, not just the second.
    EXPECT_EQ(p.Uppgiftstext,
              Txt("Skriv detta bråk utan att använda negativa exponenter ", N(), "#ß2c^-7»÷9a^-4»b^5»¶# ", N()));
    const QString svar = Txt("#ÓSvar: ß2a^4»÷9b^5»c^7»¶Ò# ", N());
    EXPECT_EQ(p.Svarstext, svar);
    // The example follows the power in the numerator only: -7 + 7 = 0 turns c^-7 into 1. The
    // answer stands between the two remarks as row 1, which makes the example row 2, the row the
    // answer checks read.
    EXPECT_EQ(p.Lösningstext,
              Txt("[Bråket förlängs (täljaren och nämnaren multipliceras) med #a^4» och med c^7»# ] ", N(), svar,
                  "(T.ex potensen i täljaren ´´försvinner´´ till nämnaren  och exponenten byter tecken genom att "
                  "#c^-7» · c^7» = c^-7+7» = c^0» = 1 )#",
                  N(), N()));
    EXPECT_EQ(p.Skrivrader, 4);
    EXPECT_EQ(p.SkärmFaktor, 18);
    // Two equal coefficients are drawn again too; variant 1 moves the lone
    // power out of the denominator.
    const Uppgiftsplats& q = Generera(
        12, Och(Tripp(6, 2, 3, 4), {Drag(5, 2, 9), Drag(5, 2, 9), Drag(3, 2, 9), Drag(4, 2, 9), Drag(1, 1, 12)}));
    EXPECT_EQ(Rad(q.Uppgiftstext, 1), "#ß3s^2»t^-3»÷4u^-4»¶# ");
    EXPECT_EQ(q.Svarstext, Txt("#ÓSvar: ß3s^2»u^4»÷4t^3»¶Ò# ", N()));
    EXPECT_TRUE(q.Lösningstext.contains("i nämnaren ´´försvinner´´ till täljaren  och"))
        << q.Lösningstext.toStdString();
}

TEST_F(AlgebraNegExp, TrePotenserMultipliceras) {
    // x, e 2, f -9, order 1: s = -6.
    const Uppgiftsplats& p = Generera(9, Och(TvåIntervall('x'), {Drag(2, 2, 9), Drag(-9, -9, -2), Drag(1, 1, 6)}));
    // The bare letter counts as exponent 1, so the sum is 1 + 2 - 9 = -6. The last draw only
    // arranges the factors: 1 is letter, positive, negative; 4 is positive, negative, letter; 5 is
    // negative, positive, letter.
    EXPECT_EQ(p.Uppgiftstext, Txt("Multiplicera #x · x^2» · x^-9»# ", N()));
    // A sum below zero adds the fraction as a second form in parentheses; the sums 1 and 0 further
    // down have one form only.
    const QString svar = Txt("#ÓSvar: x^-6» ( ß1÷x^6»¶ ) Ò# ", N());
    EXPECT_EQ(p.Svarstext, svar);
    EXPECT_EQ(p.Lösningstext,
              Txt("[Variabel utan exponent har den osynliga exponenten 1. ", N(),
                  " #x^1» · x^2» · x^-9» = ##x^1 + 2 + (-9)» = ##x^1 + 2 - 9» = ##x^-6» = ß1÷x^6»¶ ]# ", N(), svar));
    EXPECT_EQ(p.Skrivrader, 3);
    // e 2, f -2 in order 5 (no rewritten sum): s = 1, the letter alone.
    const Uppgiftsplats& q = Generera(9, Och(TvåIntervall('b'), {Drag(2, 2, 9), Drag(-2, -9, -2), Drag(5, 1, 6)}));
    EXPECT_EQ(q.Uppgiftstext, Txt("Multiplicera #b^-2» · b^2» · b# ", N()));
    // The negative exponent comes first and needs no brackets, so -2 + 2 + 1 goes straight to b^1,
    // which takes one more step to the bare letter.
    EXPECT_EQ(Rad(q.Lösningstext, 1), " #b^-2» · b^2» · b^1» = ##b^-2 + 2 + 1» = ####b^1» = b ]# ");
    EXPECT_EQ(q.Svarstext, Txt("#ÓSvar: bÒ# ", N()));
    // e 2, f -3: s = 0.
    const Uppgiftsplats& r = Generera(9, Och(TvåIntervall('q'), {Drag(2, 2, 9), Drag(-3, -9, -2), Drag(4, 1, 6)}));
    EXPECT_EQ(Rad(r.Lösningstext, 1), " #q^2» · q^-3» · q^1» = ##q^2 + (-3) + 1» = ##q^2 - 3 + 1» = ##q^0» = 1 ]# ");
    EXPECT_EQ(r.Svarstext, Txt("#ÓSvar: 1Ò# ", N()));
}

TEST_F(AlgebraNegExp, KoefficienterOchPotenser) {
    // c 3 and 5, g 2 and 3, variant 2: s = 1; no parenthesised sum.
    const Uppgiftsplats& p = Generera(
        10, Och(TvåIntervall('a'), {Drag(3, 2, 9), Drag(5, 2, 9), Drag(2, 2, 7), Drag(3, 2, 7), Drag(2, 1, 3)}));
    // The question ends at its closing mark without a row break, and the answer checks anchor
    // their pattern for this type there.
    EXPECT_EQ(p.Uppgiftstext, Txt("Multiplicera ", N(), "#3a^-2» · 5a^3»#"));
    const QString svar = Txt("#ÓSvar: 15aÒ# ", N());
    EXPECT_EQ(p.Svarstext, svar);
    // Numbers and powers are gathered apart: 3·5 = 15 and -2 + 3 = 1. The exponent 1 then vanishes
    // in two steps, first 15·a and then 15a.
    EXPECT_EQ(p.Lösningstext, Txt("#[3·a^-2» · 5·a^3» = ##3·5 · a^-2»·a^3» = ##15 · a^-2 + 3» = ##15 · a^1» = ##15·a = "
                                  "##15a]#",
                                  N(), svar));
    // Equal coefficients are drawn again; variant 3 with s = -5.
    const Uppgiftsplats& q = Generera(10, Och(TvåIntervall('y'), {Drag(4, 2, 9), Drag(4, 2, 9), Drag(2, 2, 9),
                                                                  Drag(2, 2, 7), Drag(3, 2, 7), Drag(3, 1, 3)}));
    // After 4 and 4 only the second coefficient is replaced, giving 4 and 2, whereas type 12
    // replaces the pair. Variant 3 makes both exponents negative, so the sum is -2 - 3 = -5.
    EXPECT_EQ(q.Svarstext, Txt("#ÓSvar: 8y^-5» ( ß8÷y^5»¶ )Ò# ", N()));
    EXPECT_EQ(Rad(q.Lösningstext, 0),
              "#[4·y^-2» · 2·y^-3» = ##4·2 · y^-2»·y^-3» = ##8 · y^-2 + (-3)» = ##8 · y^-2 - "
              "3» = ##8 · y^-5» = ##( ß8÷1¶ · ß1÷y^5»¶ = ß8÷y^5»¶ ) = ##8y^-5»]#");
}

TEST_F(AlgebraNegExp, FörenklaBråkAvTvåPotenser) {
    // p, q 8, p 6: the first row counts "sex", the denominator ends in six ones.
    const Uppgiftsplats& p = Generera(1, Och(TvåIntervall('p'), {Drag(8, 4, 8), Drag(6, 2, 6)}));
    // The denominator's exponent is drawn first. The numerator's range ends two lower, at 6 here
    // and at 2 for the denominator exponent 4 below, which keeps the difference at 2 or more.
    EXPECT_EQ(p.Uppgiftstext, "Förenkla # ßp^6»÷p^8» ¶ # där #p ¥ 0# ");
    const QString svar = Txt("ÓSvar:  #ß1÷p^2»¶#Ò eller #Óp^-2»Ò# ", N());
    EXPECT_EQ(p.Svarstext, svar);
    // Six factors cancel, so the denominator keeps 8 - 6 = 2 letters before its six ones. The
    // number word in the sentence must agree with that count.
    EXPECT_EQ(p.Lösningstext, Txt("(Faktorisera till #ßp·p·p·p·p·p÷p·p·p·p·p·p·p·p¶ #  som kan förkortas med p sex "
                                  "gånger till #ß1·1·1·1·1·1÷p·p·1·1·1·1·1·1¶ )#",
                                  N(), svar));
    EXPECT_EQ(p.Skrivrader, 1);
    EXPECT_EQ(p.SkärmFaktor, 11);
    // q 4 leaves the numerator exponent 2 only.
    const Uppgiftsplats& q = Generera(1, Och(TvåIntervall('c'), {Drag(4, 4, 8), Drag(2, 2, 2)}));
    EXPECT_EQ(q.Svarstext, Txt("ÓSvar:  #ß1÷c^2»¶#Ò eller #Óc^-2»Ò# ", N()));
}

TEST_F(AlgebraNegExp, MotiveraNegativExponent) {
    // m 2, n 7, d 5, letter k.
    const Uppgiftsplats& p = Generera(2, {Drag(2, 2, 4), Drag(7, 4, 7), ÖppetIntervall('k')});
    EXPECT_EQ(p.Uppgiftstext, Txt("Visa med hjälp av uttrycket ßk^2»÷k^7»¶ varför det är lämpligt att definiera "
                                  "#k^-5»  som ß1÷k^5»¶# ",
                                  N()));
    // Two routes have to meet: cancelling k twice leaves five letters, that is 1/k^5, and the
    // division law gives 2 - 7 = -5. The definition of k^-5 rests on both.
    EXPECT_EQ(p.Lösningstext,
              Txt("Bråket kan förkortas med k två gånger. ", N(),
                  "#ßk·k÷k·k·k·k·k·k·k¶ =# #ß1·1÷k·k·k·k·k·1·1¶ =# #ß1÷k^5»¶# ", N(), "Rätt svar är alltså ß1÷k^5»¶ ",
                  N(), "Används potenslagen vid division, #ßa^m»÷a^n»¶ = a^m-n»# , blir svaret #k^2-7» = k^-5».# ", N(),
                  "Genom att definiera k^-5» som ß1÷k^5»¶ ger potenslagen rätt svar även när differensen mellan "
                  "exponenterna är negativ. ",
                  N()));
    // The question asks for a reason, so the answer field holds the whole argument instead of a
    // short result.
    EXPECT_EQ(p.Svarstext, p.Lösningstext);
    EXPECT_EQ(p.Skrivrader, 6);
    EXPECT_EQ(p.SkärmFaktor, 17);
}

TEST_F(AlgebraNegExp, DefinitionernaAvNollOchNegativExponent) {
    const Uppgiftsplats& t3 = Generera(3, {ÖppetIntervall('w'), Drag(4, 2, 9)});
    EXPECT_EQ(t3.Uppgiftstext, Txt("Skriv potensen w^-4» utan att använda minustecken. ", N()));
    EXPECT_EQ(t3.Svarstext, Txt("ÓSvar: ß1÷w^4»¶Ò ", N()));
    // Types 3 and 4 put the same explanation after the answer row, so one constant serves both.
    const QString förklaring =
        Txt("[Definition för att potenslagarna alltid skall fungera. ", N(),
            "Minustecken på exponenten innebär att potensen står i nämnaren (utan minustecken på exponenten).]", N());
    EXPECT_EQ(t3.Lösningstext, Txt(t3.Svarstext, förklaring));
    const Uppgiftsplats& t4 = Generera(4, Och(TvåIntervall('e'), {Drag(9, 2, 9)}));
    EXPECT_EQ(t4.Uppgiftstext, Txt("Skriv ß1÷e^9»¶ utan att använda bråkstreck. ", N()));
    EXPECT_EQ(t4.Svarstext, Txt("ÓSvar: e^-9»Ò ", N()));
    EXPECT_EQ(t4.Lösningstext, Txt(t4.Svarstext, förklaring));
    // 5 in both directions; the question ends without a row break.
    const Uppgiftsplats& t5 = Generera(5, Och(TvåIntervall('r'), {Drag(2, 1, 2)}));
    // Draw 2 asks for the step from power to fraction, draw 1 for the reverse. The fraction shows
    // the bare letter, r and not r^1.
    EXPECT_EQ(t5.Uppgiftstext, "Skriv #r^-1»# utan att använda minustecken ");
    EXPECT_EQ(t5.Svarstext, Txt("#ÓSvar: ß1÷r¶Ò# ", N()));
    EXPECT_EQ(t5.Lösningstext, Txt(t5.Svarstext, "(Enligt definition) ", N()));
    const Uppgiftsplats& u5 = Generera(5, Och(TvåIntervall('r'), {Drag(1, 1, 2)}));
    EXPECT_EQ(u5.Uppgiftstext, "Skriv #ß1÷r¶# utan bråkstreck ");
    EXPECT_EQ(u5.Svarstext, Txt("#ÓSvar: r^-1»Ò# ", N()));
    // 6 draws its letter and nothing else; "f" (102) is drawn again.
    const Uppgiftsplats& t6 = Generera(6, {ÖppetIntervall('f'), ÖppetIntervall('g')});
    // The condition belongs to the question, since g^0 = 1 follows from a power divided by itself
    // only when g is not 0.
    EXPECT_EQ(t6.Uppgiftstext, Txt("Skriv g^0» enklare där #g ¥ 0# ", N()));
    EXPECT_EQ(t6.Svarstext, Txt("ÓSvar: 1Ò ", N()));
    EXPECT_EQ(t6.Lösningstext, Txt(t6.Svarstext, "(En definition för att potenslagarna alltid skall fungera.) ", N()));
    // 7: the reasoning is the answer; no row break after the question.
    const Uppgiftsplats& t7 = Generera(7, {ÖppetIntervall('z'), Drag(6, 2, 9)});
    EXPECT_EQ(t7.Uppgiftstext, "Motivera med ett exempel varför man definierat att #z^0» = 1.# ");
    // The one drawn 6 serves as both exponents: the law then gives 6 - 6 = 0, while the fraction
    // is a number over itself.
    EXPECT_EQ(t7.Lösningstext, Txt("Använder man potenslagen för division, # ßa^m»÷a^n»¶ = a^m-n»#, tex på bråket # "
                                   "ßz^6»÷z^6» ¶ # blir svaret z^0». ",
                                   N(), "Eftersom det är ett tal dividerat med sig själv är rätta svaret 1. ", N()));
    EXPECT_EQ(t7.Svarstext, t7.Lösningstext);
    EXPECT_EQ(t7.Skrivrader, 3);
}

TEST_F(AlgebraNegExp, ProduktlagenBekräftas) {
    // p 5, q 4 (too close: all three drawn again), then p 5, q 3, b 2, variant 1.
    const Uppgiftsplats& p = Generera(
        8, {Drag(5, 2, 9), Drag(4, 2, 9), Drag(2, 2, 9), Drag(5, 2, 9), Drag(3, 2, 9), Drag(2, 2, 9), Drag(1, 1, 3)});
    // The base 2 has already been drawn when 5 and 4 are refused, so it is drawn again with them.
    EXPECT_EQ(p.Uppgiftstext,
              "Vi vet att potenslagarna för multiplikation och division gäller för positiva exponenter. Visa att "
              "potenslagen #a^m» · a^n» = a^m+n»# ger rätt svar på multiplikationen #2^-5» · 2^3»# där en exponent är "
              "negativ. ");
    // Row 1 uses the law, -5 + 3 = -2. Row 3 works with positive exponents only and reaches 3 - 5
    // = -2. Both must end in 1/2^2, or the closing sentence would be untrue.
    EXPECT_EQ(
        p.Lösningstext,
        Txt("Potenslagen #a^m»·a^n» = a^m+n»# ger ", N(), "#2^-5» · 2^3» = 2^-5+3» = 2^-2» = ß1÷2^2»¶#", N(),
            "Enligt definition kan multiplikationen #skrivas ß1÷2^5»¶ · 2^3»# dvs med bara positiva exponenter. ", N(),
            "#ß1÷2^5»¶ · 2^3» = ß1÷2^5»¶ · ß2^3»÷1¶ = ß1 · 2^3»÷2^5» · 1¶ = ##ß2^3»÷2^5»¶ = 2^3-5» = 2^-2» = "
            "ß1÷2^2»¶# ",
            N(), "Båda ger samma svar. ", N()));
    EXPECT_EQ(p.Svarstext, p.Lösningstext);
    // p 3, q 5: no fraction; variant 3 has no C2 and no C5.
    const Uppgiftsplats& q = Generera(8, {Drag(3, 2, 9), Drag(5, 2, 9), Drag(7, 2, 9), Drag(1, 1, 3)});
    // The sum -3 + 5 = 2 is positive, so the row stops at the power and has no fraction step.
    EXPECT_EQ(Rad(q.Lösningstext, 1), "#7^-3» · 7^5» = 7^-3+5» = 7^2»#");
    const Uppgiftsplats& r = Generera(8, {Drag(3, 2, 9), Drag(5, 2, 9), Drag(7, 2, 9), Drag(3, 1, 3)});
    EXPECT_EQ(Rad(r.Lösningstext, 1), "#7^-3» · 7^-5» = 7^-3 + (-5)» = ##7^-3-5» = 7^-8» = ß1÷7^8»¶#");
    // Multiplying the fractions gathers 7^3 and 7^5 below the bar, and 3 + 5 = 8 matches -3 - 5 =
    // -8 in row 1.
    EXPECT_EQ(Rad(r.Lösningstext, 3), "#ß1÷7^3»¶ · ß1÷7^5»¶ = ß1 · 1÷7^3» · 7^5»¶ = ##ß1÷7^3+5»¶ = ß1÷7^8»¶# ");
    EXPECT_TRUE(r.Uppgiftstext.endsWith("#7^-3» · 7^-5»# där båda exponenerna är negativa. "));
}

TEST_F(AlgebraNegExp, KvotlagenBekräftas) {
    // v 3 with p = q: both chains end in b^0 = 1.
    const Uppgiftsplats& p = Generera(13, {Drag(4, 2, 9), Drag(4, 2, 9), Drag(3, 2, 9), Drag(3, 1, 3)});
    // The third draw is the base and the fourth the variant: 1 makes the first exponent negative,
    // 2 the second, 3 both.
    EXPECT_EQ(p.Uppgiftstext,
              "Vi vet att potenslagarna för multiplikation och division gäller för positiva exponenter. Visa att "
              "potenslagen #a^m» / a^n» = a^m-n»# ger rätt svar på #divisionen #3^-4» / 3^-4»# där båda exponenerna "
              "är negativa. ");
    const QString svar = Txt(
        "Potenslagen #a^m»/a^n» = a^m-n»# ger ", N(), "#3^-4» / 3^-4» = 3^-4 - (-4)» = ##3^-4+4» = 3^0» = 1 # ", N(),
        "Enligt definition kan divisionen #skrivas ß1÷3^4»¶ / ß1÷3^4»¶# dvs med bara positiva exponenter. ", N(),
        "#ß1÷3^4»¶ / ß1÷3^4»¶ = ß1÷3^4»¶ · ß3^4»÷1¶ = ß1 · 3^4»÷3^4» · 1¶ = ##ß3^4»÷3^4»¶ = 3^4-4» = 3^0» = 1  "
        "# ",
        N(), "Båda ger samma svar. ", N());
    EXPECT_EQ(p.Svarstext, svar);
    // The solution has one row break more than the answer, unlike types 2, 7 and 8, where the two
    // fields are identical.
    EXPECT_EQ(p.Lösningstext, Txt(svar, N()));
    EXPECT_EQ(p.Skrivrader, 6);
    // q - p = 1: the base alone; variant 2 and variant 1 rows.
    const Uppgiftsplats& q =
        Generera(13, {Drag(4, 2, 9), Drag(5, 2, 9), Drag(4, 2, 9), Drag(5, 2, 9), Drag(3, 2, 9), Drag(3, 1, 3)});
    // The triple 4, 5 with base 4 is refused and all three numbers are drawn again; 4, 5 with base
    // 3 is kept. Then -4 - (-5) = 1.
    EXPECT_EQ(Rad(q.Svarstext, 1), "#3^-4» / 3^-5» = 3^-4 - (-5)» = ##3^-4+5» = 3^1» = 3 # ");
    const Uppgiftsplats& r = Generera(13, {Drag(2, 2, 9), Drag(3, 2, 9), Drag(5, 2, 9), Drag(2, 1, 3)});
    EXPECT_EQ(Rad(r.Svarstext, 1), "#5^2» / 5^-3» = 5^2-(-3)» = 5^2+3» = 5^5»#");
    // Dividing by 1/5^3 turns that fraction over, so the exponents are added, 2 + 3 = 5, in
    // agreement with 2 - (-3) in row 1.
    EXPECT_EQ(Rad(r.Svarstext, 3),
              "#5^2» / ß1÷5^3»¶ = ß5^2»÷1¶ / ß1÷5^3»¶ = ß5^2»÷1¶ · ß5^3»÷1¶ = ##ß5^2» · 5^3»÷ 1 · "
              "1 ¶ = ß5^2 + 3»÷1¶ = 5^5»# ");
    const Uppgiftsplats& s = Generera(13, {Drag(2, 2, 9), Drag(3, 2, 9), Drag(5, 2, 9), Drag(1, 1, 3)});
    EXPECT_EQ(Rad(s.Svarstext, 1), "#5^-2» / 5^3» = 5^-2-3» = 5^-5» = ß1÷5^5»¶#");
    EXPECT_TRUE(s.Uppgiftstext.endsWith("#5^-2» / 5^3»# där en exponent är negativ. "));
}

TEST_F(AlgebraNegExp, KvotAvTvåPotenser) {
    // v 3, p 3, q 2: r = -1, the closing text " )" without a blank.
    const Uppgiftsplats& p = Generera(14, {Drag(116, 112, 121), Drag(3, 1, 9), Drag(2, 1, 9), Drag(3, 1, 3)});
    // The letter comes from a single range, 112 to 121 or p to y, with no range choice before it;
    // 116 is t.
    EXPECT_EQ(p.Uppgiftstext, Txt("Dividera ßt^-3»÷t^-2»¶ ", N()));
    const QString svar = Txt("#ÓSvar: t^-1» ( ß1÷t¶ )Ò# ", N());
    EXPECT_EQ(p.Svarstext, svar);
    EXPECT_EQ(p.Lösningstext, Txt("#( ßt^-3»÷t^-2»¶ = t^-3-(-2)» = ##t^-3+2» = t^-1» = ß1÷t¶)# ", N(), svar));
    // Exponent 1 is written out (t^1, t^-1); v 1 gives r = -2.
    const Uppgiftsplats& q = Generera(14, {Drag(116, 112, 121), Drag(1, 1, 9), Drag(1, 1, 9), Drag(1, 1, 3)});
    EXPECT_EQ(q.Uppgiftstext, Txt("Dividera ßt^-1»÷t^1»¶ ", N()));
    EXPECT_EQ(q.Svarstext, Txt("#ÓSvar: t^-2» ( ß1÷t^2»¶ ) Ò# ", N()));
    EXPECT_EQ(Rad(q.Lösningstext, 0), "#( ßt^-1»÷t^1»¶ = t^-1-1» = t^-2» = ß1÷t^2»¶)# ");
    // v 3, p = q: r = 0.
    const Uppgiftsplats& r = Generera(14, {Drag(116, 112, 121), Drag(5, 1, 9), Drag(5, 1, 9), Drag(3, 1, 3)});
    // The chain must go past t^0 to the number 1, and the answer then has no second form.
    EXPECT_EQ(Rad(r.Lösningstext, 0), "#( ßt^-5»÷t^-5»¶ = t^-5-(-5)» = ##t^-5+5» = t^0» = 1 )# ");
    EXPECT_EQ(r.Svarstext, Txt("#ÓSvar: 1Ò# ", N()));
}

TEST_F(AlgebraNegExp, KvotAvTvåProdukter) {
    // -2, -3 over -2, -3 (pattern 9): both differences 0, steps 5 and 6, answer 1.
    const Uppgiftsplats& p = Generera(15, {Drag(1, 1, 2), Drag(97, 97, 100), Drag(2, 1, 9), Drag(3, 1, 9),
                                           Drag(2, 1, 9), Drag(3, 1, 9), Drag(9, 1, 9)});
    // The second letter is the neighbour of the first, so the ranges end at d (100) and y (121),
    // which leaves e and z as partners. The exponents follow, first above and then below the bar,
    // and last the sign pattern.
    EXPECT_EQ(p.Uppgiftstext, Txt("Dividera #ßa^-2»b^-3»÷a^-2»b^-3»¶# ", N(), " ", N()));
    EXPECT_EQ(p.Svarstext, "#ÓSvar: 1Ò# ");
    // The quotient is split by letter, giving -2 - (-2) = 0 and -3 - (-3) = 0. Both powers become
    // 1, and the product 1 · 1 still needs its own last step.
    EXPECT_EQ(p.Lösningstext,
              Txt("(Uttrycket kan erhållas från t.ex. multiplikationen ", N(),
                  "#ßa^-2»÷a^-2»¶ · ßb^-3»÷b^-3»¶ = ##a^-2-(-2)» · b^-3-(-3)» = ##a^-2+2» · b^-3+3» = ##a^0» · b^0» = "
                  "##1 · 1 = ## 1 )# ",
                  N(), "#ÓSvar: 1Ò# "));
    EXPECT_EQ(p.Skrivrader, 0);
    EXPECT_EQ(p.SkärmFaktor, 19);
    // Differences 0 and -1: step 6 writes the power with exponent -1.
    const Uppgiftsplats& q = Generera(15, {Drag(2, 1, 2), Drag(112, 112, 121), Drag(2, 1, 9), Drag(3, 1, 9),
                                           Drag(2, 1, 9), Drag(2, 1, 9), Drag(9, 1, 9)});
    // For q the difference is -3 - (-2) = -1. p^0 first becomes 1, and that factor is dropped in
    // the last step.
    EXPECT_TRUE(Rad(q.Lösningstext, 1).endsWith("= ##p^0» · q^-1» = ##1 · q^-1» = ## q^-1» )# "))
        << Rad(q.Lösningstext, 1).toStdString();
    EXPECT_EQ(q.Svarstext, "#ÓSvar: q^-1»Ò# ");
    // e1 = 1: the question shows the letter alone and step 1 writes it out.
    const Uppgiftsplats& r = Generera(15, {Drag(1, 1, 2), Drag(99, 97, 100), Drag(1, 1, 9), Drag(4, 1, 9),
                                           Drag(6, 1, 9), Drag(2, 1, 9), Drag(1, 1, 9)});
    EXPECT_EQ(r.Uppgiftstext, Txt("Dividera #ßcd^4»÷c^-6»d^-2»¶# ", N(), " ", N()));
    // The differences are 1 - (-6) = 7 and 4 - (-2) = 6. Neither is 0 or 1, so the chain ends at
    // the product itself.
    EXPECT_EQ(Rad(r.Lösningstext, 1),
              "#ßc÷c^-6»¶ · ßd^4»÷d^-2»¶ = ##ßc^1»÷c^-6»¶ · ßd^4»÷d^-2»¶ = ##c^1-(-6)» · "
              "d^4-(-2)» = ##c^1+6» · d^4+2» = ##c^7» · d^6» )# ");
    EXPECT_EQ(r.Svarstext, "#ÓSvar: c^7»d^6»Ò# ");
}

TEST_F(AlgebraNegExp, VanligaBeteckningarSammaDragning) {
    // The letters become x (and y, z) and every draw is made all the same.
    Flaggor().VanligaBeteckningar = true;
    // Only the printed letter changes. If its draw were skipped, the value meant for the letter
    // would be taken by the exponent that follows.
    EXPECT_EQ(Generera(1, Och(TvåIntervall('p'), {Drag(8, 4, 8), Drag(6, 2, 6)})).Uppgiftstext,
              "Förenkla # ßx^6»÷x^8» ¶ # där #x ¥ 0# ");
    // The refused f costs a second draw even though x is printed, so the same list fits both
    // modes.
    EXPECT_EQ(Generera(6, {ÖppetIntervall('f'), ÖppetIntervall('g')}).Uppgiftstext,
              Txt("Skriv x^0» enklare där #x ¥ 0# ", N()));
    EXPECT_EQ(Generera(14, {Drag(116, 112, 121), Drag(3, 1, 9), Drag(2, 1, 9), Drag(3, 1, 3)}).Uppgiftstext,
              Txt("Dividera ßx^-3»÷x^-2»¶ ", N()));
    EXPECT_EQ(Generera(15, {Drag(1, 1, 2), Drag(99, 97, 100), Drag(1, 1, 9), Drag(4, 1, 9), Drag(6, 1, 9),
                            Drag(2, 1, 9), Drag(1, 1, 9)})
                  .Svarstext,
              "#ÓSvar: x^7»y^6»Ò# ");
    EXPECT_EQ(Generera(11, Och(Tripp(1, 4, 5, 7), {Drag(2, 2, 9), Drag(4, 1, 6)})).Svarstext,
              Txt("#ÓSvar: 2x^4»y^-5»z^-7»Ò# ", N()));
    // The number bases of 8 and 13 stay numbers.
    EXPECT_TRUE(Generera(13, {Drag(2, 2, 9), Drag(3, 2, 9), Drag(5, 2, 9), Drag(1, 1, 3)})
                    .Uppgiftstext.contains("#5^-2» / 5^3»#"));
}

TEST(AlgebraNegExpFaktorer, ProdukterAvUpprepadeFaktorer) {
    using F = frmAlgebraNegExp;
    struct Fall {
        QString väntat, fått;
    };
    // A lone factor is written at least once, even for count 0. A number may stand as factor too:
    // "a", 2, 1, 3 gives two a and then three ones, the shape type 1 needs after cancelling.
    for (const Fall& f : {
             Fall{"a", F::Faktorer("a", 0)},
             {"a", F::Faktorer("a", 1)},
             {"a·a·a", F::Faktorer("a", 3)},
             {"a·a", F::Faktorer("ab", 2)},         // the first character only
             {"a·a", F::Faktorer("a", 2, "b", 0)},  // a pair with count 0 adds nothing
             {"a·a·1·1·1", F::Faktorer("a", 2, 1, 3)},
             {"1·1", F::Faktorer(12, 2)},  // a number's first digit
             {" · ", F::Faktorer("", 2)},  // an empty factor is a blank
             {"x·y·y·z·w·w·w", F::Faktorer("x", 1, "y", 2, "z", 1, "w", 3)},
         })
        EXPECT_EQ(f.fått, f.väntat);
    // 256 is the first count beyond the 8-bit range 0 to 255; it must raise an error instead of
    // wrapping round to 0.
    EXPECT_THROW(F::Faktorer("a", 256), Överflöde);
}

TEST_F(AlgebraNegExp, DirigeringHuvudOchListrader) {
    FyllMomenttabell();
    EXPECT_EQ(Moment().AntalIMomentet[5], 15);
    const Momentgenerator* g = Momentgeneratorn(5);
    // A fatal check, because g is dereferenced in the loop that follows.
    ASSERT_NE(g, nullptr);
    // The count in the table and the routes are separate data, so each number is looked up to show
    // that they agree.
    for (int nr = 1; nr <= 15; ++nr) EXPECT_NE(g->Rutter().Hitta(nr), nullptr) << nr;
    // 0 and 16 leave the slot as it was; a figure request does nothing.
    Plats(1).Uppgiftstext = "orörd";
    // The two values lie just outside 1 to 15. The marker text would be overwritten if a generator
    // ran.
    for (int nr : {0, 16}) {
        KörUppgift(5, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, "orörd");
    }
    KörUppgift(5, 3, 1, false, "f");
    EXPECT_EQ(Plats(1).Uppgiftstext, "orörd");

    // The header pass writes version, title, tags and calculator flag only.
    KörUppgift(5, 1, 1, true);
    EXPECT_EQ(Plats(1).UppgiftVersion, 70);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, "Förenkla  a² / a³ ");
    // The expected tags come from the same helper, so the case fixes the arguments for this type
    // and not how tags are formatted.
    EXPECT_EQ(Plats(1).Sökmärken, SkapaSökmärken("E3ystSYTN", 4, "CD"));
    EXPECT_FALSE(Plats(1).MiniräknareTillåten);
    // The marker has survived the header pass, so no exercise text was written for type 1.
    EXPECT_EQ(Plats(1).Uppgiftstext, "orörd");
    KörUppgift(5, 15, 1, true);
    EXPECT_EQ(Plats(1).Sökmärken, SkapaSökmärken("E3ystSYTN", 6, "C"));
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, "Dividera  [a^(-3)·b^4] / [a^(-7)·b^-5] ");

    // The contents modes: the marked-up title, in slot 3; 11 keeps its plain title.
    Flaggor().KortBeskrivning = true;
    KörUppgift(5, 1, 3, false);
    // The leading number is that of the slot, 3, and not that of the type, 1.
    EXPECT_EQ(Plats(3).Uppgiftstext, "#3. Förenkla  ßa²÷a³¶ # ");
    EXPECT_EQ(Plats(3).Uppgiftsrubrik, "Förenkla  ßa²÷a³¶ ");
    KörUppgift(5, 11, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftstext, "#3. ´´Flytta´´ potens från nämnaren till täljaren # ");
    // The short mode is switched off first, so that the detailed mode is tried alone.
    Flaggor().KortBeskrivning = false;
    Flaggor().DetaljeradBeskrivning = true;
    KörUppgift(5, 5, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftstext, Txt("#3. Skriv  ß1÷x¶  som  x^-1»  eller tvärt om# ", N(),
                                         "Slumpvis fråga på ´´växling´´ mellan ß1÷x¶ och  x^-1»   ", N()));
    KörUppgift(5, 2, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftsbeskrivning,
              Txt("Bråk med två potenser. Samma bas. #Exp i tälj < exp i näm# Motivera mha tex #ßx^4»÷x^7»¶# varför "
                  "x^-3» definieras som #ß1÷x^3»¶# ",
                  N()));
    Flaggor().DetaljeradBeskrivning = false;
}

}  // namespace
}  // namespace zok::test
