// The evaluator and text helpers of the negative-numbers tests.

#include "negativatal_fixtur.h"

#include <numeric>

namespace zok::test {
namespace {

// Evaluates arithmetic texts exactly, by recursive descent over fractions, and takes texts apart
// for the checks. Hela starts at the sums, which ask for products, which ask for factors, and a
// bracket leads back to a sum; this nesting gives the precedence. The methods share one reading
// position, and an empty optional from any level ends the whole evaluation. Results of the
// operators are reduced with a positive denominator.
Bråktal Förkorta(long long t, long long n) {
    if (n < 0) {
        t = -t;
        n = -n;
    }
    const long long g = std::gcd(t < 0 ? -t : t, n);
    return g > 1 ? Bråktal{t / g, n / g} : Bråktal{t, n};
}

class Tolk {
public:
    explicit Tolk(const QString& s) : m_s(s) {}

    // Trailing blanks are allowed, but other leftovers make the text invalid: "2 2" stops after
    // the first 2.
    std::optional<Bråktal> Hela() {
        auto v = Summa();
        Blanka();
        if (!v || m_i != m_s.size()) return std::nullopt;
        return v;
    }

private:
    // Held by reference, so the text must outlive the parser, as the parameter of Värdera does.
    const QString& m_s;
    qsizetype m_i = 0;

    void Blanka() {
        while (m_i < m_s.size() && m_s[m_i].isSpace()) ++m_i;
    }
    // Skips blanks even when c is not there, but moves past a character only on a match, so
    // callers can try one sign after another.
    bool Ta(QChar c) {
        Blanka();
        if (m_i < m_s.size() && m_s[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }

    // Works from left to right: 8 - 3 - 2 is 5 - 2 = 3.
    std::optional<Bråktal> Summa() {
        auto v = Produkt();
        while (v) {
            if (Ta(u'+')) {
                const auto w = Produkt();
                if (!w) return std::nullopt;
                v = Förkorta(v->t * w->n + w->t * v->n, v->n * w->n);
            } else if (Ta(u'-')) {
                const auto w = Produkt();
                if (!w) return std::nullopt;
                v = Förkorta(v->t * w->n - w->t * v->n, v->n * w->n);
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<Bråktal> Produkt() {
        auto v = Faktor();
        while (v) {
            if (Ta(u'·')) {
                const auto w = Faktor();
                if (!w) return std::nullopt;
                v = Förkorta(v->t * w->t, v->n * w->n);
            } else if (Ta(u'/')) {
                const auto w = Faktor();
                if (!w || w->t == 0) return std::nullopt;
                v = Förkorta(v->t * w->n, v->n * w->t);
            } else {
                break;
            }
        }
        return v;
    }

    // A sign applies to the next factor alone, so -3 - 7 is (-3) - 7 = -10.
    std::optional<Bråktal> Faktor() {
        if (Ta(u'-')) {
            auto v = Faktor();
            if (v) v->t = -v->t;
            return v;
        }
        if (Ta(u'+')) return Faktor();
        for (const auto& [öppna, stäng] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}}) {
            if (Ta(öppna)) {
                auto v = Summa();
                if (!v || !Ta(stäng)) return std::nullopt;
                return v;
            }
        }
        Blanka();
        const qsizetype start = m_i;
        while (m_i < m_s.size() && m_s[m_i].isDigit()) ++m_i;
        if (m_i == start) return std::nullopt;
        return Bråktal{m_s.mid(start, m_i - start).toLongLong(), 1};
    }
};

}  // namespace

std::optional<Bråktal> Värdera(const QString& text) { return Tolk(text).Hela(); }

// Other marks, such as ß and ÷, are kept.
QStringList Rader(const QString& text) {
    QString s = text;
    s.remove(QRegularExpression(QString::fromUtf8("[#ÓÒ]|´´")));
    return s.split(QLatin1Char('\n'));
}

bool ÄrRäkning(const QString& text) {
    static const QRegularExpression re(QString::fromUtf8("^[0-9 +\\-·/()\\[\\]]*[0-9][0-9 +\\-·/()\\[\\]]*$"));
    return re.match(text).hasMatch();
}

// Returns 0 after reporting a failure when the text has no number.
long long SistaTal(const QString& text) {
    static const QRegularExpression re(QStringLiteral("-?\\d+"));
    long long v = 0;
    auto it = re.globalMatch(text);
    bool funnet = false;
    while (it.hasNext()) {
        v = it.next().captured(0).toLongLong();
        funnet = true;
    }
    EXPECT_TRUE(funnet) << "inget tal i «" << text.toStdString() << "»";
    return v;
}

}  // namespace zok::test
