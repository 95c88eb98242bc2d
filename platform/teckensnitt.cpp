#include "platform/teckensnitt.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <cmath>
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
    const QString n = Nyckel(typsnitt);
    if (n == QLatin1String("symbol")) return Teckenkodning::Symbol;
    if (n == QLatin1String("wingdings")) return Teckenkodning::Wingdings;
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

Typsnittsmått MätText(const QString& typsnitt, double punkter, bool fet, const QString& text) {
    // Metrics objects per font, kept for the thread's lifetime: the
    // typesetter measures the same few fonts and characters many thousand
    // times, so the widths of short texts are kept too, and the fonts used
    // last are found without building a key.
    struct Post {
        QFontMetricsF mått;
        double uppstapel, nedstapel;
        QHash<QString, double> bredder;
    };
    struct Senast {
        QString typsnitt;
        double punkter;
        bool fet;
        std::shared_ptr<Post> post;
    };
    thread_local QHash<QString, std::shared_ptr<Post>> cache;
    thread_local std::vector<Senast> senast;
    Post* p = nullptr;
    for (std::size_t k = 0; k < senast.size(); ++k) {
        const Senast& s = senast[k];
        if (s.punkter == punkter && s.fet == fet && s.typsnitt == typsnitt) {
            p = s.post.get();
            if (k > 0) std::swap(senast[k], senast[k - 1]);
            break;
        }
    }
    if (!p) {
        const QString nyckel = Nyckel(typsnitt) + QLatin1Char('|') + QString::number(punkter, 'g', 17) +
                               (fet ? QStringLiteral("|b") : QStringLiteral("|n"));
        std::shared_ptr<Post>& post = cache[nyckel];
        if (!post) {
            QFontMetricsF m(SkapaTypsnitt(typsnitt, punkter, fet), &Referens());
            double uppstapel = m.ascent(), nedstapel = m.descent();
            if (KodningFörTypsnitt(typsnitt) == Teckenkodning::Symbol) {
                // Text in "Symbol" stands in its cell as in the Symbol font,
                // whose ascent is larger than DejaVu Sans's: the typesetter
                // raises its signs by a tenth of that cell to bring them
                // onto the line of the text around them.
                const double em = punkter * 20.0;
                uppstapel = kSymbolUppstapel * em;
                nedstapel = kSymbolNedstapel * em;
            }
            post = std::make_shared<Post>(Post{m, uppstapel, nedstapel, {}});
        }
        p = post.get();
        if (senast.size() >= 16) senast.pop_back();
        senast.push_back({typsnitt, punkter, fet, post});
    }
    // Longer texts seldom come again: they are measured each time.
    if (text.size() > 8)
        return {p->mått.horizontalAdvance(TeckenFörTypsnitt(typsnitt, text)), p->uppstapel, p->nedstapel};
    auto it = p->bredder.constFind(text);
    if (it == p->bredder.constEnd()) {
        if (p->bredder.size() > 4096) p->bredder.clear();
        it = p->bredder.insert(text, p->mått.horizontalAdvance(TeckenFörTypsnitt(typsnitt, text)));
    }
    return {*it, p->uppstapel, p->nedstapel};
}

}  // namespace zok
