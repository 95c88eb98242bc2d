// The statistics figures of the diagram window: the stem-and-leaf diagram
// and the box plot.

#include "figures/utdiagram.h"

#include "core/fel.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utdiagram_intern.h"
#include "core/yta.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zok {

using namespace diagramdetalj;

namespace {

// The stem text of stem s (s >= 0) with d decimals: "12", "12," or "1,2".
QString Stamtext(Långt s, int d) {
    // The leaf is the last decimal, so the stem has one decimal fewer than the value. With two
    // decimals 1.23 becomes 123, stem 12 and leaf 3, and the stem is divided by ten once to read
    // 1,2.
    if (d == 0) return TalTillSträng(s, 0, true);
    if (d == 1) return TalTillSträng(s, 0, true) + QStringLiteral(",");
    float v = static_cast<float>(s);
    for (int i = 0; i < d - 1; ++i) v /= 10;
    return TalTillSträng(v, d - 1, true);
}

// Undoes the shift StambladsRad makes for negative values: row -1 is printed as "-0" and row -13
// as "-12".
QString RadensStam(Långt rad, int d) { return rad >= 0 ? Stamtext(rad, d) : QStringLiteral("-") + Stamtext(-(rad + 1), d); }

}  // namespace

// Negative values are moved one row down so that they get a zero stem of their own: 5 goes to row
// 0, -5 to row -1 and -123 to row -13. The sign comes as a separate argument because a small
// negative value can round to N = 0 and still belongs to row -1.
Långt StambladsRad(Långt N, bool negativ) {
    if (!negativ) return N / 10;
    return -(std::abs(N) / 10) - 1;
}

void frmUtDiagram::Stambladsdiagram(double BreddIn, const QString& RubrikIn, double AntalDecimalerIn,
                                    const std::vector<double>& VärdenIn, std::optional<bool> VisaMIn,
                                    std::optional<bool> /*VisaKNIn*/, std::optional<bool> /*VisaKÖIn*/) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    const double k = B / 9000.0;
    const Byte d = CByte(AntalDecimalerIn);

    // Values above 10000 mark empty places: the others keep their order.
    std::vector<float> värden;
    for (std::size_t i = 0; i < std::min<std::size_t>(VärdenIn.size(), 50); ++i) {
        const float v = CSng(VärdenIn[i]);
        if (!(v > 10000)) värden.push_back(v);
    }
    // The flag is shared and outlives the call. Without an argument the earlier setting stands,
    // and it decides below whether the marked leaves show.
    if (VisaMIn) Flaggor().StambladSorterat = *VisaMIn;
    const int n = static_cast<int>(värden.size());
    std::vector<bool> markerad(värden.size(), false);
    // The places are counted from 1 in the order the values were given, as nothing is sorted here.
    // A place outside 1..n is passed over, and two keys that name the same place mark it once.
    for (const char16_t* nyckel : {u"M1", u"M2", u"KN1", u"KN2", u"KÖ1", u"KÖ2"}) {
        const int p = MedianKvartiler(n, QString::fromUtf16(nyckel));
        if (p >= 1 && p <= n) markerad[static_cast<std::size_t>(p - 1)] = true;
    }

    struct Post {
        Långt rad;
        QString blad;
    };
    std::vector<Post> poster;
    Långt minst = 0, störst = 0;
    for (std::size_t i = 0; i < värden.size(); ++i) {
        float t = värden[i];
        // Moves the decimals in front of the point before rounding to a whole number: 1.25 with
        // two decimals gives N = 125, row 12 and leaf 5.
        for (int j = 0; j < d; ++j) t *= 10;
        const Långt N = CLng(t);
        const Långt rad = StambladsRad(N, värden[i] < 0);
        poster.push_back({rad, QString::number(std::abs(N) % 10)});
        // The first value sets both limits, so that a diagram with only negative or only large
        // stems doesn't stretch to 0. With no values both stay 0 and one empty stem is drawn.
        minst = i == 0 ? rad : std::min(minst, rad);
        störst = i == 0 ? rad : std::max(störst, rad);
    }

    ut.SetFontName(QStringLiteral("times new roman"));
    const double mätstorlek = 20 * k >= 6 ? 40 * k : 8;
    ut.SetFontSize(mätstorlek);
    double W = 0;
    const long rader = static_cast<long>(störst) - minst + 1;
    // Stems without leaves are measured too, as they are printed to keep the gaps in the data
    // visible. The row limit is tested inside the loop, so a huge spread stops early, and the
    // return comes before anything is drawn.
    for (Långt s = minst; s <= störst; ++s) {
        W = std::max(W, ut.TextWidth(RadensStam(s, d)));
        if (s - minst + 1 > kStambladsRader) {
            if (m_radmeddelande) m_radmeddelande(kFörMångaRaderText, kFörMångaRaderRubrik);
            return;
        }
    }
    const bool fetMarkering = Flaggor().StambladSorterat;
    // Both maps hold the same leaves in the same order, one joined for measuring a whole row, the
    // other in pieces for breaking it. A marked leaf carries its signs in its own piece, so a
    // break can't part them. Looking up a stem without leaves gives an empty text.
    std::map<Långt, QString> blad;
    std::map<Långt, std::vector<QString>> bitar;   // each row's leaves one by one
    for (std::size_t i = 0; i < poster.size(); ++i) {
        const QString bit = QStringLiteral(" ") + poster[i].blad;
        const QString del = markerad[i] && fetMarkering ? QString::fromUtf8("Ó") + bit + QString::fromUtf8("Ò") : bit;
        blad[poster[i].rad] += del;
        bitar[poster[i].rad].push_back(del);
    }

    ut.SetCurrentY(y0 + 0.12 * B);
    ut.SetFontName(QStringLiteral("times new roman"));
    // Up to seven rows keep the full size and each further row takes 2.1 off: ten rows give 40 -
    // 6.3, rounded to 34.
    const double P = rader <= 7 ? 40 : CInt(40 - 2.1 * static_cast<double>(rader - 7));
    double storlek = 20 * k >= 6 ? P * k : 8;
    // Rows that would pass the square's foot are set smaller, marked as
    // such and never below the least a pupil reads; where even that type
    // passes it, the rows stand in two columns side by side, the first
    // holding the upper half of the stems, each with its stems and its
    // line, in the row size or smaller where a column still passes the
    // foot. A stem whose leaves are too wide for their room even in the
    // least type takes as many rows as they need (as printed below).
    const double plats = 0.86 * B;
    // How many printed rows one stem takes at type size t when its leaves have the width rum. It
    // goes through the same shrinking and breaking as the printing loop at the end, so the two
    // must be changed together. It leaves the surface's font size altered; whoever measures next
    // has to set it first.
    const auto raderFör = [&](Långt stam, double t, double rum) {
        const QString& text = blad[stam];
        ut.SetFontSize(t);
        if (!(ut.TextWidth(text) > rum)) return 1L;
        double m = t;
        do {
            m = std::max(1.0, m - 1);
            ut.SetFontSize(m);
        } while (ut.TextWidth(text) > rum && m > 8);
        if (ut.TextWidth(text) > rum)
            ut.SetFontSize(std::max(m * rum / ut.TextWidth(text), std::min(kMinstaMindreTyp, m)));
        long n = 1;
        QString rad;
        for (const QString& bit : bitar[stam]) {
            // A row is broken only when it already holds something, so a piece wider than the room
            // still gets a row and the count goes on.
            if (!rad.isEmpty() && ut.TextWidth(rad + bit) > rum) {
                ++n;
                rad.clear();
            }
            rad += bit;
        }
        return n;
    };
    long perKolumn = rader;
    double radstorlek = storlek;
    // One column is tried first and two only if that fails. When neither fits, the values of the
    // second try stand.
    for (const int kolumner : {1, 2}) {
        long per = rader;
        // Two columns hold their stems as wide as the rows print them.
        const auto stamrum = [&](double t) { return kolumner == 1 ? W : W * t / mätstorlek; };
        // The most rows a column takes at row size t, the stems split
        // between the columns where that is least (the upper half first
        // where the stems take a row each).
        const auto mest = [&](double t) {
            std::vector<long> n;
            const double rum = CInt(B / kolumner - stamrum(t) - 0.04 * B);
            for (Långt stam = minst; stam <= störst; ++stam) n.push_back(raderFör(stam, t, rum));
            long alla = 0;
            for (const long r : n) alla += r;
            if (kolumner == 1) return alla;
            long bäst = alla, a = 0;
            per = rader;
            for (std::size_t i = 0; i + 1 < n.size(); ++i) {
                a += n[i];
                const long m = std::max(a, alla - a);
                // Equal counts move the split on, which gives the first column the odd stem. Five
                // stems of one row each give maxima of 4, 3 and 3 for splits after 1, 2 and 3, and
                // the split ends after 3.
                if (m <= bäst) {
                    bäst = m;
                    per = static_cast<long>(i) + 1;
                }
            }
            return bäst;
        };
        const auto radhöjd = [&](double t) {
            ut.SetFontSize(t);
            return ut.TextHeight();
        };
        double t = storlek;
        long n = mest(t);
        bool ryms = !(n * radhöjd(t) > plats);
        if (!ryms) {
            // Scales the size by room over need: with 7740 available and 12 rows of 860, which is
            // 10320, the factor is 0.75 and size 32 becomes 24. The lower bound never raises the
            // size above the present t.
            const double önskad = t * plats / (n * radhöjd(t));
            t = std::max(önskad, std::min(kMinstaMindreTyp, t));
            // Counted again, as a smaller type can change both the number of rows and the split.
            // At exactly the wanted size it is enough that the rows haven't grown in number; if
            // the lower bound took over, the height has to be measured.
            const long m = mest(t);
            ryms = t == önskad ? m <= n : !(m * radhöjd(t) > plats);
        }
        perKolumn = per;
        radstorlek = t;
        if (ryms) break;
    }
    ut.SetFontSize(storlek);
    if (radstorlek < storlek) ut.SättMindreTyp(radstorlek);
    // Read back from the surface, so that the stem width below follows the size really in use.
    storlek = ut.FontSize();
    const double kolumn = perKolumn < rader ? B / 2.0 : B;
    // W was measured at mätstorlek. Two columns scale it to the row size, one column keeps it
    // whole; stamrum makes the same choice, and R must agree with the room that the rows were
    // counted with.
    const double Wk = perKolumn < rader ? W * storlek / mätstorlek : W;
    const double R = CInt(kolumn - Wk - 0.04 * B);
    const double linjebredd = 4 * k >= 2 ? 4 * k : 2;
    // Drawn upwards from the current y, so it must be called when the last row of its column has
    // just been finished.
    const auto linje = [&](double vänster) {
        ut.SetDrawWidth(linjebredd);
        ut.Line(vänster + Wk + 0.03 * B, ut.CurrentY(), vänster + Wk + 0.03 * B, y0 + 0.11 * B);
    };
    for (Långt s = minst; s <= störst; ++s) {
        const long r = static_cast<long>(s - minst);
        const double vänster = x0 + (r < perKolumn ? 0.0 : kolumn);
        // Never true with one column, where perKolumn equals the number of stems. With two, the
        // first column's line is drawn before y goes back to the top, since its foot is known only
        // now.
        if (r == perKolumn) {
            linje(x0);
            ut.SetCurrentY(y0 + 0.12 * B);
        }
        const QString stam = RadensStam(s, d);
        ut.SetCurrentX(vänster + Wk + 0.01 * B - ut.TextWidth(stam));
        ut.Print(stam, true);
        const double y = ut.CurrentY();
        const double x = vänster + Wk + 0.04 * B;
        const QString text = blad[s];
        if (ut.TextWidth(text) > R) {
            // A point smaller at a time until it fits or reaches 8 points;
            // a row still too wide is set smaller to fit, marked as such and
            // never below the least a pupil reads, and one too wide even
            // then goes on under itself on as many rows as it needs, its
            // leaves in their order.
            const double förra = CInt(ut.FontSize());
            double mindre = ut.FontSize();
            do {
                mindre = std::max(1.0, mindre - 1);
                ut.SetFontSize(mindre);
            } while (ut.TextWidth(text) > R && mindre > 8);
            // Width follows type size, so the ratio gives the size that would just fit: 4000 wide
            // at 8 points in a room of 3000 asks for 6. If the text is still too wide after this,
            // the loop below breaks it; otherwise the loop yields a single row.
            if (ut.TextWidth(text) > R) ut.SättMindreTyp(mindre * R / ut.TextWidth(text));
            double yr = y;
            QString rad;
            for (const QString& bit : bitar[s]) {
                if (!rad.isEmpty() && ut.TextWidth(rad + bit) > R) {
                    SkrivMärktOrd(ut, x, yr, rad);
                    yr += ut.TextHeight(rad);
                    rad.clear();
                }
                rad += bit;
            }
            SkrivMärktOrd(ut, x, yr, rad);
            // The row size is set again before the new line, so that the step down from the last
            // continued row is that of an ordinary row.
            ut.SetFontSize(förra);
            ut.SetFontBold(false);
            ut.SetCurrentY(yr);
            ut.PrintNyRad();
            continue;
        } else if (!text.isEmpty()) {
            SkrivMärktOrd(ut, x, y, text);
        }
        ut.SetFontBold(false);
        ut.SetCurrentY(y);
        ut.PrintNyRad();
    }
    linje(perKolumn < rader ? x0 + kolumn : x0);
    ut.SetFontSize(25 * k >= 6 ? 25 * k : 8);
    ut.SetFontBold(true);
    ut.SetCurrentX(x0 + 0.02 * B);
    ut.SetCurrentY(y0 + 0.01 * B);
    ut.Print(RubrikIn);
    ut.SetFontBold(false);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

void frmUtDiagram::Lådagram(double BreddIn, const QString& TextIn, double MinstaIn, double UndreKvartilIn,
                            double MedianIn, double ÖvreKvartilIn, double HögstaIn, const QString& EnhetIn,
                            bool LägstaIn, bool NedreIn, bool MedIn, bool ÖvreIn, bool HögstaVisasIn,
                            bool ProcentIn, bool KvartilAvIn, bool VarBreddIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX());
    const Heltal y0 = CInt(ut.CurrentY());
    const Heltal B = Diagrambredd(BreddIn);
    const double k = B / 9000.0;
    // The order smallest, lower quartile, median, upper quartile, largest is shared by värde,
    // skalad and X; the box, the arrows and the percentages pick their places by index.
    const float värde[5] = {CSng(MinstaIn), CSng(UndreKvartilIn), CSng(MedianIn), CSng(ÖvreKvartilIn), CSng(HögstaIn)};
    const float Minsta = värde[0], UndreKvartil = värde[1], ÖvreKvartil = värde[3], Högsta = värde[4];

    // The scale: the range brought into 10..100 by a power of ten. A range
    // that is not positive has no scale: nothing is drawn.
    float R = Högsta - Minsta;
    // This also keeps the loops below from running for ever: zero times ten never reaches 10, and
    // infinity divided by ten never gets below 100. A range that is not a number fails the first
    // test.
    if (!(R > 0) || !std::isfinite(R)) return;
    // The exponent that leads back to the real values: a range of 0.35 becomes 35 with e = -2, and
    // 1200 becomes 12 with e = 2.
    int e = 0;
    while (R < 10) {
        R *= 10;
        --e;
    }
    while (R >= 100) {
        R /= 10;
        ++e;
    }
    float skalad[5];
    for (int i = 0; i < 5; ++i) {
        float v = värde[i];
        for (int j = 0; j < -e; ++j) v *= 10;
        for (int j = 0; j < e; ++j) v /= 10;
        skalad[i] = v;
    }
    const float q = R / 10;
    // Step length 1, 2, 5 or 10 on the scaled axis, chosen so that the range itself holds between
    // 5 and 15 steps. A range of 35 gives q = 3.5 and steps of 5.
    const double h = q <= 1.5f ? 1 : q <= 2.5f ? 2 : q <= 7.5f ? 5 : 10;
    const auto helaSteg = [h](double v) { return std::fmod(std::fabs(v), h) == 0; };
    // Starts from a whole number, so the remainder in helaSteg is exact and the walk to a multiple
    // of h is short. With 13.4 to 48.2 and h = 5 the axis goes from 10 to 50, in n = 8 steps.
    double a = CLng(std::floor(static_cast<double>(skalad[0])));
    while (!helaSteg(a)) a -= 1;
    double b = CLng(static_cast<double>(skalad[4]));
    while (!helaSteg(b)) b += 1;
    const Heltal n = CInt((b - a) / h);

    const Heltal xs = CInt(x0 + 0.05 * B);
    // Pixels to one scaled unit. With B = 9000 and an axis from 10 to 60 it is 8100 / 50 = 162, so
    // 25 lies 15 * 162 = 2430 to the right of xs.
    const Heltal f = CInt(Kvot(0.9 * B, b - a));
    Heltal X[5];
    for (int i = 0; i < 5; ++i) X[i] = CInt((static_cast<double>(skalad[i]) - a) * f + xs);
    const Heltal topp = CInt(y0 + 0.24 * B), botten = CInt(y0 + 0.4 * B);
    const Heltal mitt = CInt((topp + botten) / 2.0);
    const Heltal dx = CInt(B / 23.0), dy = CInt(B / 80.0);

    const double bas = 4 * k >= 2 ? 4 * k : 2;
    ut.SetDrawWidth(bas);
    ut.Line(x0, y0 + 0.5 * B, x0 + B, y0 + 0.5 * B);
    const Heltal d = CInt(Kvot(0.9 * B, n));
    for (int i = 0; i <= n; ++i) {
        const double x = x0 + 0.05 * B + static_cast<double>(i) * d;
        // Only the second tick, the one before the last and the middle one are numbered: 1, 5 and
        // 9 when n = 10.
        const bool märkt = i == 1 || i == n - 1 || i == CInt(n / 2.0);
        if (!märkt) {
            ut.Line(x, y0 + 0.48 * B, x, y0 + 0.52 * B);
            continue;
        }
        ut.SetDrawWidth(2 * bas);
        ut.Line(x, y0 + 0.48 * B, x, y0 + 0.52 * B);
        ut.SetDrawWidth(bas);
        double v = a + i * h;
        // Takes the tick back to the real scale, the reverse of the scaling above, with as many
        // decimals as the range was moved: with e = -2 the tick 15 is written with two decimals,
        // as 0.15.
        for (int j = 0; j < e; ++j) v *= 10;
        for (int j = 0; j < -e; ++j) v /= 10;
        const QString tal = TalTillSträng(v, e < 0 ? -e : 0, false);
        ut.SetFontName(QStringLiteral("Times new roman"));
        ut.SetFontSize(20 * k);
        SkrivVid(ut, x - ut.TextWidth(tal) / 2, y0 + 0.54 * B, tal);
    }

    // The five values stand as uprights of equal height. The long sides join only the quartiles,
    // which makes the box, and the whiskers run at half height out to the extremes.
    for (Heltal x : X) ut.Line(x, topp, x, botten);
    ut.Line(X[1], topp, X[3], topp);
    ut.Line(X[1], botten, X[3], botten);
    ut.Line(X[0], mitt, X[1], mitt);
    ut.Line(X[3], mitt, X[4], mitt);
    ut.SetDrawWidth(1);

    const auto T = [](float v) { return TalTillSträng(static_cast<double>(v), 4, false); };
    // Brackets a negative number that is subtracted, so that the line reads 8 - (-3) = 11.
    const auto TiParentes = [&T](float v) { return v < 0 ? QStringLiteral("(") + T(v) + QStringLiteral(")") : T(v); };
    const auto pil = [&](double y, Heltal xa, Heltal xb) {
        ut.Line(xa, y, xb, y);
        ut.Line(xa, y, xa + dx, y - dy);
        ut.Line(xa, y, xa + dx, y + dy);
        ut.Line(xb, y, xb - dx, y - dy);
        ut.Line(xb, y, xb - dx, y + dy);
    };
    // A caption on an opaque background, held inside the square.
    const auto ogenomskinlig = [&ut, x0, B](double x, double y, const QString& text) {
        ut.SetFontTransparent(false);
        // std::clamp needs its upper limit to be no less than the lower; the inner max sees to
        // that when the text is wider than the square, and the text then starts at x0.
        SkrivVid(ut, std::clamp(x, static_cast<double>(x0), std::max<double>(x0, x0 + B - ut.TextWidth(text))), y, text);
        ut.SetFontTransparent(true);
    };
    if (VarBreddIn) {
        // The arrow goes first, as the opaque caption is meant to cover its middle. The sum
        // further down uses the real values, not the scaled ones.
        pil(y0 + 0.14 * B, X[0], X[4]);
        ut.SetFontSize(B / 500.0);
        const QString rubrik = QStringLiteral(" Variationsbredd ");
        ogenomskinlig((X[0] + X[4]) / 2.0 - ut.TextWidth(rubrik) / 2, y0 + 0.14 * B - 0.8 * ut.TextHeight(rubrik), rubrik);
        SkrivVid(ut, x0 + 0.1 * B, y0 + 0.93 * B,
                 QStringLiteral("Variationsbredd ") + T(Högsta) + QStringLiteral(" - ") + TiParentes(Minsta) +
                     QStringLiteral(" = ") + T(Högsta - Minsta));
    }
    if (KvartilAvIn) {
        pil(y0 + 0.22 * B, X[1], X[3]);
        ut.SetFontSize(B / 500.0);
        const QString rubrik = QString::fromUtf8(" Kvartilavstånd ");
        ogenomskinlig((X[1] + X[3]) / 2.0 - 0.6 * ut.TextWidth(rubrik), y0 + 0.18 * B - 0.7 * ut.TextHeight(rubrik), rubrik);
        SkrivVid(ut, x0 + 0.1 * B, y0 + 0.88 * B,
                 QString::fromUtf8("Kvartilavstånd ") + T(ÖvreKvartil) + QStringLiteral(" - ") +
                     TiParentes(UndreKvartil) + QStringLiteral(" = ") + T(ÖvreKvartil - UndreKvartil));
    }
    if (ProcentIn) {
        ut.SetFontSize(B / 600.0);
        const QString text = QStringLiteral(" 25% ");
        // One caption for each of the four stretches between neighbouring values, laid over the
        // whiskers and the box, which must therefore be drawn already.
        for (int i = 0; i < 4; ++i)
            ogenomskinlig((X[i] + X[i + 1]) / 2.0 - ut.TextWidth(text) / 2, mitt - 0.7 * ut.TextHeight(text), text);
    }
    ut.SetFontSize(B / 500.0);
    // Every line has a fixed height of its own, so one that is switched off leaves its place empty
    // and the others don't move.
    const struct {
        bool visa;
        double y;
        const char* text;
        float v;
    } lista[] = {{LägstaIn, 0.63, "Minsta värde ", Minsta},
                 {NedreIn, 0.68, "Nedre kvartil ", UndreKvartil},
                 {MedIn, 0.73, "Median ", värde[2]},
                 {ÖvreIn, 0.78, "Övre kvartil ", ÖvreKvartil},
                 {HögstaVisasIn, 0.83, "Största värde ", Högsta}};
    for (const auto& rad : lista)
        if (rad.visa) SkrivVid(ut, x0 + 0.1 * B, y0 + rad.y * B, QString::fromUtf8(rad.text) + T(rad.v));

    // Set before the width is taken, since the heading is placed by its right edge at 0.95 of the
    // width.
    ut.SetFontBold(true);
    ut.SetFontSize(B / 400.0);
    SkrivVid(ut, x0 + B - 0.05 * B - ut.TextWidth(TextIn), y0 + 0.01 * B, TextIn);
    ut.SetFontBold(false);
    if (!EnhetIn.isEmpty()) {
        ut.SetFontSize(25 * k >= 6 ? 25 * k : 6);
        SkrivVid(ut, x0 + 0.95 * B - ut.TextWidth(EnhetIn), y0 + 0.58 * B, EnhetIn);
    }
    // Leaves the position at the corner where it was on entry, as the other diagrams do.
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

}  // namespace zok
