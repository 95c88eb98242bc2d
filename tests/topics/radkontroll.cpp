// The worked-row check: each relation sign of a row splits it into pieces;
// the number right after the sign is c, and the longest arithmetic
// expression that ends at the sign is the left side, read by the exact
// expression reader of the algebra tests. Words, units and letters stop
// the left side, so "Arean blir 3 · 4 = 12 cm²" reads "3 · 4" and "12".

#include "radkontroll.h"

#include "algebrautanexponenter/algebra_fixtur.h"

#include "core/formelkod.h"

#include <QRegularExpression>

#include <optional>

namespace zok::test {

namespace {

__extension__ typedef __int128 Stort;

bool ÄrRelation(const QString& s, qsizetype i) {
    const QChar c = s[i];
    if (c == fk::UngefärLika || c == QChar(0x2248)) return true;
    if (c != u'=') return false;
    const QChar före = i > 0 ? s[i - 1] : QChar(), efter = i + 1 < s.size() ? s[i + 1] : QChar();
    return före != u'<' && före != u'>' && före != u'=' && före != u'!' && efter != u'=';
}

bool ÄrOperator(QChar c) {
    return c == u'+' || c == u'-' || c == u'·' || c == u'/' || c == u'*' || c == u'^' || c == u'(' ||
           c == fk::BråkStart || c == fk::BråkStreck || c == fk::IndexStart || c == fk::RotStart;
}

bool BörjarUttryck(const QString& s, qsizetype i) {
    const QChar c = s[i];
    if (c.isDigit() || c == u'(' || c == fk::BråkStart) return true;
    if (c == u'-' && i + 1 < s.size()) {
        const QChar n = s[i + 1];
        return n.isDigit() || n == u'(' || n == fk::BråkStart;
    }
    return false;
}

// A whole number written right before a fraction is a mixed number, as
// the page prints it: "1ß4÷10¶" is one and four tenths, read as
// "(1+ß4÷10¶)".
QString BlandadeTal(const QString& rad) {
    QString ut;
    for (qsizetype i = 0; i < rad.size();) {
        const bool börjar = rad[i].isDigit() && (i == 0 || !(rad[i - 1].isDigit() || rad[i - 1] == u',' ||
                                                             rad[i - 1].isLetter()));
        qsizetype j = i;
        while (börjar && j < rad.size() && rad[j].isDigit()) ++j;
        if (!börjar || j == rad.size() || rad[j] != fk::BråkStart) {
            ut += rad[i++];
            continue;
        }
        // the fraction's own end, past any fraction inside it
        qsizetype k = j, djup = 0;
        for (; k < rad.size(); ++k) {
            if (rad[k] == fk::BråkStart) ++djup;
            if (rad[k] == fk::BråkSlut && --djup == 0) break;
        }
        if (k == rad.size()) {
            ut += rad.mid(i);
            break;
        }
        ut += u'(' + rad.mid(i, j - i) + u'+' + rad.mid(j, k + 1 - j) + u')';
        i = k + 1;
    }
    return ut;
}

// The row as the checker reads it: bold and unit marks dropped, the big
// brackets as brackets, thin blanks as blanks, mixed numbers as sums, and
// the blanks that group thousands ("1 200 000") removed, so a grouped
// number is one number.
QString Förbered(QString rad) {
    rad.remove(fk::Enhet);
    rad.remove(fk::FetPå);
    rad.remove(fk::FetAv);
    rad.replace(fk::StorVänsterParentes, u'(');
    rad.replace(fk::StorHögerParentes, u')');
    rad.replace(fk::SmalBlank, u' ');
    static const QRegularExpression tusental(QStringLiteral("(?<![0-9,])([0-9]{1,3})((?: [0-9]{3})+)(?![0-9])"));
    rad = BlandadeTal(rad);
    QString ut;
    qsizetype från = 0;
    for (auto it = tusental.globalMatch(rad); it.hasNext();) {
        const auto m = it.next();
        ut += rad.mid(från, m.capturedStart() - från);
        ut += m.captured(0).remove(u' ');
        från = m.capturedEnd();
    }
    return ut + rad.mid(från);
}

// The plain number that starts at i (blanks skipped): its text, and whether
// a percent or per-mille sign follows it. Nothing when what follows makes
// it part of a larger expression ("12 · 3", "5x", "2²").
struct Högerled {
    QString text;
    int skala = 1;       // 100 after "%", 1000 after "‰"
    int tiopotens = 0;   // k of a number in powers-of-ten form "3,6·10^2»"
};
std::optional<Högerled> LäsHöger(const QString& s, qsizetype i) {
    while (i < s.size() && s[i] == u' ') ++i;
    const qsizetype b = i;
    if (i < s.size() && s[i] == u'-') ++i;
    const qsizetype siffror = i;
    while (i < s.size() && s[i].isDigit()) ++i;
    if (i == siffror) return std::nullopt;
    if (i + 1 < s.size() && s[i] == u',' && s[i + 1].isDigit()) {
        ++i;
        while (i < s.size() && s[i].isDigit()) ++i;
    }
    Högerled h{s.mid(b, i - b)};
    static const QRegularExpression tiopotens(QStringLiteral("^ ?· ?10\\^(-?[0-9]{1,2})»"));
    if (const auto m = tiopotens.match(QStringView(s).mid(i)); m.hasMatch()) {
        h.tiopotens = m.captured(1).toInt();
        i += m.capturedLength(0);
    }
    if (i == s.size()) return h;
    const QChar direkt = s[i];
    if (direkt == u'.' && i + 1 < s.size() && s[i + 1].isDigit()) return std::nullopt;
    if (direkt.isLetter() || direkt == u'²' || direkt == u'³' || direkt == fk::ExpSlut || direkt == fk::BråkStreck ||
        direkt == fk::BråkSlut || direkt == fk::IndexSlut || direkt == u'(' || (direkt != u' ' && ÄrOperator(direkt)))
        return std::nullopt;
    qsizetype j = i;
    while (j < s.size() && s[j] == u' ') ++j;
    if (j == s.size()) return h;
    const QChar nästa = s[j];
    if (nästa == u'%') h.skala = 100;
    else if (nästa == fk::Promille) h.skala = 1000;
    else if (nästa.isDigit() || (nästa != u'(' && ÄrOperator(nästa)) || nästa == u'²' || nästa == u'³')
        return std::nullopt;
    return h;
}

bool HarRäknesätt(const QString& u) {
    for (qsizetype i = 0; i < u.size(); ++i) {
        const QChar c = u[i];
        if (c == u'+' || c == u'·' || c == u'/' || c == fk::BråkStart || c == u'^' || c == u'²' || c == u'³') return true;
        if (c == u'-' && i > 0) return true;
    }
    return false;
}

// The longest readable expression that ends the piece: from the piece's
// start, or from a blank or an opening bracket that follows a word (never
// from inside a computation: "2 · 3" does not yield "3"). Two numbers side
// by side ("5 3 · 4") are never one product. A plain number is a left side
// only in a chain ("= 13,2 Ã 13") or before "Ã" as the whole piece or after
// a label ("Svar: 94 Ã 90"), never after words ("25 % av 80 = 20").
struct Vänsterled {
    QString text;
    Bråktal värde;
};
std::optional<Vänsterled> LäsVänster(const QString& bit, bool iKedja, bool ungefär) {
    static const QRegularExpression sidoVidSida(QStringLiteral("[0-9,] +[0-9]"));
    for (qsizetype i = 0; i < bit.size(); ++i) {
        if (bit[i] == u' ' || !BörjarUttryck(bit, i)) continue;
        bool helaBiten = true, efterEtikett = false;
        for (qsizetype k = 0; k < i; ++k) helaBiten = helaBiten && bit[k] == u' ';
        if (!helaBiten) {
            const QChar före = bit[i - 1];
            if (före == u'(') {
                // an opening bracket the expression does not close
            } else if (före != u' ') {
                continue;
            } else {
                qsizetype k = i - 1;
                while (k >= 0 && bit[k] == u' ') --k;
                if (k >= 0 && (bit[k].isDigit() || ÄrOperator(bit[k]) || bit[k] == u'=')) continue;
                efterEtikett = k >= 0 && bit[k] == u':';
            }
        }
        const QString u = bit.mid(i).trimmed();
        if (sidoVidSida.match(u).hasMatch()) continue;
        if (!(HarRäknesätt(u) || (iKedja && helaBiten) || (ungefär && (helaBiten || efterEtikett)))) continue;
        if (const auto v = Värde(u)) return Vänsterled{u, *v};
    }
    return std::nullopt;
}

Stort Tiopotens(int n) {
    Stort p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// t / n rounded half away from zero to a whole number.
Stort Runda(Stort t, Stort n) {
    if (n < 0) t = -t, n = -n;
    const bool negativ = t < 0;
    const Stort a = negativ ? -t : t;
    const Stort q = (2 * a + n) / (2 * n);
    return negativ ? -q : q;
}

// What a relation "v ≈ c" or "v = c" says of c, read exactly.
enum class Utfall { Stämmer, Fel, Oläst };

// "=": v · faktor / 10^tiopotens is exactly c. "≈": v · faktor / 10^tiopotens,
// rounded half away from zero at c's last shown digit, is c; a whole number
// with trailing zeros may be rounded at any of them (1200 for 1 234 or 1 200).
// Oläst when c has more digits than exact arithmetic here reaches.
Utfall GerTalet(Bråktal v, const QString& c, bool ungefär, int faktor = 1, int tiopotens = 0) {
    const bool negativ = c.startsWith(u'-');
    const QString siffror = negativ ? c.mid(1) : c;
    const qsizetype komma = siffror.indexOf(u',');
    const int decimaler = komma < 0 ? 0 : static_cast<int>(siffror.size() - komma - 1);
    if (decimaler > 12 || siffror.size() > 24) return Utfall::Oläst;
    Stort m = 0;
    for (QChar ch : siffror)
        if (ch.isDigit()) m = 10 * m + ch.digitValue();
    if (negativ) m = -m;
    int nollor = 0;
    if (ungefär && decimaler == 0 && m != 0)
        for (Stort x = m; x % 10 == 0; x /= 10) ++nollor;
    if (!ungefär) {
        // v · faktor · 10^(decimaler - tiopotens) == m, cross-multiplied
        const int e = decimaler - tiopotens;
        if (e > 15 || e < -15) return Utfall::Oläst;
        // Both sides stay below 10^38 or the sign is not read.
        Stort vänster = 0, höger = 0;
        if (__builtin_mul_overflow(Stort(v.t) * faktor, Tiopotens(e >= 0 ? e : 0), &vänster) ||
            __builtin_mul_overflow(m, Stort(v.n), &höger) ||
            __builtin_mul_overflow(höger, Tiopotens(e >= 0 ? 0 : -e), &höger))
            return Utfall::Oläst;
        return vänster == höger ? Utfall::Stämmer : Utfall::Fel;
    }
    const int lägsta = decimaler > 0 ? decimaler : -nollor;
    for (int plats = decimaler; plats >= lägsta; --plats) {
        // v · faktor / 10^tiopotens · 10^plats rounded against m · 10^(plats - decimaler)
        const int e = plats - tiopotens;
        if (e > 15 || e < -15) return Utfall::Oläst;
        const Stort t = Stort(v.t) * faktor;
        const Stort r = e >= 0 ? Runda(t * Tiopotens(e), v.n) : Runda(t, Stort(v.n) * Tiopotens(-e));
        const Stort väntat = plats == decimaler ? m : m / Tiopotens(decimaler - plats);
        if (r == väntat) return Utfall::Stämmer;
    }
    return Utfall::Fel;
}

QString Decimaltext(Bråktal v) {
    const bool negativ = (v.t < 0) != (v.n < 0);
    Stort t = v.t < 0 ? -Stort(v.t) : Stort(v.t), n = v.n < 0 ? -Stort(v.n) : Stort(v.n);
    const Stort r = Runda(t * Tiopotens(8), n);
    QString s = QString::number(static_cast<long long>(r / Tiopotens(8)));
    QString dec = QString::number(static_cast<long long>(r % Tiopotens(8))).rightJustified(8, u'0');
    while (dec.endsWith(u'0')) dec.chop(1);
    if (!dec.isEmpty()) s += QStringLiteral(",") + dec;
    return negativ && r != 0 ? QStringLiteral("-") + s : s;
}

// What became of one relation sign of a row: checked and right, checked
// and wrong (text: what the row says and what it should), or not evaluated
// (text: why).
struct Relation {
    Utfall utfall;
    std::string text;
};

// The relations of one prepared row, one per sign; råRad names the row in a
// fault.
std::vector<Relation> GranskaFörberedd(const QString& rad, const QString& råRad) {
    std::vector<Relation> ut;
    std::vector<qsizetype> tecken;
    for (qsizetype i = 0; i < rad.size(); ++i)
        if (ÄrRelation(rad, i)) tecken.push_back(i);
    const auto Oläst = [&](const char* varför) { ut.push_back({Utfall::Oläst, varför}); };
    for (std::size_t k = 0; k < tecken.size(); ++k) {
        const qsizetype vid = tecken[k];
        const qsizetype start = k == 0 ? 0 : tecken[k - 1] + 1;
        const bool ungefär = rad[vid] != u'=';
        const auto höger = LäsHöger(rad, vid + 1);
        if (!höger) {
            // "a = b" with b a computation too: exactly equal.
            if (ungefär) {
                Oläst("efter ≈ står inget tal");
                continue;
            }
            const qsizetype slut = k + 1 < tecken.size() ? tecken[k + 1] : rad.size();
            const QString b = rad.mid(vid + 1, slut - vid - 1).trimmed();
            static const QRegularExpression sidoVidSida(QStringLiteral("[0-9,] +[0-9]"));
            if (b.isEmpty() || !BörjarUttryck(b, 0) || !HarRäknesätt(b) || sidoVidSida.match(b).hasMatch()) {
                Oläst("högerledet är varken ett tal eller en uträkning");
                continue;
            }
            const auto vb = Värde(b);
            if (!vb) {
                Oläst("högerledets uträkning kan inte läsas");
                continue;
            }
            const auto vänster = LäsVänster(rad.mid(start, vid - start), k > 0, false);
            if (!vänster) {
                Oläst("vänsterledet är ingen uträkning");
                continue;
            }
            if (vänster->värde == *vb)
                ut.push_back({Utfall::Stämmer, {}});
            else
                ut.push_back({Utfall::Fel, "«" + råRad.trimmed().toStdString() + "»: " + vänster->text.toStdString() +
                                               " = " + Decimaltext(vänster->värde).toStdString() + ", inte " +
                                               b.toStdString() + " = " + Decimaltext(*vb).toStdString()});
            continue;
        }
        const auto vänster = LäsVänster(rad.mid(start, vid - start), k > 0, ungefär);
        if (!vänster) {
            Oläst("vänsterledet är ingen uträkning");
            continue;
        }
        const Bråktal v = vänster->värde;
        Utfall u = GerTalet(v, höger->text, ungefär, 1, höger->tiopotens);
        // "0,25 = 25 %" and "25 / 100 · 100 = 25 %" both give 25 %.
        if (u != Utfall::Stämmer && höger->skala > 1) {
            const Utfall medSkala = GerTalet(v, höger->text, ungefär, höger->skala);
            if (medSkala != Utfall::Oläst || u == Utfall::Oläst) u = medSkala;
        }
        if (u == Utfall::Oläst) {
            Oläst("talet har fler siffror än den exakta räkningen når");
            continue;
        }
        if (u == Utfall::Stämmer)
            ut.push_back({Utfall::Stämmer, {}});
        else
            ut.push_back({Utfall::Fel, "«" + råRad.trimmed().toStdString() + "»: " + vänster->text.toStdString() +
                                           " = " + Decimaltext(v).toStdString() + ", inte " +
                                           höger->text.toStdString() +
                                           (höger->tiopotens ? "·10^" + std::to_string(höger->tiopotens)
                                                             : std::string())});
    }
    return ut;
}

void Räkna(const std::vector<Relation>& relationer, Radgranskning& resultat) {
    for (const Relation& r : relationer) {
        if (r.utfall == Utfall::Oläst) {
            ++resultat.olästa[r.text];
            continue;
        }
        ++resultat.lästa;
        if (r.utfall == Utfall::Fel) resultat.fel.push_back(r.text);
    }
}

}  // namespace

void GranskaRader(const QString& text, Radgranskning& resultat) {
    // A computation carried on over rows that begin with the same left side
    // ("f(3) = 2·3 + 6", then "f(3) = 6 + 6", then "f(3) = 12") is read as
    // one chain: the last piece of the row before, then this row from its
    // first sign on.
    QString förraLedet, förraSlutet, förraRaden;
    const auto Ledet = [](QString vl) {
        vl = vl.trimmed();
        if (vl.startsWith(QStringLiteral("Svar:"))) vl = vl.mid(5).trimmed();
        return vl;
    };
    for (const QString& råRad : text.split(fk::Radbrytning)) {
        const QString rad = Förbered(råRad);
        std::vector<Relation> relationer = GranskaFörberedd(rad, råRad);
        qsizetype första = -1, sista = -1;
        for (qsizetype i = 0; i < rad.size(); ++i)
            if (ÄrRelation(rad, i)) {
                if (första < 0) första = i;
                sista = i;
            }
        if (första < 0) {
            förraLedet.clear();
            continue;
        }
        const QString ledet = Ledet(rad.left(första));
        if (!ledet.isEmpty() && ledet == förraLedet && !Värde(ledet) && !förraSlutet.isEmpty()) {
            // The chained row holds the same signs (the end of the row before
            // has none); a sign the chain reads replaces its reading alone.
            const std::vector<Relation> kedjad = GranskaFörberedd(
                förraSlutet + u' ' + rad.mid(första), förraRaden.trimmed() + " ⏎ " + råRad.trimmed());
            for (std::size_t k = 0; k < kedjad.size() && k < relationer.size(); ++k)
                if (kedjad[k].utfall != Utfall::Oläst) relationer[k] = kedjad[k];
        }
        Räkna(relationer, resultat);
        förraLedet = ledet;
        förraSlutet = rad.mid(sista + 1).trimmed();
        förraRaden = råRad;
    }
}

}  // namespace zok::test
