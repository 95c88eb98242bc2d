// Types 21-24 of topic 41: a number multiplied or divided by 10, 100 or
// 1000 changes its logarithm by 1, 2 or 3, solved without a calculator.

#include "topics/tiologaritmer/tiologaritmer.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

using namespace logaritmer;

namespace {

// Draws pairs of numbers whose ratio is a power of ten, together with their rounded logarithms,
// and asks for one part of a pair given the rest. Each of the two drawing functions serves two
// types, one asking for a logarithm and one for a number. The numbered methods only decide which
// part is shown and which is asked, and word the explanation. For the second pair of types that
// decision hangs on the drawn case number d, whose meaning differs between them, so the drawing
// function and its caller must read it alike.
constexpr const char* kNivå = "T3tsSTYN";

constexpr Uppgiftshuvud kNr21 =
    LogHuvud(180325, "Taländring med kommaflytt. - Logändring? ", kNivå, 4, "BC", false,
             "Givet logaritmen för ett tal. Ange logaritmen för ett tal slumpvis 10 / 100 / 1000 gånger större eller "
             "mindre. Alla logaritmer > 0. ");
constexpr Uppgiftshuvud kNr22 =
    LogHuvud(180325, "Logändring med heltal. Ange nya talet ", kNivå, 4, "BC", false,
             "Givet logaritmen för ett tal. Ange vilket tal som motsvarar att logaritmen ändrats med plus / minus 1, "
             "2 eller tre. Bara positiva logaritmer.  ");
// The sign change promised here holds because the larger number lies between 1 and 10 and the
// smaller is a tenth or a hundredth of it, thus below 1.
constexpr Uppgiftshuvud kNr23 =
    LogHuvud(180419, "Två tal >1, <1. Log ena ges. Andras log? ", kNivå, 4, "BC", false,
             "Givet logaritm för ett visst tal. Talet divideras / multipliceras  med 10 eller 100. Ange logaritmen "
             "för nya talet. Logaritmen för nya talet får alltid omvänt tecken i denna uppgift. ");
constexpr Uppgiftshuvud kNr24 =
    LogHuvud(180509, "2 logggar <0, >0. Ett tal givet. Andra talet? ", kNivå, 7, "RPK", false,
             "Givet logaritmerna för två tal en positiv och en negativ. Differensen mellan logaritmerna är ett eller "
             "två. Ena talet givet. Upptäck differensen och beräkna andra talet (tio/hundra gånger större/mindre.  ");

// The numbers of types 21 and 22: A with the logarithm a, B with b.
struct Talpar2122 {
    // The values are kept as numbers already rounded to what is shown, so Taltext can print them
    // directly. R points to a string literal with the explanation, so nothing has to be freed.
    float A, a, B, b;
    const char* R;
};

Talpar2122 DraTalpar2122() {
    // Gives a logarithm from 4,01 to 4,99 whose second decimal is not 0. Starting above 4 leaves
    // room to subtract 3 in the last case and still have a positive logarithm, at least 1,01.
    int w = SH(401, 499);
    while (w % 10 == 0) w = SH(401, 499);
    Talpar2122 p{};
    // Passing through text and back rounds to the digits that will be shown.
    p.a = TillbakaSingel(TillGällande(static_cast<float>(w) / 100.0f, 3));
    const float A0 = static_cast<float>(std::pow(10.0, static_cast<double>(p.a)));
    // A keeps three significant digits: a = 4,37 gives about 23442, which becomes 23400. It always
    // lies between 10200 and 97700 and ends in two zeros, which the divisions below depend on.
    p.A = TillbakaSingel(TalTillSträng(TillbakaSingel(TillGällande(A0, 3)), 0, false));
    const QString A = Taltext(p.A);
    // Each case sets number, logarithm and explanation together; they must agree on both factor
    // and direction.
    switch (SH(1, 5)) {
    case 1:
        // Appending zeros to the digits multiplies without arithmetic: 23400 becomes 2340000. The
        // largest result, 9770000, is still a whole number that single precision holds exactly.
        p.B = TillbakaSingel(A + QStringLiteral("00"));
        p.b = p.a + 2;
        p.R = "(Senare talet är hundra gånger större. Logaritmen ökar med två.) ";
        break;
    case 2:
        p.B = TillbakaSingel(A + QStringLiteral("0"));
        p.b = p.a + 1;
        p.R = "(Senare talet är tio gånger större. Logaritmen ökar med ett.) ";
        break;
    case 3:
        p.B = TillbakaSingel(TalTillSträng(p.A / 10, 0, false));
        p.b = p.a - 1;
        p.R = "(Senare talet är tio gånger mindre. Logaritmen minskar med ett.) ";
        break;
    case 4:
        // No digit is lost with 0 decimals, since A is a multiple of 100: 23400 gives 234.
        p.B = TillbakaSingel(TalTillSträng(p.A / 100, 0, false));
        p.b = p.a - 2;
        p.R = "(Senare talet är hundra gånger mindre. Logaritmen minskar med två.) ";
        break;
    default:
        // Division by 1000 is the one case that needs a decimal: 23400 gives 23,4.
        p.B = TillbakaSingel(TalTillSträng(p.A / 1000, 1, true));
        p.b = p.a - 3;
        p.R = "(Senare talet är tusen gånger mindre. Logaritmen minskar med tre.) ";
        break;
    }
    // Adding to or subtracting from a float can leave a residue, such as 1,3699999 for 4,37 - 3.
    // Rounding to three decimals removes it before the value is printed.
    p.b = TillbakaSingel(TalTillSträng(p.b, 3, true));
    return p;
}

// States the known pair A and a; types 21 and 22 each append their own question to it.
QString FrågaInledning(const Talpar2122& p) {
    return Txt("(Utan räknare) ", NyRad(), "Logaritmen  för talet ", Taltext(p.A), " är ungefär ", Taltext(p.a),
               ". ");
}

// The numbers of types 23 and 24: T1 above 1, T2 = T1 / 10 or T1 / 100, and
// their logarithms, all as texts.
struct Talpar2324 {
    // The case number 1 to 4 is kept because the methods need it to tell which number is given and
    // whether the factor is ten or a hundred.
    int d;
    QString t1, t2, l1, l2;
};

Talpar2324 DraTalpar2324(bool typ24) {
    // T1 runs from 1,11 to 8,99, so its logarithm is positive and that of T2 negative. Even at the
    // ends, the logarithms of 1,11 and 0,899 round to 0,05 and -0,05, never to zero.
    int w = SH(111, 899);
    while (w % 10 == 0) w = SH(111, 899);
    const float T1 = static_cast<float>(w) / 100.0f;
    const int d = SH(1, 4);
    // Type 24 takes cases 1 and 2 as a hundred, type 23 cases 1 and 3. Nr23 and Nr24 work out the
    // same condition again for their wording, so a change here has to be made there too.
    const bool hundra = typ24 ? d <= 2 : (d == 1 || d == 3);
    const float T2 = T1 / (hundra ? 100.0f : 10.0f);
    const float L1 = static_cast<float>(zok::log10(T1));
    const float L2 = static_cast<float>(zok::log10(T2));
    // Four decimals are enough for the smallest quotient, 1,11 / 100 = 0,0111. For T1 = 2,34 and a
    // factor of a hundred the logarithms become 0,37 and -1,63, whose shown difference is exactly
    // 2.
    return {d, TalTillSträng(T1, 2, false), TalTillSträng(T2, 4, false), TalTillSträng(L1, 2, true),
            TalTillSträng(L2, 2, true)};
}

}  // namespace

void frmTioLogaritmer::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const Talpar2122 p = DraTalpar2122();
    // The same sentence serves both the full solution and the short answer; only the full solution
    // adds the explanation p.R.
    const QString rad = Txt("Logaritmen för talet ", Taltext(p.B), " är ungefär Ó", Taltext(p.b), "Ò. ", NyRad());
    SkrivUppgift(Nr,
                 Txt(FrågaInledning(p), "Hur stor är ungefär logaritmen för talet ", Taltext(p.B), "? ", NyRad()),
                 Txt("ÓSvar:Ò ", rad, p.R, NyRad()), Txt("ÓSvar:Ò ", rad), 0, 11);
}

void frmTioLogaritmer::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    // Uses the same draw as type 21 but shows the logarithm b and asks for the number B.
    const Talpar2122 p = DraTalpar2122();
    const QString rad = Txt("Talet Ó", Taltext(p.B), "Ò har ungefär logaritmen ", Taltext(p.b), ". ", NyRad());
    SkrivUppgift(Nr, Txt(FrågaInledning(p), "Vilket tal ungefär har logaritmen ", Taltext(p.b), "? ", NyRad()),
                 Txt("ÓSvar:Ò ", rad, p.R, NyRad()), Txt("ÓSvar:Ò ", rad), 0, 11);
}

void frmTioLogaritmer::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const Talpar2324 p = DraTalpar2324(false);
    // Cases 1 and 2 give the larger number, 3 and 4 the smaller. Case 3, for example, gives T2 and
    // asks for T1, with the wording a hundred times larger and a logarithm increased by two.
    const bool förstGivet = p.d <= 2;
    const QString& givet = förstGivet ? p.t1 : p.t2;
    const QString& givenLog = förstGivet ? p.l1 : p.l2;
    const QString& frågat = förstGivet ? p.t2 : p.t1;
    const QString& frågadLog = förstGivet ? p.l2 : p.l1;
    const bool hundra = p.d == 1 || p.d == 3;
    const char* W1 = hundra ? " hundra" : " tio";
    const char* W2 = förstGivet ? " mindre" : " större";
    const char* W3 = förstGivet ? " minskas" : " ökas";
    const char* W4 = hundra ? " två" : " ett";
    const QString svar = Txt("ÓSvar:Ò Logaritmen för talet ", frågat, " är ungefär Ó", frågadLog, "Ò. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("(Utan räknare) ", NyRad(), "Logaritmen  för talet ", givet, " är ungefär ", givenLog, ". ",
                     "Hur stor är ungefär logaritmen för talet ", frågat, "? ", NyRad()),
                 Txt(svar, "(Det senare talet är ", W1, " gånger ", W2, ". ", "Logaritmen ", W3, " med ", W4, ".) ",
                     NyRad()),
                 svar, 0, 11);
}

void frmTioLogaritmer::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const Talpar2324 p = DraTalpar2324(true);
    // The order of the two logarithms is drawn separately, so their position does not reveal which
    // one belongs to the given number.
    const QString par = SH(1, 2) == 1 ? Txt(p.l1, " och ", p.l2) : Txt(p.l2, " och ", p.l1);
    // Here odd cases give the larger number, and the factor follows from d up to 2, unlike in type
    // 23. The switch over C spells out the same four combinations and must follow any change.
    const bool förstGivet = p.d == 1 || p.d == 3;
    const bool hundra = p.d <= 2;
    const QString& G = förstGivet ? p.t1 : p.t2;
    const QString& K = förstGivet ? p.l1 : p.l2;
    const QString& Q = förstGivet ? p.t2 : p.t1;
    // The solution rests on sign alone: a number above one has a positive logarithm and a number
    // below one a negative, which ties the given number to one of the two.
    const char* S = förstGivet ? " är större än noll (positiv) och måste därför vara logaritmen för givna talet "
                                 "eftersom det är större än ett. "
                               : " är mindre än noll (negativ) och måste därför vara logaritmen för givna talet "
                                 "eftersom det är mindre än ett. ";
    // Closes the parenthesis that the solution text opens before l2, as in 0,37 - (-1,63) = 2. The
    // parenthesis is needed because l2 carries its own minus sign.
    const char* D = hundra ? ") = 2.# " : ") = 1.# ";
    const char* C = nullptr;
    switch (p.d) {
    case 1: C = "Alltså är det sökta talet hundra gånger mindre än det givna d.v.s. ungefär "; break;
    case 2: C = "Alltså är det sökta talet hundra gånger större än det givna d.v.s. ungefär "; break;
    case 3: C = "Alltså är det sökta talet tio gånger mindre än det givna d.v.s. ungefär "; break;
    default: C = "Alltså är det sökta talet tio gånger större än det givna d.v.s. ungefär "; break;
    }
    const QString svar = Txt("ÓSvar:Ò Sökta talet är ungefär Ó", Q, "Ò. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("(Utan räknare) ", NyRad(), "Logaritmerna för två tal är ungefär ", par, ". ", "Ena talet är ", G,
                     ". Hur stort är det andra talet ungefär?", NyRad()),
                 Txt("Logaritmen ", K, S, " Differensen mellan logaritmerna är #", p.l1, " - (", p.l2, D, NyRad(), C, Q,
                     ". ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
