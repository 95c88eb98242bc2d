#pragma once
// The check of a shown window's layout, the same for the headless sweep and
// the X server's: no control lies over another, every caption shows whole
// in well-filled rows, no caption is set visibly smaller than the others of
// its kind, captions of one kind share one size, no one-row box shows its
// text smaller than the window's smallest label caption, and no text (a
// caption, a box's text) is cut at the border of the part of its control it
// is painted in, read off the window's picture.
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
    double storlek = 0;         // the size of the font it is painted in, in dots (0: not known)
    double sattStorlek = 0;     // a box's: the size of the font set for it, in dots (0: not known)
    bool fet = false;           // set in bold
};

// Whether two captions are of one kind as a reader takes them: the same
// kind of control in the same typeface and weight, set at sizes a reader
// takes for one size, less than a twenty-fifth apart, whatever size each
// window sets (where a window sets a kind of its own, a heading over its
// rows, it sets it a twentieth apart and more).
inline bool EttSlag(const Visad& a, const Visad& b) {
    return a.slag == b.slag && a.familj == b.familj && a.fet == b.fet &&
           std::abs(a.satt - b.satt) <= 0.04 * std::max(a.satt, b.satt);
}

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
// kind (EttSlag; typefaces' small letters differ in height by design):
// small letters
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
            if (&a != &v && EttSlag(a, v) && a.punkter > 0)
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

// Whether a is shown smaller than b: its font more than a hundredth
// smaller (the sizes are read as the widgets' fonts ask for them; Qt paints
// a font at the whole dot nearest, so a few hundredths need not show, but a
// step of the fitting always differs by more).
inline bool Mindre(double a, double b) { return a > 0 && b > 0 && a < 0.99 * b; }

// The captions shown smaller than another of their kind. Two captions are
// of one kind where a reader takes them for one: of one kind (EttSlag),
// standing in one column (their
// controls' left edges within a dot) or on one row (their controls side by
// side, overlapping by half the lower one's height at least, no more than
// three times that height apart), as the rows
// of a list of measures or of an explanation, or the headings over the
// columns of a table. Captions of one kind share one size: each is checked
// against the largest of those it stands with.
inline QStringList Slagfel(const std::vector<Visad>& rubriker) {
    QStringList fel;
    for (const Visad& v : rubriker) {
        if (v.slag.isEmpty() || v.storlek <= 0) continue;
        const Visad* störst = nullptr;
        for (const Visad& a : rubriker) {
            if (&a == &v || !EttSlag(a, v)) continue;
            const int över = std::min(a.kontroll.bottom(), v.kontroll.bottom()) - std::max(a.kontroll.top(), v.kontroll.top()) + 1;
            const int lägre = std::min(a.kontroll.height(), v.kontroll.height());
            const int mellan = std::max(a.kontroll.left(), v.kontroll.left()) - std::min(a.kontroll.right(), v.kontroll.right()) - 1;
            const bool rad = 2 * över >= lägre && mellan <= 3 * lägre;
            const bool kolumn = std::abs(a.kontroll.left() - v.kontroll.left()) <= 1;
            if ((rad || kolumn) && (!störst || a.storlek > störst->storlek)) störst = &a;
        }
        if (störst && Mindre(v.storlek, störst->storlek))
            fel << v.namn + QStringLiteral(" \"") + v.rader.join(QStringLiteral(" / ")) +
                       QStringLiteral("\": visas i %1 punkter, mindre än %2 av samma slag (%3 punkter)")
                           .arg(v.storlek, 0, 'f', 2)
                           .arg(störst->namn)
                           .arg(störst->storlek, 0, 'f', 2);
    }
    return fel;
}

// The one-row boxes whose text is made smaller to fit than the smallest
// caption a label of the window shows: a box's text smaller than every
// caption beside it reads as a fault, and soon cannot be read. A box set
// smaller than that by its window may show its text in the size set, and
// a window whose labels show no caption is left aside.
inline QStringList Golvfel(const std::vector<Visad>& rubriker, const std::vector<Visad>& rutor) {
    const Visad* golv = nullptr;
    for (const Visad& r : rubriker)
        if (r.slag == QLatin1String("etikett") && r.storlek > 0 && (!golv || r.storlek < golv->storlek)) golv = &r;
    QStringList fel;
    if (!golv) return fel;
    for (const Visad& v : rutor)
        if (v.slag == QLatin1String("textruta") && Mindre(v.storlek, golv->storlek) && Mindre(v.storlek, v.sattStorlek))
            fel << v.namn + QStringLiteral(" \"") + v.rader.join(QStringLiteral(" / ")) +
                       QStringLiteral("\": texten visas i %1 punkter (satt %2), mindre än fönstrets minsta etikett, %3 (%4 punkter)")
                           .arg(v.storlek, 0, 'f', 2)
                           .arg(v.sattStorlek, 0, 'f', 2)
                           .arg(golv->namn)
                           .arg(golv->storlek, 0, 'f', 2);
    return fel;
}

}  // namespace zok::test
