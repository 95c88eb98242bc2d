// Running times (19): seven finishing times written as minutes, point,
// seconds and tenths; who has the median time, the range and the mean.

#include "topics/statistik/statistik.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace zok {

void frmStatistik::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(19))) return;
    const QString klubb = Txt("#", SlumpaOrtnamn(), " IK:s # ");
    // Runner numbers all different; drawn again with their names until the
    // names differ too (a replaced name could repeat another runner's, and
    // the median time would then have two answers).
    std::array<int, 7> num{};
    std::array<QString, 7> namn;
    for (;;) {
        for (int& x : num) x = SH(1, 21);
        if (std::set<int>(num.begin(), num.end()).size() != 7) continue;
        for (std::size_t i = 0; i < 7; ++i) namn[i] = Namn(num[i], false);
        if (std::set<QString>(namn.begin(), namn.end()).size() == 7) break;
    }
    // Times in tenths of a second, so sums and means are exact; at least one
    // of 5 minutes or more.
    std::array<int, 7> t{};
    for (;;) {
        for (int& x : t) x = SH(2550, 3250);
        if (*std::max_element(t.begin(), t.end()) >= 3000) break;
    }
    const auto sek = [](int tiondelar) { return TalTillSträng(tiondelar / 10.0, 1, true); };
    const auto tid = [](int tiondelar) { return MinuterTillTid(tiondelar / 10.0); };
    QString fråga = Txt(klubb, " tiokampare sprang avslutande 1500-metersloppet på följande tider: ", NyRad());
    for (std::size_t i = 0; i < 7; ++i) fråga += Txt("#", namn[i], " ", tid(t[i]), "# ", NyRad());
    const int m1 = t[0] / 600;
    const QString S1 = sek(t[0] - 600 * m1);
    fråga += Txt("Skrivsättet ", tid(t[0]), " betyder ", m1, " minuter  och ", S1, " sekunder. ", NyRad(),
                 "ÓA/Ò Vem har mediantiden?", NyRad(), "ÓB/Ò Hur stor är variationsbredden? ", NyRad(),
                 "ÓC/Ò Beräkna medelresultatet och ange det på ovanstående sätt. ", NyRad());
    std::array<std::size_t, 7> o{};
    std::iota(o.begin(), o.end(), std::size_t{0});
    std::stable_sort(o.begin(), o.end(), [&](std::size_t a, std::size_t b) { return t[a] < t[b]; });
    const int summa = std::accumulate(t.begin(), t.end(), 0);
    const bool exakt = summa % 7 == 0;
    const int medel = (2 * summa + 7) / 14;   // tenths, halves up
    const QString R = sek(t[o[6]] - t[o[0]]);
    // Every runner whose time equals the median time has it, in the sorted
    // order: "Vito", "Vito och Ken", "Vito, Ken och Ali".
    QStringList medianen;
    for (std::size_t k : o)
        if (t[k] == t[o[3]]) medianen << namn[k];
    const QString sista = medianen.takeLast();
    const QString vilka = medianen.isEmpty() ? sista : Txt(medianen.join(QStringLiteral(", ")), " och ", sista);
    const QString A = Txt("ÓA/ ", vilka, "Ò har mediantiden. ", NyRad());
    const QString B = Txt("ÓB/Ò  Variationsbredden är Ó", R, " sekunder Ò ", NyRad());
    const QString C = Txt("ÓC/ ÒMedelresultatet är ", exakt ? "" : "ungefär ", "Ó", tid(medel), "Ò ", NyRad());
    QString lösning = Txt("Tiderna räknas om till sekunder för ", namn[0], " ", NyRad(), m1, " · 60 + ", S1, " = ",
                          sek(t[0]), " ", NyRad(), "På samma sätt de övriga  här i sorterad ordning. ", NyRad());
    for (std::size_t k : o) lösning += Txt(namn[k], " ", sek(t[k]), " ", NyRad());
    lösning += Txt(A, sek(t[o[6]]), " - ", sek(t[o[0]]), " = ", R, " ", NyRad(), B, "Summan av tiderna är ",
                   sek(summa), " sekunder  ", NyRad(), "ß", sek(summa), "÷7¶ ", exakt ? "= " : "Ã ", sek(medel), " ",
                   NyRad(), C);
    SkrivUppgift(Nr, fråga, lösning, Txt(A, B, C), 0, 65);
}

}  // namespace zok
