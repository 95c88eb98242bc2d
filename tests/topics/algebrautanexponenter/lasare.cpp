// The expression reader of the topic 1 tests: a small recursive descent
// over the characters of an expression, exact in fractions.

#include "algebra_fixtur.h"

#include <set>

namespace zok::test {

namespace {

class Läsare {
public:
    Läsare(const QString& text, const Bokstavsvärden& värden) : m_s(UtanMärken(text)), m_v(värden) {}

    std::optional<Bråktal> Läs() {
        auto v = Summa();
        Hoppa();
        if (!v || m_i != m_s.size()) return std::nullopt;
        return v;
    }

private:
    void Hoppa() {
        while (m_i < m_s.size() && m_s[m_i] == u' ') ++m_i;
    }
    QChar Nästa() {
        Hoppa();
        return m_i < m_s.size() ? m_s[m_i] : QChar();
    }
    static bool BörjarFaktor(QChar c) {
        return c.isDigit() || (c >= u'a' && c <= u'z') || c == u'ß' || c == u'(';
    }

    // [+|-] term {(+|-) term}
    std::optional<Bråktal> Summa() {
        bool minus = false;
        if (Nästa() == u'-' || Nästa() == u'+') minus = m_s[m_i++] == u'-';
        auto v = Produkt();
        if (!v) return v;
        Bråktal s = minus ? -*v : *v;
        while (Nästa() == u'+' || Nästa() == u'-') {
            const bool m = m_s[m_i++] == u'-';
            auto t = Produkt();
            if (!t) return t;
            s = s + (m ? -*t : *t);
        }
        return s;
    }

    // faktor {(· | / | nothing) faktor}
    std::optional<Bråktal> Produkt() {
        auto v = Potens();
        if (!v) return v;
        Bråktal p = *v;
        for (;;) {
            const QChar c = Nästa();
            bool dela = false;
            if (c == u'·' || c == u'/') {
                dela = c == u'/';
                ++m_i;
            } else if (!BörjarFaktor(c)) {
                break;
            }
            auto f = Potens();
            if (!f) return f;
            if (dela) {
                if (f->t == 0) return std::nullopt;
                p = p / *f;
            } else {
                p = p * *f;
            }
        }
        return p;
    }

    // faktor [^ whole number » | ² | ³]
    std::optional<Bråktal> Potens() {
        auto v = Faktor();
        if (v && (Nästa() == u'²' || Nästa() == u'³')) {
            const bool kub = m_s[m_i++] == u'³';
            return kub ? *v * *v * *v : *v * *v;
        }
        if (!v || Nästa() != u'^') return v;
        ++m_i;
        qsizetype b = m_i;
        while (m_i < m_s.size() && m_s[m_i].isDigit()) ++m_i;
        if (b == m_i || m_i >= m_s.size() || m_s[m_i] != u'»') return std::nullopt;
        const int e = m_s.mid(b, m_i - b).toInt();
        ++m_i;
        Bråktal p{1, 1};
        for (int k = 0; k < e; ++k) p = p * *v;
        return p;
    }

    std::optional<Bråktal> Faktor() {
        const QChar c = Nästa();
        if (c.isDigit()) {
            const qsizetype b = m_i;
            while (m_i < m_s.size() && m_s[m_i].isDigit()) ++m_i;
            if (m_i + 1 < m_s.size() && m_s[m_i] == u',' && m_s[m_i + 1].isDigit()) {
                ++m_i;
                while (m_i < m_s.size() && m_s[m_i].isDigit()) ++m_i;
            }
            return LäsDecimalBråk(m_s.mid(b, m_i - b));
        }
        if (c >= u'a' && c <= u'z') {
            ++m_i;
            const auto it = m_v.find(c);
            if (it == m_v.end()) return std::nullopt;
            return it->second;
        }
        if (c == u'ß' || c == u'(') {
            ++m_i;
            auto t = Summa();
            if (!t || Nästa() != (c == u'ß' ? u'÷' : u')')) return std::nullopt;
            ++m_i;
            if (c == u'(') return t;
            auto n = Summa();
            if (!n || Nästa() != u'¶' || n->t == 0) return std::nullopt;
            ++m_i;
            return *t / *n;
        }
        return std::nullopt;
    }

    QString m_s;
    const Bokstavsvärden& m_v;
    qsizetype m_i = 0;
};

}  // namespace

QString UtanMärken(QString text) {
    text.remove(QChar(u'#'));
    text.remove(QChar(u'Ó'));
    text.remove(QChar(u'Ò'));
    return text;
}

std::optional<Bråktal> Värde(const QString& uttryck, const Bokstavsvärden& värden) {
    return Läsare(uttryck, värden).Läs();
}

QString Bokstäver(const QString& uttryck) {
    std::set<QChar> b;
    for (const QChar c : uttryck)
        if (c >= u'a' && c <= u'z') b.insert(c);
    QString s;
    for (const QChar c : b) s += c;
    return s;
}

::testing::AssertionResult JämförUttryck(const QString& a, const QString& b, std::mt19937& slump, bool lika) {
    const QString bokstäver = Bokstäver(a + b);
    std::uniform_int_distribution<int> täljare(-12, 11), nämnare(1, 7);
    for (int gång = 0; gång < 4; ++gång) {
        Bokstavsvärden v;
        for (const QChar c : bokstäver) {
            int t = täljare(slump);
            if (t >= 0) ++t;   // never 0
            v[c] = Förkorta({t, nämnare(slump)});
        }
        const auto va = Värde(a, v), vb = Värde(b, v);
        if (!va) return ::testing::AssertionFailure() << "oläsligt: «" << a.toStdString() << "»";
        if (!vb) return ::testing::AssertionFailure() << "oläsligt: «" << b.toStdString() << "»";
        if ((*va == *vb) != lika)
            return ::testing::AssertionFailure()
                   << "«" << a.toStdString() << "» = " << *va << " och «" << b.toStdString() << "» = " << *vb
                   << (lika ? " skiljer sig" : " är lika");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zok::test
