#pragma once
// The check of a shown window's layout, the same for the headless sweep and
// the X server's: no control lies over another, every caption shows whole
// in well-filled rows, no caption is set visibly smaller than the others of
// its kind, and no text (a caption, a box's text) is cut at the border of
// the part of its control it is painted in, read off the window's picture.
//
// A control counts by its rectangle; a label by the ink of its caption (the
// rest of a label is empty and lets clicks through to what lies under it).
// A frame and what it holds (at any depth) are left aside; so are the
// parts of one control (its caption label, a list's rows), which are no
// controls of the window, and a picture laid under the whole window, which
// is the window's own surface that it draws on.
#include "platform/testkrok.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace zok::test {

struct Lagd {
    QString namn;
    QString behållare;   // the frame it lies in, empty for the window
    QRect rekt;          // the control, in the window's or the screen's dots
    bool etikett = false;
    QRect bläck;         // a label's caption ink (empty: no caption shown)
    bool yta = false;    // a picture under the whole window
};

// Every pair of controls of which one covers part of the other, as
// "a (x,y wxh) och b (x,y wxh) täcker varandra, WxH punkter".
inline QStringList Överlapp(const std::vector<Lagd>& kontroller) {
    std::map<QString, QString> i;
    for (const Lagd& k : kontroller) i[k.namn] = k.behållare;
    // Whether a holds b: a is b's frame, or its frame's frame.
    const auto Håller = [&](const QString& a, const QString& b) {
        QString c = i.count(b) ? i.at(b) : QString();
        for (int djup = 0; !c.isEmpty() && djup < 20; ++djup) {
            if (c == a) return true;
            c = i.count(c) ? i.at(c) : QString();
        }
        return false;
    };
    const auto Yta = [](const Lagd& k) { return k.etikett ? k.bläck : k.rekt; };
    const auto Text = [](const QString& namn, const QRect& r) {
        return QStringLiteral("%1 (%2,%3 %4x%5)").arg(namn).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList fel;
    for (std::size_t a = 0; a < kontroller.size(); ++a)
        for (std::size_t b = a + 1; b < kontroller.size(); ++b) {
            const Lagd &x = kontroller[a], &y = kontroller[b];
            const QRect rx = Yta(x), ry = Yta(y);
            if (x.yta || y.yta || rx.isEmpty() || ry.isEmpty() || !rx.intersects(ry)) continue;
            if (Håller(x.namn, y.namn) || Håller(y.namn, x.namn)) continue;
            const QRect över = rx & ry;
            fel << Text(x.namn, rx) + QStringLiteral(" och ") + Text(y.namn, ry) +
                       QStringLiteral(" täcker varandra, %1x%2 punkter").arg(över.width()).arg(över.height());
        }
    return fel;
}

// A caption as its control shows it (or a box's text: no rows, no kind).
struct Visad {
    QString namn;
    QRect kontroll;   // the control's rectangle
    QRect bläck;      // the ink of its caption
    QStringList rader;
    std::vector<int> bredder;   // each row's width in dots
    QString slag;               // the kind of control, as the test hook names it
    double satt = 0;            // the type size set for the control, in points
    double punkter = 0;         // the height of the small letters shown, in screen dots
    QRect yta;                  // the part of the control the text is painted in
    QSize fri;                  // the ink of the text painted alone (empty: not known)
    QString familj;             // the typeface
};

// What is wrong with the caption: ink outside its control (a dot's slack
// for rounding), or a row between two others holding one word less than
// half as wide as the widest row (a person reads such a row as a gap in
// the caption).
inline QStringList Rubrikfel(const Visad& v) {
    QStringList fel;
    const QString vem = v.namn + QStringLiteral(" \"") + v.rader.join(QStringLiteral(" / ")) + QLatin1Char('"');
    if (!v.kontroll.adjusted(-1, -1, 1, 1).contains(v.bläck))
        fel << vem + QStringLiteral(": texten (%1,%2 %3x%4) skärs av kontrollen (%5,%6 %7x%8)")
                         .arg(v.bläck.x()).arg(v.bläck.y()).arg(v.bläck.width()).arg(v.bläck.height())
                         .arg(v.kontroll.x()).arg(v.kontroll.y()).arg(v.kontroll.width()).arg(v.kontroll.height());
    int bredast = 0;
    for (const int b : v.bredder) bredast = std::max(bredast, b);
    for (qsizetype r = 1; r + 1 < v.rader.size() && r + 1 < static_cast<qsizetype>(v.bredder.size()); ++r) {
        const QString rad = v.rader.at(r).trimmed();
        if (!rad.isEmpty() && !rad.contains(QLatin1Char(' ')) && 2 * v.bredder[static_cast<std::size_t>(r)] < bredast)
            fel << vem + QStringLiteral(": rad %1 har bara \"").arg(r + 1) + rad + QStringLiteral("\" mellan två andra");
    }
    return fel;
}

// The texts cut at the border of the part of their control they are
// painted in: the ink read there in the picture (in the same dots as the
// texts' places) smaller across or down than the ink of the text painted
// alone, by more than the dot that rounding the place a text is painted at
// can take from its ink. A text whose colour hardly stands out from its
// ground shows no ink to read and is left aside.
inline QStringList Skärfel(const QImage& bild, const std::vector<Visad>& texter) {
    QStringList fel;
    for (const Visad& v : texter) {
        if (v.fri.isEmpty() || v.yta.isEmpty()) continue;
        const QRect yta = v.yta & bild.rect();
        const QRect syns = yta.isEmpty() ? QRect() : TestkrokBläck(bild.copy(yta));
        if (syns.isEmpty() || (syns.width() + 1 >= v.fri.width() && syns.height() + 1 >= v.fri.height())) continue;
        fel << v.namn + QStringLiteral(" \"") + v.rader.join(QStringLiteral(" / ")) +
                   QStringLiteral("\": texten skärs av vid kanten (syns %1x%2 av %3x%4 punkter i %5,%6 %7x%8)")
                       .arg(syns.width()).arg(syns.height()).arg(v.fri.width()).arg(v.fri.height())
                       .arg(v.yta.x()).arg(v.yta.y()).arg(v.yta.width()).arg(v.yta.height());
    }
    return fel;
}

// The captions of the window set visibly smaller than the others of their
// kind (the same kind of control, set in the same typeface at the same
// size; typefaces' small letters differ in height by design): small letters
// painted at least a screen dot and 15 % lower than the median of the
// others'. Painted on the screen, small letters snap to whole dots, so a
// type a twentieth smaller may show a fifth lower, and that reads as
// another size beside the others; a dot less at a height of seven or more
// does not.
inline QStringList Storleksfel(const std::vector<Visad>& rubriker) {
    QStringList fel;
    for (const Visad& v : rubriker) {
        if (v.slag.isEmpty() || v.punkter <= 0) continue;
        std::vector<double> andra;
        for (const Visad& a : rubriker)
            if (&a != &v && a.slag == v.slag && a.familj == v.familj && a.punkter > 0 && std::abs(a.satt - v.satt) < 1e-6)
                andra.push_back(a.punkter);
        if (andra.empty()) continue;
        std::sort(andra.begin(), andra.end());
        const std::size_t n = andra.size();
        const double median = n % 2 ? andra[n / 2] : (andra[n / 2 - 1] + andra[n / 2]) / 2;
        if (median - v.punkter >= 1.0 && v.punkter <= 0.85 * median)
            fel << v.namn + QStringLiteral(" \"") + v.rader.join(QStringLiteral(" / ")) +
                       QStringLiteral("\": små bokstäver %1 punkter höga, de andra (%2, %3 pt) %4")
                           .arg(v.punkter).arg(v.slag).arg(v.satt).arg(median);
    }
    return fel;
}

}  // namespace zok::test
