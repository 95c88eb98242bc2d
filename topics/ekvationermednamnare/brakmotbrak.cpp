// Equations a/b = cx/d: a fraction holding the letter against a fraction of
// whole numbers, in either order, or both on one side against 0.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

namespace zok {

using namespace ekvationermednamnare;

constexpr Uppgiftshuvud kNr4 = MedListrubrik(
    Huvudet("Lös ekv.  4/7=x/3  alt   x/3=4/7", 4, "C",
            "I ena ledet bråk med ensam variabel i täljaren. I andra ledet ett bråk. Talen är heltal. "),
    "Lös ekv.  ß4÷7¶ = ßx÷3¶  alt   ßx÷3¶ = ß4÷7¶");
constexpr Uppgiftshuvud kNr5 = MedListrubrik(
    Huvudet("Lös ekv.  4/7=2x/3  alt   2x/3=4/7", 5, "C",
            "I ena ledet täljare med variabel med koefficient. I andra ledet ett bråk. Talen är heltal. "),
    "Lös ekv.  ß4÷7¶ = ß2x÷3¶  alt   ß2x÷3¶ = ß4÷7¶");
constexpr Uppgiftshuvud kNr6 =
    MedListrubrik(Huvudet("Lös ekv.  4/7 - 2x/3 = 0 ", 6, "C",
                          "Två bråk i samma led. Ena bråket har variabel med koefficient i täljaren. "),
                  "Lös ekv.  ß4÷7¶ - ß2x÷3¶ = 0 ");

void frmEkvationerMedNämnare::Nr4(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr4)) return;
    // The argument only shifts the code that is drawn; the letters come out the same for 4 here
    // and 1 in Nr6.
    const QString L = BokstavAvKod(4);
    const int k = SH(2, 8);
    int n;
    // n shares no factor with k, nor with m below, so the answer k·m/n is already in lowest terms
    // and, as n is at least 3, never whole. x/3 = 4/7 gives 12/7.
    do n = SH(3, 9);
    while (SGF(k, n) != 1);
    int m;
    do m = SH(2, 7, n, k);
    while (SGF(m, n) != 1);
    const int layout = SH(1, 2);
    const QString Lb = Txt("ß", L, "÷", m, "¶"), Kb = Txt("ß", k, "÷", n, "¶");
    // The letter's side after cancelling is kept as 1·x over 1, to show what became of the
    // fraction.
    const QString ett = Txt("ß", 1, "·", L, "÷", 1, "¶"), km = Txt("ß", k * m, "÷", n, "¶");
    QString fråga = Txt("Lös ekvationen ", NyRad());
    QString lösning =
        Txt("(Multiplicera ekvationen med nämnaren under ", L, " så att ", L, " ´´blir ensamt´´)", NyRad());
    if (layout == 1) {
        fråga += Txt("#", Lb, " = ", Kb, "#", NyRad());
        lösning += Txt("#ßÓ", m, "Ò·", L, "÷", m, "¶", " = ", "ßÓ", m, "Ò·", k, "÷", n, "¶#", NyRad(), "#", ett,
                       " = ", km, "#", NyRad());
    } else {
        fråga += Txt("#", Kb, " = ", Lb, "#", NyRad());
        lösning += Txt("#Óß", m, "Ò·", k, "÷", n, "¶", " = ", "ßÓ", m, "Ò·", L, "÷", m, "¶#", NyRad(), "#", km,
                       " = ", ett, "#", NyRad());
    }
    QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", Bråk(k * m, n), "Ò# ");
    // The fraction cannot be reduced, so n alone decides. Of 3 to 9 only 4, 5 and 8 give a decimal
    // that ends, 8 needing all three places.
    if (Bland(n, {4, 5, 8})) svar += Txt(layout == 1 ? "#(Ó" : " #(Ó", L, " = ", Decimalt(k * m, n), "Ò)#");
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 1, 11);
}

void frmEkvationerMedNämnare::Nr5(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr5)) return;
    const QString L = BokstavAvKod(4);
    const int B = SH(2, 9);
    const int C = SH(2, 9, B);
    // Each fraction of the question is in lowest terms, D against B and A against C. D and A may
    // still share a factor, and so may B and C, so the answer A·B/(C·D) can need reducing.
    int D;
    do D = SH(2, 9);
    while (SGF(D, B) != 1);
    int A;
    do A = SH(2, 9);
    while (SGF(A, C) != 1);
    // The factor shared by the two numerators, which can be cancelled in the last step. For 2x/3 =
    // 4/7 it is 2: the answer 12/14 becomes 6/7.
    const int G = SGF(D, A);
    const int layout = SH(1, 2);
    const QString DL = Txt(D, L);
    QString fråga = Txt("Lös ekvationen ", NyRad());
    QString lösning = Txt("(", L, " skall ´´göras ensamt´´. Multiplicera ekvationen med nämnaren under ", L, ")",
                          NyRad());
    const QString dela = Txt("(Dividera leden med talet bredvid ", L, ")", NyRad());
    // Both branches take the same steps with the sides swapped: multiply by B, cancel B beside the
    // letter, divide by D. A change to one belongs in the other too.
    if (layout == 1) {
        fråga += Txt("#ß", DL, "÷", B, "¶", " = ", "ß", A, "÷", C, "¶#", NyRad());
        lösning += Txt("#ßÓ", B, "Ò·", DL, "÷", B, "¶", " = ", "ßÓ", B, "Ò·", A, "÷", C, "¶#", NyRad(), "#", DL,
                       " = ", "ß", B, "·", A, "÷", C, "¶#", NyRad(), dela, "#ß", DL, "÷Ó", D, "Ò¶", " = ", "ß", B,
                       "·", A, "÷Ó", D, "Ò·", C, "¶#", NyRad());
    } else {
        fråga += Txt("#ß", A, "÷", C, "¶", " = ", "ß", DL, "÷", B, "¶#", NyRad());
        lösning += Txt("#ßÓ", B, "Ò·", A, "÷", C, "¶", " = ", "ßÓ", B, "Ò·", DL, "÷", B, "¶#", NyRad(), "#ß", B,
                       "·", A, "÷", C, "¶", " = ", DL, "#", NyRad(), dela, "#ß", B, "·", A, "÷Ó", D, "Ò·", C, "¶",
                       " = ", "ß", DL, "÷Ó", D, "Ò¶#", NyRad());
    }
    if (G > 1) lösning += Txt("(Förkorta om det går)", NyRad());
    // The products go in unreduced; Bråk does the reducing.
    QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", Bråk(A * B, C * D), "Ò#");
    if (layout == 2) svar += NyRad();
    // The aside follows D·C/G, which can miss a factor B and C share.
    if (Bland(D * C / G, {2, 4, 5, 8, 10, 20, 25, 50})) svar += Txt(" #(Ó", L, " = ", Decimalt(A * B, C * D), "Ò)#");
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 3, 17);
}

void frmEkvationerMedNämnare::Nr6(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr6)) return;
    const QString L = BokstavAvKod(1);
    const int p = SH(2, 8);
    int q;
    do q = SH(3, 9);
    while (SGF(p, q) != 1);
    int r;
    // r has no factor in common with q, nor with s below. Together with p and q being coprime,
    // this leaves a common factor of p and s as the only thing that can cancel in p·r/(s·q).
    do r = SH(2, 7, p, q);
    while (SGF(r, q) != 1);
    int s;
    do s = SH(2, 7, p);
    while (SGF(s, r) != 1);
    const int G = SGF(s, p);
    // P holds the letter's side and K the number's side at the same four steps: as given,
    // multiplied by r, r cancelled, divided by s. Equal indexes belong together, which the
    // solution loop relies on.
    const QString P[4] = {Txt("ß", s, L, "÷", r, "¶"), Txt("ßÓ", r, "Ò·", s, L, "÷", r, "¶"), Txt(s, L),
                          Txt("ß", s, L, "÷Ó", s, "Ò¶")};
    const QString K[4] = {Txt("ß", p, "÷", q, "¶"), Txt("ßÓ", r, "Ò·", p, "÷", q, "¶"), Txt("ß", r, "·", p, "÷", q, "¶"),
                          Txt("ß", r, "·", p, "÷Ó", s, "Ò·", q, "¶")};
    // Layouts 1 to 4 are sums equal to 0 and give a negative answer; 5 to 8 are differences and
    // give a positive one.
    const int layout = SH(1, 8);
    QString ekv;
    switch (layout) {
        case 1: ekv = Txt("#", P[0], " + ", K[0], " = 0#"); break;
        case 2: ekv = Txt("#", K[0], " + ", P[0], " = 0#"); break;
        case 3: ekv = Txt("#0 = ", P[0], " + ", K[0], "#"); break;
        case 4: ekv = Txt("#0 = ", K[0], " + ", P[0], "#"); break;
        case 5: ekv = Txt("#", P[0], " - ", K[0], " = 0#"); break;
        case 6: ekv = Txt("#0 = ", P[0], " - ", K[0], "#"); break;
        case 7: ekv = Txt("#", K[0], " - ", P[0], " = 0#"); break;
        default: ekv = Txt("#0 = ", K[0], " - ", P[0], "#"); break;
    }
    QString lösning = Txt("(", L, "-termen och kända termen till varsin sida)", NyRad());
    // In a sum the number's side takes the minus. In a difference the subtracted fraction crosses
    // over and turns positive, so 5 and 8 end with the letter on the left, 6 and 7 with it on the
    // right.
    for (int i = 0; i < 4; ++i) {
        if (layout <= 2) lösning += Txt("#", P[i], " = - ", K[i], "#");
        else if (layout <= 4) lösning += Txt("#- ", K[i], " = ", P[i], "#");
        else if (layout == 5 || layout == 8) lösning += Txt("#", P[i], " = ", K[i], "#");
        else lösning += Txt("#", K[i], " = ", P[i], "#");
        lösning += NyRad();
    }
    // The four drawn numbers are positive, so the sign of the answer comes from the layout alone
    // and is written in front.
    const char* tecken = layout <= 4 ? "-" : "";
    QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", tecken, Bråk(p * r, s * q), "Ò#");
    // Here s·q/G is exactly the reduced denominator, since G is all that cancels. With p = 4, q =
    // 5, r = 3, s = 2 the answer 12/10 has denominator 10/2 = 5 and gets the aside 1.2. It is at
    // least 3, so the answer is never whole.
    if (Bland(s * q / G, {2, 4, 5, 8, 10, 20, 25, 50}))
        svar += Txt(" #(Ó", L, " = ", tecken, Decimalt(p * r, s * q), "Ò)#");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), ekv, NyRad()), Txt(lösning, svar, NyRad()), svar, 4, 17);
}

}  // namespace zok
