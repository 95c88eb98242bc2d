// The two layouts of the sign table.

#include "topics/funktionerpolynom/teckentabell.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/omvandla.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok::funktionerpolynom {

namespace {

// Renders a sign table as rows of text whose columns are lined up with blanks.
// UppskattadTeckentabell adds up fixed character weights, while MättTeckentabell pads step by step
// and asks Fönstertextbredd after each addition. Cells arrive as finished strings and are never
// shortened.
constexpr double kKolumn = 400;
constexpr double kBlanksteg = 39.5;

// An unlisted character weighs 0, and so does an empty cell, which gets round(400 / 39.5) = 10
// blanks.
double UppskattadBredd(const QString& cell, int kolumn, bool växlandePilar) {
    double w = 0;
    for (QChar c : cell) {
        if (c.isDigit()) w += 79;
        else if (c == u',' || c == u'-' || c == u'.') w += 53;
        else if (c == kUpp || c == kPlant || c == kNer) w += växlandePilar && kolumn % 2 == 1 ? 120 : 150;
    }
    return w;
}

const char* Etikett(int rad) {
    switch (rad) {
        case 1: return "x:      ";
        case 2: return "f '(x):";
        case 3: return "Lutn:  ";
        default: return "";
    }
}

// Width of the measured layout's column: 2600 / 8 twips.
constexpr double kW = 2600.0 / 8;

// Blanks on both sides until the cell is wider than W.
QString Centrerad(const QString& cell) {
    QString s = cell;
    // At least one blank goes on each side even if the cell is already wide enough, which keeps
    // neighbouring cells apart.
    do s = Txt(" ", s, " ");
    while (Fönstertextbredd(s) <= kW);
    return s;
}

QString Vänster(QString s, double bredd) {
    do s += QLatin1Char(' ');
    while (Fönstertextbredd(s) <= bredd);
    return s;
}

const QString kLinje = QStringLiteral("#------------------------------------------# ");

}  // namespace

QString UppskattadTeckentabell(const Tabellceller& celler, int rader, int kolumner, bool växlandePilar) {
    QString t;
    for (int r = 1; r <= rader; ++r) {
        QString rad = QString::fromUtf8(Etikett(r));
        for (int c = 1; c <= kolumner; ++c) {
            // at() throws std::out_of_range if rader exceeds 5 or kolumner exceeds 10.
            const QString& cell = celler.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c));
            // The cell "-12" weighs 53 + 2 · 79 = 211, so round(189 / 39.5) = 5 blanks go before
            // it.
            const double n = std::round((kKolumn - UppskattadBredd(cell, c, växlandePilar)) / kBlanksteg);
            rad += QString(n > 0 ? static_cast<int>(n) : 0, QLatin1Char(' ')) + cell;
        }
        t += Txt("#", rad, "# ", NyRad());
    }
    return t;
}

double Fönstertextbredd(const QString& text) { return Textbredd(text, QStringLiteral("MS Sans Serif"), 8, false); }

QString MättTeckentabell(const std::array<QString, 7>& x, const std::array<QString, 7>& derivata,
                         const std::array<QString, 7>& pilar, const QString& L) {
    const auto Talrad = [](const std::array<QString, 7>& celler) {
        QString s;
        for (std::size_t i = 0; i < 7; ++i) {
            const QString c = Centrerad(celler[i]);
            // The bold markers Ó and Ò are added after the centring, so they do not count in the
            // measured width.
            s += i % 2 == 1 ? Txt("Ó", c, "Ò") : c;
        }
        return s;
    };
    QString pilrad;
    for (const QString& p : pilar) pilrad += Vänster(p, kW);
    const QString märke = L == u"f" ? QStringLiteral("f '") : Txt(L, "' ");
    // Vänster on an empty text yields only blanks, here just over 0.4 · 325 = 130 twips, as the
    // gap after the derivative's label.
    return Txt(kLinje, NyRad(), "#", Vänster(QStringLiteral("x"), 0.6 * kW), Talrad(x), "# ", NyRad(), "#", märke,
               Vänster(QString(), 0.4 * kW), Talrad(derivata), "# ", NyRad(), "#lut    ", pilrad, "# ", NyRad(), kLinje,
               NyRad());
}

}  // namespace zok::funktionerpolynom
