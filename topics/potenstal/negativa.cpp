// Negative and zero exponents: why a negative exponent gives the
// reciprocal and the exponent 0 gives 1, a power with a negative exponent
// written as a fraction and back, and a sum or difference of two powers
// computed term by term.

#include "topics/potenstal/potenstal.h"
#include "topics/potenstal/potenstal_intern.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using potenstal::Kedja;
using potenstal::kNivåerS23;
using potenstal::PotensAv;
using potenstal::Värde;

namespace {

// The first row of the reasons for types 20 and 24: the law for a quotient
// applied to an example.
QString Lagrad(int b, int a, int n, const QString& svar) {
    // a is the exponent above the line and n the one below. The law's result is not computed here:
    // the caller passes it as svar, and it must be b^(a-n) for the row to be true.
    return Txt("ÓSvar:Ò ", "Om potenslagen #ßx^a»÷x^b»¶ = x^a-b»# tillämpas på t.ex. ", "uttrycket #ß", Upphöjt(b, a),
               "÷", Upphöjt(b, n), "¶# ", " blir svaret #Ó", svar, "Ò.# ", NyRad());
}

}  // namespace

constexpr Uppgiftshuvud kNr20{
    .version = 70,
    .rubrik = "Visa varför 4^-3 bör vara =  1 / 4^3",
    .sökmärken = Sök(kNivåerS23, 8, "RKM"),
    .beskrivning = "Uppgift att med ett exempel motivera varför #4^-3»# definierats som  #ß1÷4^3»¶#. ",
    .listform = {Listform::Slag::Enkel, "Visa varför 4^-3» bör vara  ß1÷4^3¶»"},
};

// The same quotient is worked out twice, first by the law through Lagrad and then by plain
// cancelling. That the two results must agree is the argument for the definition.
void frmPotenstal::Nr20(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr20)) return;
    const int a = SH(2, 5);
    // n ends up 2 to 4 larger than a, so k lies between -4 and -2. The denominator therefore
    // always has factors left after cancelling, and the exponent is never 0 or -1.
    const int n = SH(a, a + 2) + 2;
    const int k = a - n;
    // The base is kept different from -k, so base and exponent are never the same digit in 1 over
    // b^(-k).
    const int b = SH(2, 9, -k);
    QString ettor;
    // One "·1" for each cancelled factor. With a = 3 and n = 5 the row becomes 1·1·1 over
    // b·b·1·1·1, which keeps the number of factors unchanged on both sides of the line.
    for (int i = 0; i < a; ++i) ettor += QStringLiteral("·1");
    const QString lösning =
        Txt(Lagrad(b, a, n, Upphöjt(b, k)), "´´Vanlig förkortning´´ visar rätta svaret. ", NyRad(),  //
            "#ß", Kedja(b, a), "÷", Kedja(b, n), "¶ = #",                                              //
            "#ß", Kedja(1, a), "÷", Kedja(b, n - a), ettor, "¶  =# ",                                  //
            "#Óß1÷", Upphöjt(b, -k), "¶Ò# ", NyRad());
    // The reasoning is the answer here, so the same text serves as solution and as answer.
    SkrivUppgift(Nr,
                 Txt("Visa med ett exempel varför det är lämpligt att bestämma (definiera) att ", PotensAv(b, k),
                     " skall betyda #ß1÷", Upphöjt(b, -k), "¶# "),
                 lösning, lösning, 3, 19);
}

constexpr Uppgiftshuvud kNr21{
    .version = 70,
    .rubrik = "Skriv 3^-2 utan minustecken ",
    .sökmärken = Sök(kNivåerS23, 5, "BDT"),
    .beskrivning = "Ett naturligt tal med negativ heltalsexponent skall skrivas som bråk utan minustecken.  ",
    .listform = {Listform::Slag::Enkel, "Skriv 3^-2» utan minustecken "},
};

// d is the size of the exponent and stays positive; the minus sign is added only in the question.
// For b = 3 and d = 2 the question shows 3^-2 and the answer 1 over 3^2.
void frmPotenstal::Nr21(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr21)) return;
    const int b = SH(2, 9);
    const int d = SH(2, 9, b);
    const QString svar = Txt("ÓSvar: #ß1÷", Upphöjt(b, d), "¶#Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Hur kan man skriva talet ", PotensAv(b, -d), " med positiv exponent. "), svar, svar, 0,
                 11);
}

constexpr Uppgiftshuvud kNr22{
    .version = 70,
    .rubrik = "Skriv 1 / 3^2 utan bråkstreck ",
    .sökmärken = Sök(kNivåerS23, 5, "BDT"),
    .beskrivning = "Ett tal med potens i nämnaren med positiv heltalsexponent skall skrivas utan hjälp av "
                   "bråkstreck.  ",
    .listform = {Listform::Slag::Enkel, "Skriv ß1÷3^2»¶ utan bråkstreck "},
};

// The reverse of type 21 with the same ranges: the fraction is in the question and the negative
// exponent in the answer.
void frmPotenstal::Nr22(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr22)) return;
    const int b = SH(2, 9);
    const int d = SH(2, 9, b);
    const QString svar = Txt("ÓSvar: ", PotensAv(b, -d), "Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Hur kan man skriva talet #ß1÷", Upphöjt(b, d), "¶# i potensform utan att använda bråkstreck? "),
                 svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr23{
    .version = 70,
    .rubrik = "Add / Sub potenser samma bas ",
    .sökmärken = Sök(kNivåerS23, 5, "CH"),
    .beskrivning = "Summan av / Differensen mellan två potenser med samma bas skall beräknas. Konstateras att det "
                   "inte kan skrivas son en potens enligt någon allmänregel. ",
    .listform = ListEnkel,
};

void frmPotenstal::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const int b = SH(2, 3);
    const int m = SH(3, 4);
    // n is always smaller than m, so the difference is positive; with m = 3 only n = 2 is
    // possible. The results stay small, from 8 - 4 = 4 up to 81 + 27 = 108.
    const int n = SH(2, m - 1);
    const QString Mt = Värde(b, m);
    const QString Nt = Värde(b, n);
    // std::pow gives a double, so the values are converted to whole numbers before they are added
    // or subtracted for the answer.
    const Heltal M = CInt(std::pow(static_cast<double>(b), m));
    const Heltal N = CInt(std::pow(static_cast<double>(b), n));
    // A single draw decides the operation. The sign, the answer and the wording of the question
    // all read this flag, so they cannot disagree.
    const bool addera = SH(1, 2) == 1;
    const char* tecken = addera ? " + " : " - ";
    const QString svar = Txt("ÓSvar: ", addera ? M + N : M - N, "Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt(addera ? "Addera potenserna #" : "Subtrahera potenserna #", PotensAv(b, m), tecken,
                     PotensAv(b, n), "# ", NyRad()),
                 Txt("(Kan inte skrivas som EN potens med basen ", b,
                     ". Potenserna måste beräknas var för sig först.)", NyRad(), " #", Mt, tecken, Nt, " = ", M,
                     tecken, N, "# ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr24{
    .version = 70,
    .rubrik = "Visa varför 4^0 bör vara =  1 ",
    .sökmärken = Sök(kNivåerS23, 7, "RKM"),
    .beskrivning = "Uppgift att med ett exempel motivera varför #4^0»# definierats som 1. ",
    .listform = {Listform::Slag::Enkel, "Visa varför 4^0» bör vara =  1 "},
};

// Uses the first row of type 20 with equal exponents above and below the line. The law then gives
// a - a = 0, while a number divided by itself is 1, and the two together motivate the definition.
void frmPotenstal::Nr24(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr24)) return;
    const int a = SH(2, 5);
    // Keeping b apart from a avoids an example such as 3^3 over 3^3, where base and exponent could
    // be mixed up.
    const int b = SH(2, 9, a);
    const QString lösning = Txt(Lagrad(b, a, a, Upphöjt(b, 0)),
                                "Eftersom det är ett tal, som divideras med sig själv, vet vi, att rätta svaret skall "
                                "vara Ó1 (ett)Ò. ",
                                NyRad());
    SkrivUppgift(Nr,
                 Txt("Visa med ett exempel varför det är lämpligt att bestämma (definiera) att ", "#", Upphöjt(b, 0),
                     "#", " skall vara talet 1 (ett).  ", NyRad()),
                 lösning, lösning, 3, 19);
}

}  // namespace zok
