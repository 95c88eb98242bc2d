#include "uttryckslasare.h"

#include <cstdint>

namespace zok::test {

QString UtanMarkering(const QString& text) {
    QString s;
    for (const QChar c : text) {
        if (c == QChar(0xD3) || c == QChar(0xD2) || c == u'#' || c == QChar(0xB4)) continue;
        s += (c == u'\n') ? QChar(u' ') : c;
    }
    return s.trimmed();
}

namespace {

class Läsare {
public:
    Läsare(const QString& text, const Bokstavsvärden& v) : m_v(v) {
        for (const QChar c : UtanMarkering(text))
            if (c != u' ') m_s += c;
    }

    std::optional<Bråktal> Hela() {
        auto v = Summa();
        if (!v || m_i != m_s.size()) return std::nullopt;
        return v;
    }

private:
    QChar Nu() const { return m_i < m_s.size() ? m_s[m_i] : QChar(); }
    bool Ta(char16_t c) {
        if (Nu() != c) return false;
        ++m_i;
        return true;
    }
    bool BörjarFaktor() const {
        const QChar c = Nu();
        return c.isDigit() || (c >= u'a' && c <= u'z') || c == u'(' || c == QChar(0xDF);
    }

    std::optional<Bråktal> Summa() {
        std::optional<Bråktal> s = Bråktal{0, 1};
        bool först = true;
        for (;;) {
            bool minus = false;
            if (Ta(u'-')) minus = true;
            else if (!först && !Ta(u'+')) return s;
            först = false;
            auto t = Produkt();
            if (!t) return std::nullopt;
            s = *s + (minus ? -*t : *t);
        }
    }

    std::optional<Bråktal> Produkt() {
        auto p = Potens();
        if (!p) return std::nullopt;
        for (;;) {
            if (Ta(u'·')) {
                auto f = Potens();
                if (!f) return std::nullopt;
                p = *p * *f;
            } else if (BörjarFaktor()) {
                auto f = Potens();
                if (!f) return std::nullopt;
                p = *p * *f;
            } else {
                return p;
            }
        }
    }

    std::optional<Bråktal> Potens() {
        auto b = Faktor();
        if (!b) return std::nullopt;
        for (;;) {
            std::optional<Bråktal> e;
            if (Ta(u'^')) {
                e = Summa();
                if (!e || !Ta(u'»')) return std::nullopt;
            } else if (Ta(u'²')) {
                e = Bråktal{2, 1};
            } else if (Ta(u'³')) {
                e = Bråktal{3, 1};
            } else {
                return b;
            }
            if (e->n != 1 || e->t < 0 || e->t > 62) return std::nullopt;
            Bråktal p{1, 1};
            for (long long k = 0; k < e->t; ++k) p = p * *b;
            b = p;
        }
    }

    std::optional<Bråktal> Faktor() {
        const QChar c = Nu();
        if (c.isDigit()) {
            long long t = 0;
            while (Nu().isDigit()) t = t * 10 + Nu().digitValue(), ++m_i;
            return Bråktal{t, 1};
        }
        if (c >= u'a' && c <= u'z') {
            ++m_i;
            const auto it = m_v.find(c);
            if (it == m_v.end()) return std::nullopt;
            return Bråktal{it->second, 1};
        }
        if (Ta(u'(')) {
            auto v = Summa();
            if (!v || !Ta(u')')) return std::nullopt;
            return v;
        }
        if (Ta(QChar(0xDF).unicode())) {   // ß numerator ÷ denominator ¶
            auto t = Summa();
            if (!t || !Ta(u'÷')) return std::nullopt;
            auto n = Summa();
            if (!n || !Ta(u'¶') || n->t == 0) return std::nullopt;
            return *t / *n;
        }
        return std::nullopt;
    }

    const Bokstavsvärden& m_v;
    QString m_s;
    qsizetype m_i = 0;
};

}  // namespace

std::optional<Bråktal> VärderaUttryck(const QString& text, const Bokstavsvärden& värden) {
    return Läsare(text, värden).Hela();
}

}  // namespace zok::test
