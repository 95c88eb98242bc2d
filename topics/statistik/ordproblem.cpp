// Means in word problems: the total from mean and count (5), a month's
// salary added or taken away (6) and one member of a group swapped for
// another (7 asks for the newcomer, 8 for the new mean).

#include "topics/statistik/statistik.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

namespace {

// One story for type 5, as text pieces that carry their own spaces: Q follows "Medel", G the
// count, F the word "Hur", and A opens the answer. The count is drawn from nLåg to nHög and the
// mean from mLåg to mHög times mFaktor, so a factor of 10 gives means in whole tens. The last four
// fields describe the total in a larger unit.
struct Berättelse5 {
    const char* Q;
    int nLåg, nHög;
    const char* G;
    int mLåg, mHög, mFaktor;
    const char* U;
    const char* F;
    const char* A;
    int delare;       // the converted total: T / delare, 0 for none
    int decimaler;
    // Whether the converted total keeps its trailing zeros: 1250 cm is 12.50 m with them and 12.5
    // m without.
    bool nollor;
    // Includes the closing bracket, as Nr5 writes the opening one before the number.
    const char* enhet;
};

// Nr5 draws a row by number from 1 to 7 and completes the text of the second one, so the order
// matters. Divisor 100 goes with two decimals and 1000 with three, so the conversion loses no
// digits.
constexpr Berättelse5 kBerättelser5[] = {
    {"poängen ", 6, 25, " skyttar i en tävling var ", 21, 59, 1, " poäng", " många poäng hade alla skyttarna ",
     "Skyttarna hade tillsammans ", 0, 0, false, ""},
    {"poängen ", 12, 33, " elever på ett ", 13, 34, 1, " poäng", " många poäng hade alla eleverna ",
     "Eleverna hade tillsammans ", 0, 0, false, ""},
    {"vikten ", 6, 25, " personer var ", 56, 83, 1, " kg", " mycket vägde alla personerna ",
     "Personerna vägde tillsammans ", 0, 0, false, ""},
    {"längden ", 6, 25, " personer var ", 145, 179, 1, " cm", " långa var alla personerna ",
     "Personerna var tillsammans ", 100, 2, true, " m)"},
    {"vikten ", 6, 25, " konservburkar var ", 14, 56, 10, " gram", " mycket vägde alla burkarna ",
     "Burkarna vägde tillsammans ", 1000, 3, false, " kg)"},
    {"längden ", 6, 25, " fångade fiskar var ", 17, 37, 1, " cm", " långa var alla fiskarna ",
     "Fiskarna var tillsammans ", 100, 2, false, " m)"},
    {"vikten ", 6, 25, " fångade fiskar var ", 34, 96, 10, " gram", " mycket vägde alla fiskarna ",
     "Fiskarna vägde tillsammans ", 1000, 3, false, " kg)"},
};

// Word stems that are joined directly with "prov", as in "matteprov".
constexpr const char* kÄmnen[] = {"matte", "fysik", "engelsk", "kemi", "data", "tysk", "biologi"};

}  // namespace

void frmStatistik::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(5))) return;
    const int r = SH(1, 7);
    const Berättelse5& b = kBerättelser5[r - 1];
    const int n = SH(b.nLåg, b.nHög);
    QString G = QString::fromUtf8(b.G);
    // Only the second story ends in an open phrase, "elever på ett", that needs a school subject.
    if (r == 2) G += Txt(kÄmnen[SH(1, 7) - 1], "prov var ");
    const int m = b.mFaktor * SH(b.mLåg, b.mHög);
    // The mean is whole, so the total is exact: 12 cans of 250 grams weigh 3000 grams, also given
    // as 3 kg.
    const long T = static_cast<long>(n) * m;
    // A divisor of 0 leaves this text empty and also keeps the division from being done.
    const QString C = b.delare ? Txt(" (", TalTillSträng(static_cast<double>(T) / b.delare, b.decimaler, b.nollor),
                                     b.enhet)
                               : QString();
    const QString svar = Txt("ÓSvar:Ò ", b.A, "#Ó", T, b.U, C, "Ò.# ", NyRad());
    SkrivUppgift(Nr, Txt("Medel", b.Q, " för ", n, G, m, b.U, ". Hur", b.F, " tillsammans? "),
                 Txt("(Medel", b.Q, " får man genom att dividera sammanlagda ", b.Q, "med antalet. ", NyRad(),
                     "Alltså får man sammanlagda ", b.Q, " genom att multiplicera antalet med medel", b.Q, ".) ",
                     NyRad(), n, " · ", m, " ", b.U, NyRad(), svar),
                 svar, 2, 19);
}

void frmStatistik::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(6))) return;
    // N is the number of the last month. From 4 up, the shorter period of N - 1 months is at least
    // January to March.
    const long N = SH(4, 11);
    const long h = SH(110, 230);
    // The new mean must be the higher one, here by 500 to 1500 kr, for the story of an extra
    // income to hold.
    const long h2 = SH(h + 5, h + 15);
    const int s = SH(0, 1);
    const QString namn = Namn(SH(1, 21), s == 1);
    const int w = SH(1, 2);
    // The last month's pay X is worked out from the two chosen means, so both come out whole. N =
    // 5 with means 15000 and 16000 gives L1 = 60000, L2 = 80000 and X = 20000. X uses L1, which
    // therefore has to be declared before it.
    const long V1 = 100 * h, V2 = 100 * h2, L1 = (N - 1) * V1, X = N * V2 - L1, L2 = N * V2;
    const char* pron = s == 1 ? "hon " : "han ";
    const char* poss = s == 1 ? "hennes " : "hans ";
    const QString m0 = Månad(N - 1), m1 = Månad(N);
    QString fråga, lösning, svar;
    // The same numbers serve both directions: either X is added and the sum divided by N, or X is
    // taken away and the rest divided by N - 1.
    if (w == 1) {
        fråga = Txt(namn, " hade under månaderna januari till och med ", m0, " en medelinkomst på #", V1,
                    " kr/mån.# ", "I ", m1, " fick ", pron, "en extrainkomst, så lönen blev #", X,
                    " kr# den månaden. ", "Hur stor blev då ", poss, "medellön januari-", m1, "? ");
        svar = Txt("ÓSvar:Ò Medellönen blev #Ó", V2, " kr/månÒ.# ", NyRad());
        lösning = Txt("Total lön januari-", m0, " #", N - 1, "·", V1, " kr#  =  #", L1, " kr.#", NyRad(),
                      "Lön januari-", m1, " #", L1, " kr +# #", X, " kr = # #", L2, " kr# ", NyRad(),
                      " Ny medellön #", L2, "/", N, " kr# ", NyRad(), svar);
    } else {
        fråga = Txt(namn, " hade under månaderna januari till och med ", m1, " en medelinkomst på #", V2,
                    " kr/mån.# ", "Då hade ", pron, "haft en extrainkomst i ", m1,
                    ", så månadslönen den månaden var #", X, " kr.# ", "Hur stor hade ", poss,
                    "medellön varit månaderna januari-", m0, "? ");
        svar = Txt("ÓSvar:Ò Medellönen hade varit #Ó", V1, " kr/månÒ.# ", NyRad());
        lösning = Txt("Total lön januari-", m1, " #", N, "·", V2, " kr =# #", L2, " kr# ", NyRad(),
                      "Lön januari-", m0, " #", L2, " kr - #", X, " kr = # #", L1, " kr.# ", NyRad(),
                      "Tidigare medellön #", L1, "/", N - 1, " kr# ", NyRad(), svar);
    }
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 99);
}

namespace {

// The numbers and phrases that types 7 and 8 share. Of n persons with mean u, P2 with the value x
// leaves and P1 with the value y comes in; the mean then changes by k and the total goes from S1
// to S2. The texts suit either length or weight.
struct Byte78 {
    int n, u, k, x, y;
    long S1, S2;
    QString P1, P2, Q, U, B, E, H, upp, ned, öppning, första;
};

Byte78 DraByte() {
    Byte78 d;
    d.n = SH(5, 9);
    const int r = SH(1, 4);
    const int j1 = SH(1, 21);
    // The first name's number is passed as the one to avoid, so that the two persons can be told
    // apart in the text.
    const int j2 = SH(1, 21, j1);
    const bool kvinnor = r <= 2;
    d.P1 = Namn(j1, kvinnor);
    d.P2 = Namn(j2, kvinnor);
    QString G;
    if (r <= 2) {
        d.Q = QStringLiteral("längd"), d.B = QStringLiteral("var "), d.H = QString::fromUtf8("Hur lång var ");
        d.U = QStringLiteral(" cm"), d.E = QStringLiteral(" var ");
        d.upp = QString::fromUtf8("# längre "), d.ned = QStringLiteral("# kortare ");
        G = r == 1 ? QStringLiteral("ett handbollslag") : QStringLiteral("ett basketlag");
        d.u = r == 1 ? SH(163, 174) : SH(173, 188);
        // 0 is passed as the value to leave out: without a change in the mean both persons would
        // have the same value.
        d.k = SH(-4, 4, 0);
    } else {
        G = SH(1, 2) == 1 ? QStringLiteral("en brottarklubb") : QStringLiteral("en boxarklubb");
        d.Q = QStringLiteral("vikt"), d.B = QString::fromUtf8("vägde "), d.H = QString::fromUtf8("Hur mycket vägde ");
        d.U = QStringLiteral(" kg"), d.E = QString::fromUtf8(" vägde ");
        d.upp = QStringLiteral("# mer "), d.ned = QStringLiteral("# mindre ");
        d.u = SH(50, 90);
        d.k = SH(-3, 4, 0);
    }
    d.S1 = static_cast<long>(d.n) * d.u;
    d.S2 = d.S1 + static_cast<long>(d.n) * d.k;
    // The one who leaves is 5 to 15 below the mean when it is to rise and above it when it is to
    // fall. Starting on the opposite side keeps the newcomer's value, which must differ by n·k,
    // from ending up too far out.
    d.x = d.k > 0 ? SH(d.u - 15, d.u - 5) : SH(d.u + 5, d.u + 15);
    // The group size stays the same, so the whole change in the total is the difference between
    // the two persons: with n = 6, u = 170, k = 2 and x = 160, y is 172 and the total goes from
    // 1020 to 1032.
    d.y = d.x + d.n * d.k;
    // Stops after the newcomer's name without ending the sentence, because Nr8 goes on with the
    // value of that person while Nr7 puts a full stop.
    d.öppning = Txt("Medel", d.Q, "en för ", d.n, " personer från ", G, " var #", d.u, d.U, ".# ", d.P2, ", som ", d.B,
                    "#", d.x, d.U, ",# byttes mot ", d.P1);
    d.första = Txt("Sammanlagd ", d.Q, " före bytet #", d.n, "·", d.u, d.U, " = ##", d.S1, d.U, "#", NyRad());
    return d;
}

}  // namespace

void frmStatistik::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(7))) return;
    const Byte78 d = DraByte();
    // Equals S2 / n exactly, as S2 = n·(u + k).
    const int M2 = d.u + d.k;
    const QString svar = Txt("ÓSvar:Ò ", d.P1, d.E, "#Ó", d.y, d.U, "Ò.# ", NyRad());
    // The larger total is written first so that the difference is never negative, and the
    // comparison then chooses longer or shorter, heavier or lighter. The totals 1020 and 1032 show
    // that the newcomer is 12 cm longer than the one who left.
    SkrivUppgift(Nr, Txt(d.öppning, ". Nya medel", d.Q, "en ", "blev #", M2, d.U, ".# ", d.H, d.P1, "? "),
                 Txt(d.första, "Sammanlagd ", d.Q, " efter bytet #", d.n, "·", M2, d.U, " = ##", d.S2, d.U, "#",
                     NyRad(), d.P1, d.E, " #(", std::max(d.S1, d.S2), " - ", std::min(d.S1, d.S2), ")", d.U, " = #",
                     "#", std::labs(d.S2 - d.S1), d.U, d.S2 > d.S1 ? d.upp : d.ned, "än ", d.P2, ". ", NyRad(), svar),
                 svar, 3, 11);
}

void frmStatistik::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(8))) return;
    // Same draw as in Nr7, but now y is given and the new mean is asked for.
    const Byte78 d = DraByte();
    const int M2 = d.u + d.k;
    const QString svar = Txt("ÓSvar:Ò Nya medel", d.Q, "en blev #Ó", M2, d.U, "Ò.# ", NyRad());
    // The solution swaps the values inside the total before dividing: 1020 - 160 + 172 = 1032, and
    // 1032 / 6 = 172.
    SkrivUppgift(Nr,
                 Txt(d.öppning, ", ", " som ", d.B, d.y, d.U, ". ", "Hur stor blev nya medel", d.Q, "en? "),
                 Txt(d.första, "Sammanlagd ", d.Q, " efter bytet #", "#(", d.S1, " - ", d.x, " + ", d.y, ") ", d.U,
                     " =# ", NyRad(), d.S2, d.U, NyRad(), "Nytt medel #", d.S2, "/", d.n, d.U, "#", NyRad(), svar),
                 svar, 3, 19);
}

}  // namespace zok
