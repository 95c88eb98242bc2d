#include "platform/teckensnitt.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace zok {

namespace {

constexpr double kTwipsPerTum = 1440.0;
constexpr double kMeterPerTum = 0.0254;
// The Symbol font's ascent and descent in ems.
constexpr double kSymbolUppstapel = 1.005;
constexpr double kSymbolNedstapel = 0.219;

QString Nyckel(const QString& typsnitt) { return typsnitt.trimmed().toCaseFolded(); }

// A 1x1 image at 1440 dpi: fonts measured against it come out in twips.
const QImage& Referens() {
    thread_local const QImage bild = [] {
        QImage b(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int punkterPerMeter = static_cast<int>(std::lround(kTwipsPerTum / kMeterPerTum));
        b.setDotsPerMeterX(punkterPerMeter);
        b.setDotsPerMeterY(punkterPerMeter);
        return b;
    }();
    return bild;
}

}  // namespace

QString FamiljFörTypsnitt(const QString& typsnitt) {
    static const QHash<QString, QString> kErsättning = {
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("comic sans ms"), QStringLiteral("Comic Neue")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("symbol"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("wingdings"), QStringLiteral("DejaVu Sans")},
    };
    return kErsättning.value(Nyckel(typsnitt), QStringLiteral("Liberation Serif"));
}

Teckenkodning KodningFörTypsnitt(const QString& typsnitt) {
    // Asked for every text drawn: compared in place, without a folded copy.
    const QStringView n = QStringView(typsnitt).trimmed();
    if (n.compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0) return Teckenkodning::Symbol;
    if (n.compare(QLatin1String("wingdings"), Qt::CaseInsensitive) == 0) return Teckenkodning::Wingdings;
    return Teckenkodning::Vanlig;
}

QFont SkapaTypsnitt(const QString& namn, double punkter, bool fet) {
    QFont f(FamiljFörTypsnitt(namn));
    f.setPointSizeF(punkter);
    f.setBold(fet);
    f.setItalic(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning and ligatures a text is exactly as wide as its
    // characters one by one, as the typesetter measures words (and it is
    // drawn without the shaping step).
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return f;
}

namespace {

// Characters whose width inside a text is their width alone: no control or
// format character, no combining mark, no surrogate half and no script that
// is shaped. Kerning and shaping are off (SkapaTypsnitt), so the width of a
// text of such characters is the sum of the characters' advances; each is
// a whole number of 64ths of a twip, so the sum is exact and the same as
// measuring the whole text.
bool Fristående(char16_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD) return false;
    if (c >= 0x0300 && c < 0x0370) return false;
    if (c >= 0x0590 && c < 0x1E00) return false;
    if ((c >= 0x200B && c < 0x2010) || (c >= 0x2028 && c < 0x2030) || (c >= 0x2060 && c < 0x2070)) return false;
    if (c >= 0x2E80) return false;
    return true;
}

constexpr char16_t kTabelltecken = 0x2E80;

// One font in one size and weight: its metrics against the reference and
// the advances of its characters, each measured once.
struct Typsnittspost {
    QFontMetricsF mått;
    double punkter;
    bool fet;
    double uppstapel, nedstapel;
    bool vanlig;   // an ordinary font: texts are drawn as they are
    std::vector<double> bredder = std::vector<double>(kTabelltecken, -1.0);

    // The advance of a character (as drawn) standing on its own: in Symbol
    // and Wingdings the room of the Liberation font that draws it.
    double Teckenbredd(QChar q) {
        double& b = bredder[q.unicode()];
        if (b < 0) {
            const QString& egen = vanlig ? QString() : LiberationTypsnitt(q);
            b = egen.isEmpty() ? mått.horizontalAdvance(QString(q)) : MätText(egen, punkter, fet, QString(q)).bredd;
        }
        return b;
    }

    // Fills bredd with the advance of each character; false (and bredd
    // incomplete) when one is not a character of its own.
    bool Bredder(const QString& tecken, std::vector<double>& bredd) {
        bredd.clear();
        bredd.reserve(static_cast<std::size_t>(tecken.size()));
        for (const QChar q : tecken) {
            if (!Fristående(q.unicode())) return false;
            bredd.push_back(Teckenbredd(q));
        }
        return true;
    }

    double Bredd(const QString& tecken) {
        double summa = 0;
        for (const QChar q : tecken) {
            if (!Fristående(q.unicode())) return mått.horizontalAdvance(tecken);
            summa += Teckenbredd(q);
        }
        return summa;
    }
};

Typsnittspost& Post(const QString& typsnitt, double punkter, bool fet) {
    // Kept for the thread's lifetime: the typesetter measures the same few
    // fonts many thousand times, and the fonts used last are found without
    // building a key.
    struct Senast {
        QString typsnitt;
        double punkter;
        bool fet;
        Typsnittspost* post;
    };
    thread_local QHash<QString, std::shared_ptr<Typsnittspost>> cache;
    thread_local std::vector<Senast> senast;
    for (std::size_t k = 0; k < senast.size(); ++k) {
        const Senast& s = senast[k];
        if (s.punkter == punkter && s.fet == fet && s.typsnitt == typsnitt) {
            Typsnittspost* p = s.post;
            if (k > 0) std::swap(senast[k], senast[k - 1]);
            return *p;
        }
    }
    const QString nyckel = Nyckel(typsnitt) + QLatin1Char('|') + QString::number(punkter, 'g', 17) +
                           (fet ? QStringLiteral("|b") : QStringLiteral("|n"));
    std::shared_ptr<Typsnittspost>& post = cache[nyckel];
    if (!post) {
        QFontMetricsF m(SkapaTypsnitt(typsnitt, punkter, fet), &Referens());
        double uppstapel = m.ascent(), nedstapel = m.descent();
        if (KodningFörTypsnitt(typsnitt) == Teckenkodning::Symbol) {
            // Text in "Symbol" stands in its cell as in the Symbol font,
            // whose ascent is larger than DejaVu Sans's: the typesetter
            // raises its signs by a tenth of that cell to bring them onto
            // the line of the text around them.
            const double em = punkter * 20.0;
            uppstapel = kSymbolUppstapel * em;
            nedstapel = kSymbolNedstapel * em;
        }
        post = std::make_shared<Typsnittspost>(
            Typsnittspost{m, punkter, fet, uppstapel, nedstapel, KodningFörTypsnitt(typsnitt) == Teckenkodning::Vanlig});
    }
    if (senast.size() >= 16) senast.pop_back();
    senast.push_back({typsnitt, punkter, fet, post.get()});
    return *post;
}

}  // namespace

const QString& LiberationTypsnitt(QChar tecken) {
    static const QString kSerif = QStringLiteral("Times New Roman"), kSans = QStringLiteral("Arial"), kIngen;
    thread_local QHash<char16_t, int> känd;   // 1 Serif, 2 Sans, 0 neither
    auto it = känd.constFind(tecken.unicode());
    if (it == känd.constEnd()) {
        int val = 0;
        // The integral signs keep DejaVu Sans's wider shape, which the
        // limits beside them are placed for.
        const bool integral = tecken.unicode() >= 0x222B && tecken.unicode() <= 0x2233;
        if (!tecken.isSurrogate() && !integral) {
            for (int k : {1, 2}) {
                const QRawFont rå = QRawFont::fromFont(SkapaTypsnitt(k == 1 ? kSerif : kSans, 12, false));
                if (rå.isValid() && rå.familyName().startsWith(QLatin1String("Liberation")) &&
                    rå.supportsCharacter(tecken)) {
                    val = k;
                    break;
                }
            }
        }
        it = känd.insert(tecken.unicode(), val);
    }
    return *it == 1 ? kSerif : *it == 2 ? kSans : kIngen;
}

Typsnittsmått MätText(const QString& typsnitt, double punkter, bool fet, const QString& text) {
    Typsnittspost& p = Post(typsnitt, punkter, fet);
    double bredd = 0;
    if (!text.isEmpty()) bredd = p.Bredd(p.vanlig ? text : TeckenFörTypsnitt(typsnitt, text));
    return {bredd, p.uppstapel, p.nedstapel};
}

std::vector<double> Teckenbredder(const QString& typsnitt, double punkter, bool fet, const QString& text) {
    Typsnittspost& p = Post(typsnitt, punkter, fet);
    std::vector<double> bredd;
    if (!p.Bredder(p.vanlig ? text : TeckenFörTypsnitt(typsnitt, text), bredd)) bredd.clear();
    return bredd;
}

namespace {

// The top of a character's outline in ems above the baseline, from the
// family drawn for the font (an outline taken at a large pixel size, where
// the reading is exact); NaN for a character without ink.
double ToppIEm(const QString& typsnitt, bool fet, QChar c) {
    constexpr double kEm = 2048;
    thread_local QHash<QString, double> känd;
    const QString nyckel = Nyckel(typsnitt) + QLatin1Char(fet ? '1' : '0') + c;
    auto it = känd.constFind(nyckel);
    if (it != känd.constEnd()) return *it;
    QFont f = SkapaTypsnitt(typsnitt, 12, fet);
    f.setPixelSize(static_cast<int>(kEm));
    QPainterPath form;
    form.addText(0, 0, f, QString(c));
    const double topp =
        form.isEmpty() ? std::numeric_limits<double>::quiet_NaN() : -form.boundingRect().top() / kEm;
    return *känd.insert(nyckel, topp);
}

}  // namespace

double Bläcktopp(const QString& typsnitt, double punkter, bool fet, const QString& text) {
    Typsnittspost& p = Post(typsnitt, punkter, fet);
    const QString tryckt = p.vanlig ? text : TeckenFörTypsnitt(typsnitt, text);
    double högst = -p.nedstapel;   // in twips above the baseline
    bool bläck = false;
    for (const QChar c : tryckt) {
        if (c.isSpace()) continue;
        const QString& egen = p.vanlig ? QString() : LiberationTypsnitt(c);
        const double topp = ToppIEm(egen.isEmpty() ? typsnitt : egen, fet, c) * punkter * 20.0;
        if (std::isnan(topp)) continue;
        högst = bläck ? std::max(högst, topp) : topp;
        bläck = true;
    }
    return p.uppstapel - högst;
}

}  // namespace zok
