#include "platform/teckensnitt.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <cmath>
#include <memory>

namespace zok {

namespace {

constexpr double kTwipsPerTum = 1440.0;
constexpr double kMeterPerTum = 0.0254;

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
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

Typsnittsmått MätText(const QString& typsnitt, double punkter, bool fet, const QString& text) {
    // Metrics objects per font, kept for the thread's lifetime: the
    // typesetter measures the same few fonts many thousand times.
    struct Post {
        QFontMetricsF mått;
    };
    thread_local QHash<QString, std::shared_ptr<Post>> cache;
    const QString nyckel = Nyckel(typsnitt) + QLatin1Char('|') + QString::number(punkter, 'g', 17) +
                           (fet ? QStringLiteral("|b") : QStringLiteral("|n"));
    std::shared_ptr<Post>& post = cache[nyckel];
    if (!post)
        post = std::make_shared<Post>(Post{QFontMetricsF(SkapaTypsnitt(typsnitt, punkter, fet), &Referens())});
    const QFontMetricsF& m = post->mått;
    return {m.horizontalAdvance(TeckenFörTypsnitt(typsnitt, text)), m.ascent(), m.descent()};
}

}  // namespace zok
