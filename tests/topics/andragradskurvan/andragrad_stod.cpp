/*
 * Turns printed rows and equations back into numbers so that tests can recompute them. A small
 * recursive-descent reader evaluates sums of products of numbers and brackets, keeping its
 * position and an error flag in one object; Värdera accepts the result when the flag is clear and
 * the whole row has been consumed. Right sides are instead split into signed terms, whose
 * coefficients are added up by power of x.
 */
#include "andragrad_stod.h"

#include <QRegularExpression>

namespace zok::test::andragrad {

double Tal(const QString& s) { return QString(s).trimmed().replace(u',', u'.').toDouble(); }

namespace {

struct Läsare {
    QString t;
    int i = 0;
    bool fel = false;

    void Blanka() {
        while (i < t.size() && t[i] == u' ') ++i;
    }
    double Faktor() {
        Blanka();
        if (i < t.size() && t[i] == u'(') {
            ++i;
            const double v = Summa();
            Blanka();
            if (i < t.size() && t[i] == u')') ++i;
            else fel = true;
            return v;
        }
        int j = i;
        if (j < t.size() && t[j] == u'-') ++j;
        while (j < t.size() && (t[j].isDigit() || t[j] == u',')) ++j;
        bool ok = false;
        const double v = Tal(t.mid(i, j - i));
        // A number must end in a digit, so "x" or a lone "-" sets the error flag. The loops above
        // go on only after an operator, so parsing still ends.
        ok = j > i && t[j - 1].isDigit();
        if (!ok) fel = true;
        i = j;
        return v;
    }
    double Produkt() {
        double v = Faktor();
        for (;;) {
            Blanka();
            if (i < t.size() && t[i] == u'·') {
                ++i;
                v *= Faktor();
            } else return v;
        }
    }
    double Summa() {
        double v = Produkt();
        for (;;) {
            Blanka();
            if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
                const bool minus = t[i] == u'-';
                ++i;
                const double w = Produkt();
                v = minus ? v - w : v + w;
            } else return v;
        }
    }
};

}  // namespace

std::optional<double> Värdera(const QString& rad) {
    Läsare l{rad.trimmed()};
    const double v = l.Summa();
    // An unread tail rejects the row too: "2x" reads 2 and stops at the x.
    if (l.fel || l.i != l.t.size()) return std::nullopt;
    return v;
}

std::optional<Abc> Koefficienter(const QString& högerled) {
    QString t = högerled.trimmed();
    // The first term gets a spaced sign like the rest, so "-x² + 4" splits into "- x²" and "+ 4".
    if (t.startsWith(u'-')) t = QStringLiteral("- ") + t.mid(1);
    else t = QStringLiteral("+ ") + t;
    static const QRegularExpression term(QStringLiteral("^([+-]) (\\d+(?:,\\d+)?)?(x²|x)?$"));
    Abc k;
    const QStringList delar = t.split(QRegularExpression(QStringLiteral(" (?=[+-] )")));
    for (const QString& d : delar) {
        const auto m = term.match(d.trimmed());
        if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
        double v = m.captured(2).isEmpty() ? 1 : Tal(m.captured(2));
        if (m.captured(1) == u"-") v = -v;
        if (m.captured(3) == u"x²") k.a += v;
        else if (m.captured(3) == u"x") k.b += v;
        else k.c += v;
    }
    return k;
}

std::optional<Abc> FrågansParabel(const QString& fråga) {
    static const QRegularExpression ekv(QStringLiteral("y = ([^#]*?) ?(?:#| \n)"));
    const auto m = ekv.match(fråga);
    if (!m.hasMatch()) return std::nullopt;
    return Koefficienter(m.captured(1));
}

}  // namespace zok::test::andragrad
