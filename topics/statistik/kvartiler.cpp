// Range and quartiles: faulty vehicles at an inspection (23), the lost end
// of a long sorted list (24) and hairdressers' prices in quarters (25). The
// worked solutions hold no answer line; the label heads the short answer.

#include "topics/statistik/statistik.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <vector>

namespace zok {

namespace {

// Nr23 picks by position and treats the second entry, the caravans, specially.
constexpr const char* kFordon[] = {"personbilar", "husvagnar", "lastbilar", "motorcyklar"};
// The first two entries are the ones that caravans may get, so they must stay first.
constexpr const char* kDelar[] = {"belysningen", "bromssystemet", "styrsystemet", "avgasreningen"};

}  // namespace

void frmStatistik::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(23))) return;
    const int f = SH(1, 4);
    int del = SH(1, 4);
    if (f == 2) del = SH(1, 2);   // caravans: lights or brakes only
    const QString fordon = QString::fromUtf8(kFordon[f - 1]);
    const QString fel = Txt(fordon, " med fel på ", kDelar[del - 1]);
    // The ranges keep the numbers consistent: the highest is at least 6 + 11 = 17, so a median of
    // 10 to 14 lies strictly between the lowest and the highest.
    const int låg = SH(6, 9);
    const int bredd = SH(11, 18);
    const int hög = låg + bredd;
    // One end of the range is told and the other is asked for; this flag steers the question, the
    // calculation and the answer alike, and they must agree.
    const bool lägstaGivet = SH(1, 2) == 1;
    const int median = SH(10, 14);
    // Either word gives the same answer of about 50 percent, because the median has about half of
    // the days on each side.
    const QString gräns = SH(1, 2) == 1 ? QStringLiteral("minst") : QStringLiteral("högst");
    const QString fråga = Txt(
        "På bilbesiktningen antecknade man under en månad varje dag hur många ", fordon, " som hade fel på ",
        kDelar[del - 1], ". ",
        lägstaGivet ? Txt("Lägsta antalet ", fel, " var en dag ", låg, " stycken. ")
                    : Txt("Högsta antalet ", fel, " var en dag ", hög, " stycken. "),
        "Medianantalet ", fel, " under månaden var ", median, " per dag. ", "Variationsbredden under månaden var ",
        bredd, " ", fordon, " per dag. ", NyRad(), "ÓA/Ò Hur många ", fel, " hade man den dag då antalet fel var som  ",
        lägstaGivet ? "störst? " : "lägst? ", NyRad(), "ÓB/Ò Hur många procent av dagarna var det ", gräns, " ", median,
        " ", fel, ". ", NyRad());
    const QString svarA = lägstaGivet ? Txt("Största antalet ", fel, " var Ó", hög, "Ò") : Txt("Lägsta antalet ", fel, " var Ó", låg, "Ò");
    const QString dagar = QStringLiteral(" på en (möjligen flera?) av månadens dagar. ");
    const QString svarB =
        Txt("ÓB/ Cirka 50 procentÒ av dagarna var det ", gräns, " ", median, " ", fel, ". ", NyRad());
    // With lowest 7 and range 12 the solution shows 7 + 12 = 19 when the lowest is given, and 19 -
    // 12 = 7 when the highest is.
    const QString lösning =
        Txt(lägstaGivet ? Txt("#", låg, " + ", bredd, " =  ", hög, "# ") : Txt("#", hög, " - ", bredd, " =  ", låg, "# "),
            NyRad(), "ÓA/Ò ", svarA, dagar, NyRad(),
            "(Variationsbredden är differensen mellan högsta och lägsta värdet.) ", NyRad(), svarB,
            "(Medianen är värdet i mitten.) ", NyRad());
    const QString svar = Txt(lägstaGivet ? "ÓSvar: ÓA/Ò " : "ÓSvar: A/Ò ", svarA, dagar, NyRad(), svarB);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 67);
}

void frmStatistik::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(24))) return;
    // The whole list has 2N - 1 numbers: the N-th is the median, and the
    // quartiles are the medians of the halves without it, the lower at N/2.
    const int N = 2 * SH(4, 6);
    std::vector<int> t{SH(5, 11)};
    // Steps of 0 to 4 keep the list sorted but allow equal neighbours. The last number is at most
    // 11 + 11·4 = 55, so the median stays below the upper quartile of 60 to 70, and that stays
    // below the largest number of 80 to 90.
    for (int i = 2; i <= N; ++i) t.push_back(t.back() + SH(0, 4));
    // For N = 8 the whole list has 15 numbers and the lower half 7, whose median is the fourth:
    // index 3.
    const int q1 = t.at(static_cast<std::size_t>(N / 2 - 1));
    // The word must name the same position as q1, N / 2. The last branch stands for N = 12, so a
    // wider draw of N needs more words here.
    const char* ordning = N == 8 ? "Fjärde" : N == 10 ? "Femte" : "Sjätte";
    const int störst = SH(80, 90);
    const int q3 = SH(60, 70);
    // The range and the quartile distance are worked backwards from the chosen ends, so the
    // pupil's additions lead to exactly störst and q3: a list starting at 7 with 85 as its largest
    // gives 78, and 7 + 78 = 85.
    const int bredd = störst - t.front();
    const int iqr = q3 - q1;
    // The upper quartile is the middle of the N - 1 numbers after the median, so it and those
    // behind it are N / 2: with N = 8, places 12 to 15, four numbers. Equal numbers may stand
    // before it, hence "Minst" in the answer.
    const QString antal = TalTillText(N / 2);
    QString fråga = Txt("Här ser du uppräknat i ordning början på en lång rad sorterade tal.", NyRad());
    for (int x : t) fråga += Txt(x, "  ");
    fråga += Txt("...  ", NyRad(), "Tyvärr har slutet fallit bort men du får veta att:", NyRad(), ordning,
                 " talet i raden du ser ovan är nedre kvartilen av alla tal.", NyRad(),
                 "Sista talet i raden du ser ovan är medianen. ", NyRad(), "Variationsbredden är ", bredd, ". ",
                 NyRad(), "Kartilavståndet är ", iqr, ". ", NyRad(), "ÓA/Ò Hur stort är största talet? ", NyRad(),
                 "ÓB/Ò Ungefär hur många tal är större än eller lika med ", q3, "? ", NyRad());
    const QString slut = Txt(" tal på slutet är lika med eller större än ", q3, ". ", NyRad());
    const QString lösning =
        Txt("Variationsbredden = Differensen mellan största och minsta värdena. ", NyRad(), t.front(), " + ", bredd,
            " = ", störst, " ", NyRad(), "ÓA/Ò Största talet är ", störst, ". ", NyRad(),
            "Kvartilavståndet = Differensen mellan kvartilerna. ", NyRad(),
            "Övre kvartilen = Nedre plus kvartilavståndet. ", NyRad(), "Övre kvartilen är talet ", q1, " + ", iqr,
            " =  ", q3, " ", NyRad(), "ÓB/Ò Minst ", antal, slut,
            "(Möjligen är något/några till vänster om övre kvartilen lika stora också.) ", NyRad());
    const QString svar =
        Txt("ÓSvar: A/Ò Största talet är ", störst, ". ", NyRad(), "ÓB/Ò  Minst ", antal, slut);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 66);
}

void frmStatistik::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, StatistikHuvud(25))) return;
    // A multiple of 4, 56 to 72, so that a quarter and a half of the salons are whole numbers.
    const int saloner = 4 * SH(14, 18);
    // Draws a price in steps of 5 kr; the limits are in tens, so 17 and 19 give 170 to 195.
    const auto pris = [](int låg, int hög) {
        const int fem = 5 * SH(0, 1);
        return fem + 10 * SH(låg, hög);
    };
    // The five ranges do not overlap, which guarantees lowest < lower quartile < median < upper
    // quartile < highest: 170-195, 320-345, 360-385, 490-535 and 1100-1400.
    const int lägst = pris(17, 19);
    const int q1 = pris(32, 34);
    const int median = pris(36, 38);
    const int q3 = pris(49, 53);
    const int högst = 100 * SH(11, 14);
    const QString namn = Namn(SH(1, 21), true, true);
    const int bredd = högst - lägst, iqr = q3 - q1;
    const QString fråga =
        Txt(namn, " jobbade på en artikel till en damtidning om frisersalonger. ", "Hon kontaktade ", saloner,
            " salonger och frågade bland annat om priset för tvättning och klippning av håret. ", "Hon fick priser från #",
            lägst, " kr# till #", högst, " kr.# ", "Hälften av alla priserna var #", median, " kr# eller högre. ",
            "En fjärdedel var #", q1, " kr# eller lägre och en fjärdedel #", q3, " kr# eller högre. ", NyRad(),
            "ÓA/Ò Ange medianvärdet. ", NyRad(), "ÓB/Ò Ange variationsbredden. ", NyRad(), "ÓC/Ò Ange nedre kvartilen. ",
            NyRad(), "ÓD/Ò Ange övre kvartilen. ", NyRad(), "ÓE/Ò Ange kvartilavståndet. ", NyRad());
    // The five answer lines are built once and used in both texts; the worked solution adds its
    // explanations between them, so the figures cannot differ.
    const QString A = Txt("ÓA/Ò Medianvärdet #är Ó", median, " krÒ# ");
    const QString B = Txt("ÓB/Ò Variationsbredden #är Ó", bredd, " krÒ# ");
    const QString C = Txt("ÓC/Ò Nedre kvartilen #är Ó", q1, " krÒ# ");
    const QString D = Txt("ÓD/Ò Övre kvartilen #är Ó", q3, " krÒ# ");
    const QString E = Txt("ÓE/Ò Kvartilavståndet #är Ó", iqr, " krÒ# ");
    const QString lösning = Txt(A, NyRad(), B, "(Differensen mellan högsta och lägsta värdet)", NyRad(), C, NyRad(), D,
                                NyRad(), E, "(Differensen mellan kvartilerna)", NyRad(),
                                "(Alltid 25% av värdena mellan två närliggande i följden: ", NyRad(),
                                "Lägsta värde - Nedre kvartil - Median - Övre kvartil - Högsta värde) ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", NyRad(), A, NyRad(), B, NyRad(), C, NyRad(), D, NyRad(), E, NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 66);
}

}  // namespace zok
