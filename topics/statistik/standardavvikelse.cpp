// Standard deviation, always with the divisor n - 1: the formula in words
// (29), the six steps on whole numbers (30) and a pupil's measurements held
// against a limit of 5 percent of their mean (31). Every value is worked out
// from the whole numbers drawn (tenths in 31) as exact fractions; only the
// root is a floating value.

#include "topics/statistik/statistik.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>
#include <vector>

namespace zok {

using namespace statistik;

namespace {

// Whether p/q times 10^(2d) is the square of a whole number: the root of
// p/q then has at most d decimals.
bool RotExakt(long long p, long long q, int d) {
    for (int i = 0; i < 2 * d; ++i) p *= 10;
    if (p % q != 0) return false;
    const long long t = p / q;
    auto r = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(t))));
    while (r * r > t) --r;
    while ((r + 1) * (r + 1) <= t) ++r;
    return r * r == t;
}

const char* Tecken(bool exakt) { return exakt ? " = " : " Ã "; }

// The sum of the values and n times the sum of the squared deviations,
// n·Σx² - S², in the values' own unit.
struct Summor {
    long long S = 0, NQ = 0;
};
Summor Räkna(const std::vector<long long>& x) {
    long long S = 0, S2 = 0;
    for (long long v : x) S += v, S2 += v * v;
    return {S, static_cast<long long>(x.size()) * S2 - S * S};
}

}  // namespace

void frmStatistik::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(29))) return;
    const QString fråga =
        Txt("Standardavvikelse är ett sätt att ange en datamängds spridning. Formeln vid beräkning av "
            "standardavvikelse ser ut så här: ",
            NyRad(), "#® ßÉ(x¿s« - m)^2»÷n - 1¶¤# ", NyRad(), "Beskriv hur formeln används i praktiken. ", NyRad());
    const QString lösning =
        Txt("ÓSvar:Ò ", "1/ Beräkna datamängdens medelvärde (m). ", NyRad(),
            "2/ Beräkna för varje data differensen till medelvärdet. ", NyRad(),
            "3/ Kvadrera varje differens var för sig. ", NyRad(), "4/ Addera ( É ) alla kvadraterna.  ", NyRad(),
            "5/ Dividera summan med antalet data minus ett. ", NyRad(), "6/ Beräkna roten ur den beräknade kvoten. ",
            NyRad());
    SkrivUppgift(Nr, fråga, lösning, QString(), 0, 78);
}

void frmStatistik::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(30))) return;
    const long long n = SH(5, 7);
    const int c = SH(8, 15);
    std::vector<long long> x;
    for (long long i = 0; i < n; ++i) x.push_back(SH(c - 4, c + 4));
    // Q = NQ / n and v = NQ / (n (n - 1)).
    const auto [S, NQ] = Räkna(x);
    const long long nv = n * (n - 1);
    const double s = std::sqrt(static_cast<double>(NQ) / static_cast<double>(nv));
    QString värden, summa, avvikelser, kvadrater;
    // The squares are shown to thousandths, and the sum row adds the shown
    // squares (T thousandths), so it gives the number after it (2,778 + ...
    // + 18,778 = 53,333, not the 53,3333 of the unrounded squares); the
    // rows after it go on from that sum. The answer is the standard
    // deviation of the data itself.
    long long T = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long long D = S - n * x[i];
        värden += Txt(i ? "   " : "", x[i]);
        summa += Txt(i ? "+" : "", x[i]);
        avvikelser += Txt(i ? "  " : "", Kvottext(D, n, 2, false));
        kvadrater += Txt(i ? " + " : "", Kvottext(D * D, n * n, 3, false));
        T += KvotAvrundad(D * D * 1000, n * n);
    }
    const long long nT = 1000 * (n - 1);
    const QString Q = Kvottext(T, 1000, 3, false), v = Kvottext(T, nT, 4, false);
    const bool vExakt = KvotExakt(T, nT, 4);
    const double vVisad = static_cast<double>(KvotAvrundad(T * 10000, nT)) / 10000;
    const QString fråga = Txt("Beräkna standardavvikelsen för följande datamängd. Redovisa varje steg tydligt. ",
                              NyRad(), "#", värden, "# ", NyRad());
    const QString lösning =
        Txt("Summan av mätvärdena: #", summa, " = ", S, "# ", NyRad(), "Medelvärde: #ß", S, "÷", n, "¶ ",
            Tecken(KvotExakt(S, n, 3)), Kvottext(S, n, 3, false), "#", NyRad(), "Avvikelser från medlet: ", NyRad(),
            avvikelser, " ", NyRad(), "Summan av avvikelsernas kvadrater: ", NyRad(), kvadrater, " = ", Q, " ",
            NyRad(), "Summa delad med antalet minus 1: ", NyRad(), "#ß", Q, "÷", n - 1, "¶ ", Tecken(vExakt), v, "#",
            NyRad(), "Standardavvikelsen: ", NyRad(), "#® ", v, "¤", Tecken(vExakt && RotExakt(T, nT, 3)),
            TalTillSträng(std::sqrt(vVisad), 3, false), "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Standardavvikelsen är Ó", RotExakt(NQ, nv, 2) ? " " : "ungefär  ",
                             TalTillSträng(s, 2, false), "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 0, 76);
}

void frmStatistik::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(31))) return;
    const int nummer = SH(1, 21);
    const bool flicka = SH(0, 1) == 1;
    const QString pron = flicka ? QStringLiteral("hon") : QStringLiteral("han");
    const QString poss = flicka ? QStringLiteral("hennes") : QStringLiteral("hans");
    const QString namn = Namn(nummer, flicka, true);
    const long long n = SH(5, 7);
    const int c = SH(51, 79);
    // The measurements in tenths.
    std::vector<long long> X;
    for (long long i = 0; i < n; ++i) X.push_back(SH(c - 5, c + 5));
    // In units: m = S / (10 n), Q = NQ / (100 n), v = NQ / (100 n (n - 1)).
    const auto [S, NQ] = Räkna(X);
    // s <= 5 % of m, that is 400 v <= m², decided from the whole numbers.
    const bool klarade = 400 * NQ * n <= S * S * (n - 1);
    QString värden, summa, avvikelser, kvadrater;
    // The sum row adds the squares as shown (T ten-thousandths), and the
    // rows after it go on from that sum; whether the requirement was met is
    // decided from the data itself.
    long long T = 0;
    for (std::size_t i = 0; i < X.size(); ++i) {
        const long long D = S - n * X[i];
        värden += Txt(i ? "  " : "", Kvottext(X[i], 10, 1, true));
        summa += Txt(i ? "+" : "", Kvottext(X[i], 10, 1, true));
        avvikelser += Txt(i ? "  " : "", Kvottext(D, 10 * n, 2, true));
        kvadrater += Txt(i ? "+" : "", Kvottext(D * D, 100 * n * n, 4, true));
        T += KvotAvrundad(D * D * 10000, 100 * n * n);
    }
    const long long nT = 10000 * (n - 1);
    const QString Q = Kvottext(T, 10000, 4, true), v = Kvottext(T, nT, 4, true);
    const bool vExakt = KvotExakt(T, nT, 4);
    const double vVisad = static_cast<double>(KvotAvrundad(T * 10000, nT)) / 10000;
    // The percentage with as many decimals as it takes not to read as 5
    // when the requirement was missed. The share divides the shown
    // deviation by the shown mean, and the percentage is that share with
    // two decimals fewer.
    const QString mText = Kvottext(S, 10 * n, 2, true), sText = TalTillSträng(std::sqrt(vVisad), 3, true);
    const double mVisad = LäsTal(KommaTillpunkt(mText));
    const double r = mVisad > 0 ? LäsTal(KommaTillpunkt(sText)) / mVisad : 0;
    const double p = 100 * r;
    int decimaler = 1;
    while (!klarade && decimaler < 6 && Avrundat(p, decimaler) == 5) ++decimaler;
    const QString fråga =
        Txt(namn, " skall upprepa ett experiment ", n, " gånger. ", "För att läraren skall tycka att ", pron,
            " har lyckats skall standardavvikelsen vid ", poss, " mätningar ", "inte vara större än ", 5,
            " procent av mätningarnas medelvärde. ", namn,
            " hade bara till sin hjälp en enkel miniräknare med de fyra räknesätten och en rotknapp. ",
            "Visa utförligt stegvis ", poss, " beräkningar när ", pron, " fått följande mätvärden. ", NyRad(), "#",
            värden, "# ", NyRad(), "Klarade ", namn, " lärarens krav? ", NyRad());
    const QString lösning =
        Txt("Summan av mätvärdena: #", summa, "= ", Kvottext(S, 10, 1, true), "# ", NyRad(), "Medelvärde: #ß",
            Kvottext(S, 10, 1, false), "÷", n, "¶ ", Tecken(KvotExakt(S, 10 * n, 2)), mText, "#", NyRad(),
            "Avvikelser från medlet: ", NyRad(), avvikelser, " ", NyRad(), "Summan av dessas kvadrater: ", NyRad(),
            kvadrater, " = ", Q, " ", NyRad(), "Denna summa delad med antalet minus 1: ", NyRad(), "#ß", Q, "÷", n - 1,
            "¶ ", Tecken(vExakt), v, "#", NyRad(), "Standardavvikelsen: ", NyRad(), "#® ", v, "¤ Ã ",
            sText, "# ", NyRad(), "I procent av medlet: ", NyRad(), "# ß", sText, "÷", mText, "¶ Ã ",
            TalTillSträng(r, decimaler + 2, true), " = ", TalTillSträng(p, decimaler, true), " % # ", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò ", namn, klarade ? " ÓklaradeÒ kravet. " : " Óklarade inteÒ kravet. ");
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 0, 76);
}

}  // namespace zok
