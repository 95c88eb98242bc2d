// Topic 42's types 4-8: the derivative of e^x, lg and ln of one number, a
// number as a power of e, and the yearly change in A(t) = A(0)·e^kt.

#include "topics/naturligalogaritmer/naturligalogaritmer.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using namespace logaritmer;

namespace {

constexpr const char* kNivå = "E3tsSTYN";

// The title and the list text say the same thing, but the list text closes the exponent with », as
// the exercise texts do. A change of wording has to be made in both strings.
constexpr Uppgiftshuvud kNr4 = LogHuvud(60, "Derivera y = e^x ", kNivå, 2, "CD", false,
                                        "Inse att derivatan av #y = e^x»# också är e^x» eftersom lutningen i "
                                        "varje punkt är lika med y-koordinaten, dvs #y' = e^x».# ",
                                        "Derivera y = e^x» ");
// This header has no separate list text, which is why Nr5 calls Huvud while the types that have
// one call HuvudMedListrubrik. The 43,7 in the title is a fixed sample; Nr5 draws its own number.
constexpr Uppgiftshuvud kNr5 =
    LogHuvud(60, "Ange lg och ln för talet 43,7 ", kNivå, 3, "C", true,
             "Träning på att ange både naturliga- och tio-logaritmerna för samma (slumpade) tal. ");
constexpr Uppgiftshuvud kNr6 = LogHuvud(60, "Skriv 34,3 på formen e^tal ", kNivå, 6, "C", true,
                                        "Träning på att tex talet 43 kan skrivas #e^ln 43».#  Skillnaden mellan "
                                        "exakt och närmevärde. ",
                                        "Skriv 34,3 på formen e^tal» ");
// The title asks for an increase and that of kNr8 for a decrease, but their list texts are
// identical and speak only of a change.
constexpr Uppgiftshuvud kNr7 =
    LogHuvud(70, "A(tid) = A(noll)·e^k·tid.   %-ökning/år?", kNivå, 6, "KR", true,
             "Samband givet av typen #A¿x« = A¿o«·e^kx»# (k positivt). Fråga hur många procents ändring (här "
             "ökning) det motsvarar per tidsenhet.   ",
             "A(tid) = A(noll)·e^k·tid».   %-förändring/år?");
constexpr Uppgiftshuvud kNr8 =
    LogHuvud(70, "A(tid) = A(noll)·e^k·tid.   %-minskning/år?", kNivå, 7, "KR", true,
             "Samband givet av typen #A¿x« = A¿o«·e^kx»# (k negativt). Fråga hur många procents ändring (här "
             "minskning) det motsvarar per tidsenhet.   ",
             "A(tid) = A(noll)·e^k·tid».   %-förändring/år?");

// The template: stamp 70, no title, no search tags, no calculator.
constexpr Uppgiftshuvud kNr9{.version = 70,
                             .sökmärken = SökFast(""),
                             .listform = {Listform::Slag::Inramad, nullptr}};

// Types 7 and 8: the yearly change p percent, written as e^k with k = ln f.
void ÅrligFörändring(Byte Nr, float p) {
    // Because p is a float the division keeps its fraction: p = 8 gives f = 1.08 and p = -12 gives
    // 0.88. Integer division would turn every increase from 3 to 17 into the factor 1. The
    // logarithm on the next line needs f > 0, so p must stay above -100.
    const float f = (p + 100) / 100;
    const float k = static_cast<float>(std::log(static_cast<double>(f)));
    // The question shows the rounded k and the solution the factor: p = 8 gives k = ln 1.08, about
    // 0.0770. Rounding k means that e^k only comes close to f, which is why the answer says
    // "cirka".
    const QString K = TalTillSträng(k, 4, true);
    const QString F = Taltext(f);
    const int procent = static_cast<int>(p);
    // The sign selects the wording, and abs then drops the minus since "minskning" already states
    // the direction. Zero would land in the decrease branch, but the ranges used by Nr7 and Nr8
    // exclude it.
    const QString S = procent > 0 ? Txt("ÓSvar:Ò Formeln visar en Óökning med cirka ", procent, "% per år.Ò ", NyRad())
                                  : Txt("ÓSvar:Ò Formeln visar en Óminskning med cirka ", std::abs(procent),
                                        "% per år.Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Antalet innevånare A i en ort  ändras exponentiellt med tiden t (år) ",
                     "enligt följande samband ", NyRad(), "#A(t) = A(0) · e ^", K, "t»# ", NyRad(),
                     "Hur många procents ändring motsvarar det per år? ", NyRad()),
                 Txt("e^", K, "» kan skrivas Ã ", F, ". ", "Formeln kan skrivas ", NyRad(), "#A(t) Ã A(0) · ", F,
                     "^t»# ", NyRad(), "För varje år multipliceras alltså tidigare års antal med ", F, ". ",
                     NyRad(), S),
                 S, 8, 19);
}

}  // namespace

// Nothing is drawn at random, so the wording is the same each time. As in the other types, a false
// result from the header call ends the method before any exercise text is written.
void frmNaturligaLogaritmer::Nr4(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr4)) return;
    const QString S = Txt("ÓSvar: y' = e^x»Ò ", NyRad());
    SkrivUppgift(Nr, "Ange derivatan till #y = e^x»# ",
                 Txt("Eftersom lutningen i alla punkter på kurvan  #y = e^x»# är lika med y-koordinaten för "
                     "punkterna ",
                     "och derivatan (y') enligt definitionen är lutningen, ",
                     "gäller alltså för funktionen #y = e^x»# att #y' = y  = e^x».# ", NyRad(), S),
                 S, 0, 18);
}

void frmNaturligaLogaritmer::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    float t = 0;
    do {
        // Draws tenths as a whole number and then divides, giving 1.1 to 99.9, so both logarithms
        // are defined and positive. The draw is repeated when the rounded value is a multiple of
        // ten: 40.0 is rejected, while 43.7 is kept.
        t = static_cast<float>(SlumpaHeltal(11, 999, 0)) / 10.0f;
    } while (static_cast<long long>(HalvaTillJämn(t)) % 10 == 0);
    const double T = t;
    // lg is found by change of base, ln T / ln 10. For 43.7 that is 3.777 / 2.303, about 1.640.
    const QString L = TalTillSträng(std::log(T) / std::log(10.0), 3, true);
    const QString N = TalTillSträng(std::log(T), 3, true);
    const QString tal = Taltext(t);
    const QString A = Txt("ÓSvar: #A/Ò lg ", tal, "Ó Ã ", L, "Ò#");
    const QString B = Txt("#ÓB/Ò ln ", tal, " ÓÃ ", N, "Ò#");
    SkrivUppgift(Nr,
                 Txt("Beräkna med miniräknare ", NyRad(), "#A/ (tio)logaritmen #", NyRad(),
                     "#B/ naturliga logaritmen#", NyRad(), " för talet ", tal, ". "),
                 Txt(A, NyRad(), "[Knappen lg (log) på miniräknaren.] ", NyRad(), B, NyRad(),
                     "(Knappen ln på miniräknaren.) "),
                 Txt(A, NyRad(), B, NyRad()), 0, 11);
}

void frmNaturligaLogaritmer::Nr6(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr6)) return;
    const int n = SlumpaHeltal(3, 99, 0);
    // For n from 3 to 99, ln n lies between about 1.10 and 4.60, so one digit before the decimal
    // sign and two after it make the three digits promised in part B. For n = 34 the value is
    // 3.526, shown as 3.53. Part A prints "ln n" unevaluated and therefore stays exact.
    const QString L = TalTillSträng(std::log(static_cast<double>(n)), 2, true);
    const QString svar = Txt("ÓSvar: #A/ ", n, " = e^ln ", n, "» #", NyRad(), "#B/ ", n, " Ã e^", L, "»Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Skriv talet ", n, " i potensform med talet e som bas ", NyRad(), "#A/ exakt.# ", NyRad(),
                     "B/ avrundat till tresiffrig noggrannhet. ", NyRad()),
                 svar, svar, 0, 11);
}

void frmNaturligaLogaritmer::Nr7(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr7)) ÅrligFörändring(Nr, static_cast<float>(SH(3, 17)));
}

// Differs from Nr7 only in the range, which is negative with the lower bound first; the helper
// takes the direction from the sign.
void frmNaturligaLogaritmer::Nr8(Byte& Nr, bool Kort) {
    if (HuvudMedListrubrik(Nr, Kort, kNr8)) ÅrligFörändring(Nr, static_cast<float>(SH(-17, -3)));
}

void frmNaturligaLogaritmer::Nr9(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr9)) SkrivUppgift(Nr, QString(), QString(), QString(), 0, 11);
}

}  // namespace zok
