#include "platform/qtyta.h"

#include "platform/teckensnitt.h"

#include "core/fel.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QGlyphRun>
#include <QRawFont>
#include <QHash>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zok {

namespace {

constexpr double kTwipsPerTum = 1440.0;
constexpr double kMeterPerTum = 0.0254;
constexpr double kVarv = 2.0 * std::numbers::pi;
// Hatch lines: 120 twips apart and 15 twips wide (8 dots apart and one dot
// wide on the screen), the same length on every device; on paper thinner
// where the figure's lines are thin (Skraffera).
constexpr double kSkraffavstånd = 120.0;
constexpr double kSkraffbredd = 15.0;

QColor Qfärg(Färg f) { return QColor(f.r, f.g, f.b); }

double Grader(double radianer) { return radianer * 180.0 / std::numbers::pi; }

// The fonts drawn with last: a font object that has been drawn with keeps
// its font engine, which a new one has to look up again.
const QFont& Typsnitt(const QString& namn, double punkter, bool fet) {
    struct Post {
        QString namn;
        double punkter;
        bool fet;
        QFont font;
    };
    thread_local std::vector<Post> senast;
    for (std::size_t k = 0; k < senast.size(); ++k) {
        if (senast[k].punkter == punkter && senast[k].fet == fet && senast[k].namn == namn) {
            if (k > 0) {
                std::swap(senast[k], senast[k - 1]);
                return senast[k - 1].font;
            }
            return senast[k].font;
        }
    }
    if (senast.size() >= 16) senast.pop_back();
    senast.push_back({namn, punkter, fet, SkapaTypsnitt(namn, punkter, fet)});
    return senast.back().font;
}

// The raw fonts drawn with last, at the size in twips the surface draws
// in (a point is 20 twips).
const QRawFont& RåttTypsnitt(const QString& namn, double punkter, bool fet) {
    struct Post {
        QString namn;
        double punkter;
        bool fet;
        QRawFont font;
    };
    thread_local std::vector<Post> senast;
    for (std::size_t k = 0; k < senast.size(); ++k)
        if (senast[k].punkter == punkter && senast[k].fet == fet && senast[k].namn == namn) return senast[k].font;
    if (senast.size() >= 16) senast.erase(senast.begin());
    QRawFont rå = QRawFont::fromFont(SkapaTypsnitt(namn, punkter, fet));
    if (rå.isValid()) rå.setPixelSize(punkter * 20.0);
    senast.push_back({namn, punkter, fet, rå});
    return senast.back().font;
}

// An angle in 0 .. 2pi.
double Normera(double v) {
    double r = std::fmod(v, kVarv);
    if (r < 0) r += kVarv;
    return r;
}

// The angle an ellipse is drawn with (its parameter) for the point that lies
// in the true direction v from the centre.
double Parameter(double v, double rx, double ry) {
    if (rx == ry) return v;
    return Normera(std::atan2(std::sin(v) * rx, std::cos(v) * ry));
}

QSizeF SidaITwips(const QPageLayout& layout) {
    // Millimetres are exact for the metric papers (inches are rounded).
    const QRectF r = layout.fullRect(QPageLayout::Millimeter);
    return {r.width() / 25.4 * kTwipsPerTum, r.height() / 25.4 * kTwipsPerTum};
}

}  // namespace

QtYta::QtYta(double breddTwips, double höjdTwips, double dpi)
    : m_bredd(breddTwips), m_höjd(höjdTwips), m_dpi(dpi) {}

QtYta::~QtYta() = default;

bool QtYta::Börja(QPaintDevice* enhet) {
    // A painter that begins has its default font, whatever was set before.
    m_harTypsnitt = false;
    if (!m_målare.begin(enhet)) return false;
    SättSkalan(m_skala);
    m_målare.setRenderHint(QPainter::TextAntialiasing, true);
    return true;
}

void QtYta::SättSkalan(double skala) {
    if (!(skala > 0)) throw OgiltigtArgument(QStringLiteral("Skalan ska vara större än 0"));
    m_skala = skala;
    SättTransformen();
}

void QtYta::SättUrsprunget(double x, double y) {
    m_ursprungX = x;
    m_ursprungY = y;
    SättTransformen();
}

void QtYta::SättTransformen() {
    if (!m_målare.isActive()) return;
    TömText();
    const double punkter = m_dpi * m_skala / kTwipsPerTum;
    m_målare.setWorldTransform(
        QTransform(punkter, 0, 0, punkter, -m_ursprungX * punkter, -m_ursprungY * punkter));
}

void QtYta::Sluta() {
    if (!m_målare.isActive()) return;
    TömText();
    m_målare.end();
}

QPen QtYta::Penna(Färg färg) const {
    const Ritläge& l = Läge();
    if (l.linjestil == Linjestil::Osynlig) return QPen(Qt::NoPen);
    QPen p(Qfärg(färg));
    // No line thinner than a dot of the device (a paper dot in the preview
    // picture is less than a screen dot).
    p.setWidthF(std::max(l.linjebredd * TwipsPerPunkt(), kTwipsPerTum / (m_dpi * m_skala)));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    // The broken styles only apply to one-dot pens; the dash lengths are in
    // dots (pen widths).
    if (l.linjebredd == 1) {
        QList<qreal> mönster;
        switch (l.linjestil) {
        case Linjestil::Streckad: mönster = {18, 6}; break;
        case Linjestil::Prickad: mönster = {3, 3}; break;
        case Linjestil::StreckPrick: mönster = {9, 6, 3, 6}; break;
        case Linjestil::StreckPrickPrick: mönster = {9, 3, 3, 3, 3, 3}; break;
        default: break;
        }
        if (!mönster.isEmpty()) {
            p.setDashPattern(mönster);
            p.setCapStyle(Qt::FlatCap);
        }
    }
    return p;
}

QBrush QtYta::Pensel() const {
    const Ritläge& l = Läge();
    // Hatches are drawn as lines by Skraffera, not as a brush pattern: Qt
    // lays patterns out in device dots, which is a coarse cross on the
    // screen and a fine grey on a 600-dpi printer.
    if (l.fyllning == Fyllning::Hel) return QBrush(Qfärg(l.fyllfärg), Qt::SolidPattern);
    return QBrush(Qt::NoBrush);
}

void QtYta::Skraffera(const QPainterPath& form) {
    const Ritläge& l = Läge();
    const bool vågräta = l.fyllning == Fyllning::Vågrät || l.fyllning == Fyllning::Kors;
    const bool lodräta = l.fyllning == Fyllning::Lodrät || l.fyllning == Fyllning::Kors;
    const bool uppåt = l.fyllning == Fyllning::UppåtDiagonal || l.fyllning == Fyllning::DiagonalKors;
    const bool nedåt = l.fyllning == Fyllning::NedåtDiagonal || l.fyllning == Fyllning::DiagonalKors;
    if (!vågräta && !lodräta && !uppåt && !nedåt) return;

    m_målare.save();
    m_målare.setClipPath(form, Qt::IntersectClip);
    m_målare.setRenderHint(QPainter::Antialiasing, false);
    QPen penna(Qfärg(l.fyllfärg));
    // On paper no heavier than half the outline's width (at least a dot), so
    // the hatch stays lighter than the lines around it, as on the screen.
    penna.setWidthF(m_papper ? std::min(kSkraffbredd, std::max(1, l.linjebredd / 2) * TwipsPerPunkt())
                             : kSkraffbredd);
    penna.setCapStyle(Qt::FlatCap);
    m_målare.setPen(penna);
    m_målare.setBrush(Qt::NoBrush);
    // The lines lie on multiples of the spacing from the surface's origin,
    // so that boxes hatched side by side join into one hatch.
    const QRectF r = form.boundingRect();
    const double d = kSkraffavstånd;
    const auto första = [d](double v) { return std::floor(v / d) * d; };
    if (vågräta)
        for (double y = första(r.top()); y <= r.bottom(); y += d)
            m_målare.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (lodräta)
        for (double x = första(r.left()); x <= r.right(); x += d)
            m_målare.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // Upward diagonals are x + y = k d, downward ones x - y = k d.
    if (uppåt)
        for (double k = första(r.left() + r.top()); k <= r.right() + r.bottom(); k += d)
            m_målare.drawLine(QPointF(k - r.top(), r.top()), QPointF(k - r.bottom(), r.bottom()));
    if (nedåt)
        for (double k = första(r.left() - r.bottom()); k <= r.right() - r.top(); k += d)
            m_målare.drawLine(QPointF(k + r.top(), r.top()), QPointF(k + r.bottom(), r.bottom()));
    m_målare.restore();
}

double QtYta::HalvPenna() const {
    if (Läge().linjestil != Linjestil::HeldragenInnanför) return 0;
    return Läge().linjebredd * TwipsPerPunkt() / 2.0;
}

void QtYta::SättTypsnitt(const Ritläge& l) {
    const double storlek = static_cast<double>(l.storlek);
    if (m_harTypsnitt && m_typsnitt == l.typsnitt && m_storlek == storlek && m_fet == l.fet) return;
    // The device's own dpi makes the font the right size in twips under the
    // world transform.
    const double enhetsDpi = m_målare.device()->logicalDpiY();
    m_målare.setFont(Typsnitt(l.typsnitt, storlek * kTwipsPerTum / enhetsDpi, l.fet));
    m_typsnitt = l.typsnitt;
    m_storlek = storlek;
    m_fet = l.fet;
    m_harTypsnitt = true;
}

void QtYta::SättTextfärg(Färg färg) {
    // Text takes only the pen's colour: a solid pen of that colour left by
    // a line stays, so a page of text and lines does not change pens at
    // every text.
    const QPen& penna = m_målare.pen();
    if (penna.style() == Qt::SolidLine && penna.color() == Qfärg(färg)) return;
    m_målare.setPen(Qfärg(färg));
}

// Tells the surface, as a drawing call ends, that it has drawn.
struct QtYta::Ritning {
    QtYta& yta;
    ~Ritning() { yta.EfterRitning(); }
};

void QtYta::RitaTextNu(double x, double y, const QString& text, const Ritläge& l) {
    SättTypsnitt(l);
    SättTextfärg(l.förgrund);
    const double storlek = static_cast<double>(l.storlek);
    const double bas = y + MätText(l.typsnitt, storlek, l.fet, QString()).uppstapel;
    if (KodningFörTypsnitt(l.typsnitt) == Teckenkodning::Vanlig) {
        m_målare.drawText(QPointF(x, bas), text);
        return;
    }
    // Symbol and Wingdings: the signs Liberation has are drawn from it, the
    // rest from the font the text is measured in, each where the measures
    // put it.
    const QString tecken = TeckenFörTypsnitt(l.typsnitt, text);
    std::vector<double> bredder = Teckenbredder(l.typsnitt, storlek, l.fet, text);
    if (bredder.size() != static_cast<std::size_t>(tecken.size())) {
        m_målare.drawText(QPointF(x, bas), tecken);
        return;
    }
    // Characters in a row drawn from the same font go out together.
    QString följd;
    QList<QPointF> lägen;
    const QString* följdTypsnitt = nullptr;   // null: the text's own font
    double xNu = x;
    const auto RitaFöljd = [&] {
        if (följd.isEmpty()) return;
        if (!följdTypsnitt || !Glyfkörning(*följdTypsnitt, storlek, l.fet, följd, lägen))
            m_målare.drawText(lägen.front(), följd);
        följd.clear();
        lägen.clear();
    };
    for (qsizetype i = 0; i < tecken.size(); ++i) {
        const QString& egen = LiberationTypsnitt(tecken[i]);
        const QString* typsnitt = egen.isEmpty() ? nullptr : &egen;
        if (!följd.isEmpty() && typsnitt != följdTypsnitt) RitaFöljd();
        följdTypsnitt = typsnitt;
        följd += tecken[i];
        lägen.append(QPointF(xNu, bas));
        xNu += bredder[static_cast<std::size_t>(i)];
    }
    RitaFöljd();
}

bool QtYta::Glyfkörning(const QString& typsnitt, double storlek, bool fet, const QString& tecken,
                        const QList<QPointF>& lägen) {
    const QRawFont& rå = RåttTypsnitt(typsnitt, storlek, fet);
    if (!rå.isValid()) return false;
    const QList<quint32> glyfer = rå.glyphIndexesForString(tecken);
    // A character the font lacks comes from another font: drawn as text.
    if (glyfer.size() != lägen.size() || glyfer.contains(0u)) return false;
    QGlyphRun körning;
    körning.setRawFont(rå);
    körning.setGlyphIndexes(glyfer);
    körning.setPositions(lägen);
    m_målare.drawGlyphRun(QPointF(0, 0), körning);
    return true;
}

void QtYta::TömText() {
    if (m_text.isEmpty()) return;
    const QString text = std::exchange(m_text, QString());
    const auto bitar = std::exchange(m_bitar, {});
    if (RitaGlyfer(text, bitar, m_textY, m_textLäge)) return;
    for (std::size_t k = 0; k < bitar.size(); ++k) {
        const qsizetype slut = k + 1 < bitar.size() ? bitar[k + 1].first : text.size();
        RitaTextNu(bitar[k].second, m_textY, text.mid(bitar[k].first, slut - bitar[k].first), m_textLäge);
    }
}

bool QtYta::RitaGlyfer(const QString& text, const std::vector<std::pair<qsizetype, double>>& bitar, double y,
                       const Ritläge& l) {
    if (KodningFörTypsnitt(l.typsnitt) != Teckenkodning::Vanlig) return false;
    const double storlek = static_cast<double>(l.storlek);
    const std::vector<double> bredder = Teckenbredder(l.typsnitt, storlek, l.fet, text);
    if (bredder.size() != static_cast<std::size_t>(text.size())) return false;
    // Every character where the measures put it: each text from its own
    // x, its characters by their advances.
    const double bas = y + MätText(l.typsnitt, storlek, l.fet, QString()).uppstapel;
    QList<QPointF> lägen(text.size());
    for (std::size_t k = 0; k < bitar.size(); ++k) {
        const qsizetype slut = k + 1 < bitar.size() ? bitar[k + 1].first : text.size();
        double x = bitar[k].second;
        for (qsizetype i = bitar[k].first; i < slut; ++i) {
            lägen[i] = QPointF(x, bas);
            x += bredder[static_cast<std::size_t>(i)];
        }
    }
    SättTextfärg(l.förgrund);
    return Glyfkörning(l.typsnitt, storlek, l.fet, text, lägen);
}

void QtYta::RitaText(double x, double y, const QString& text) {
    if (!m_målare.isActive()) return;
    const Ritning ritning{*this};
    const Ritläge& l = Läge();
    if (!m_samla) {
        RitaTextNu(x, y, text, l);
        return;
    }
    const double bredd = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text).bredd;
    // Texts on one line in one font and colour, each starting where the one
    // before ends or further on, go out together; each keeps its own x.
    const bool fortsätter = !m_text.isEmpty() && y == m_textY && x >= m_textSlut - 0.5 &&
                            l.storlek == m_textLäge.storlek && l.fet == m_textLäge.fet &&
                            l.förgrund == m_textLäge.förgrund && l.typsnitt == m_textLäge.typsnitt;
    if (!fortsätter) {
        TömText();
        m_textY = y;
        m_textLäge = l;
    }
    m_bitar.emplace_back(m_text.size(), x);
    m_text += text;
    m_textSlut = x + bredd;
}

void QtYta::RitaLinje(double x1, double y1, double x2, double y2, Färg färg, Linjeform form) {
    if (!m_målare.isActive()) return;
    const Ritning ritning{*this};
    TömText();
    // Straight lines and boxes stay crisp on the dot grid; slanted lines are
    // smoothed.
    m_målare.setRenderHint(QPainter::Antialiasing, form == Linjeform::Linje && x1 != x2 && y1 != y2);
    m_målare.setPen(Penna(färg));
    switch (form) {
    case Linjeform::Linje:
        m_målare.setBrush(Qt::NoBrush);
        m_målare.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        break;
    case Linjeform::Ruta: {
        const double in = HalvPenna();
        QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        r.adjust(in, in, -in, -in);
        QPainterPath form;
        form.addRect(r);
        Skraffera(form);
        m_målare.setBrush(Pensel());
        m_målare.drawRect(r);
        break;
    }
    case Linjeform::FylldRuta: {
        const double in = HalvPenna();
        QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        r.adjust(in, in, -in, -in);
        m_målare.setBrush(Qfärg(färg));
        m_målare.drawRect(r);
        break;
    }
    }
}

void QtYta::RitaCirkel(double x, double y, double radie, Färg färg, std::optional<double> start,
                       std::optional<double> slut, double aspekt) {
    if (!m_målare.isActive()) return;
    const Ritning ritning{*this};
    TömText();
    aspekt = std::fabs(aspekt);
    double rx = radie, ry = radie;
    if (aspekt > 1.0)
        rx = radie / aspekt;
    else
        ry = radie * aspekt;
    const double in = HalvPenna();
    rx = std::max(0.0, rx - in);
    ry = std::max(0.0, ry - in);
    const QRectF ram(x - rx, y - ry, 2 * rx, 2 * ry);

    m_målare.setRenderHint(QPainter::Antialiasing, true);
    m_målare.setPen(Penna(färg));
    if (!start && !slut) {
        QPainterPath form;
        form.addEllipse(ram);
        Skraffera(form);
        m_målare.setBrush(Pensel());
        m_målare.drawEllipse(ram);
        return;
    }

    // A negative end is at its absolute angle and gets a radius line.
    const double a = start.value_or(0.0), b = slut.value_or(kVarv);
    const bool radieA = a < 0, radieB = b < 0;
    const double va = Normera(std::fabs(a)), vb = Normera(std::fabs(b));
    const double ta = Parameter(va, rx, ry), tb = Parameter(vb, rx, ry);
    // Counter-clockwise from start to end, through 0 when the end is
    // smaller; equal ends make the whole ellipse.
    double svep = tb - ta;
    if (svep <= 0) svep += kVarv;

    QPainterPath väg;
    if (radieA) {
        väg.moveTo(x, y);
        väg.arcTo(ram, Grader(ta), Grader(svep));  // arcTo joins the centre to the arc
    } else {
        väg.arcMoveTo(ram, Grader(ta));
        väg.arcTo(ram, Grader(ta), Grader(svep));
    }
    if (radieB) väg.lineTo(x, y);
    if (radieA && radieB) {
        väg.closeSubpath();
        Skraffera(väg);
        m_målare.setBrush(Pensel());
    } else {
        m_målare.setBrush(Qt::NoBrush);
    }
    m_målare.drawPath(väg);
}

void QtYta::RitaPunkt(double x, double y, Färg färg) {
    if (!m_målare.isActive()) return;
    const Ritning ritning{*this};
    TömText();
    const double punkt = TwipsPerPunkt();
    const int bredd = Läge().linjebredd;
    if (bredd <= 1) {
        // At least one dot of the device: a paper dot is smaller than a dot
        // of the preview picture.
        const double minst = std::max(punkt, kTwipsPerTum / (m_dpi * m_skala));
        m_målare.setRenderHint(QPainter::Antialiasing, false);
        m_målare.fillRect(QRectF(x, y, minst, minst), Qfärg(färg));
        return;
    }
    const double d = bredd * punkt;
    m_målare.setRenderHint(QPainter::Antialiasing, true);
    m_målare.setPen(Qt::NoPen);
    m_målare.setBrush(Qfärg(färg));
    m_målare.drawEllipse(QPointF(x, y), d / 2, d / 2);
}

void QtYta::Rensa() {
    if (!m_målare.isActive()) return;
    const Ritning ritning{*this};
    TömText();
    m_målare.save();
    m_målare.resetTransform();
    const QPaintDevice* enhet = m_målare.device();
    m_målare.fillRect(QRect(0, 0, enhet->width(), enhet->height()), Qfärg(Läge().bakgrund));
    m_målare.restore();
}

void QtYta::NySida() {}

void QtYta::Avsluta() { Sluta(); }

double QtYta::MätBredd(const QString& text) const {
    const Ritläge& l = Läge();
    return MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text).bredd;
}

double QtYta::MätHöjd(const QString&) const {
    // A text's height is its font's, whatever the characters.
    const Ritläge& l = Läge();
    return MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, QString()).höjd();
}

std::optional<double> QtYta::MätBläcktopp(const QString& text) const {
    const Ritläge& l = Läge();
    return Bläcktopp(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
}

// ---------------------------------------------------------------------------

namespace {

QImage NyBild(double breddTwips, double höjdTwips, double dpi, Färg bakgrund) {
    const int b = std::max(1, static_cast<int>(std::ceil(breddTwips * dpi / kTwipsPerTum)));
    const int h = std::max(1, static_cast<int>(std::ceil(höjdTwips * dpi / kTwipsPerTum)));
    QImage bild(b, h, QImage::Format_ARGB32_Premultiplied);
    const int punkterPerMeter = static_cast<int>(std::lround(dpi / kMeterPerTum));
    bild.setDotsPerMeterX(punkterPerMeter);
    bild.setDotsPerMeterY(punkterPerMeter);
    bild.fill(Qfärg(bakgrund));
    return bild;
}

}  // namespace

BildYta::BildYta(double breddTwips, double höjdTwips, double dpi, Färg bakgrund)
    : QtYta(breddTwips, höjdTwips, dpi), m_bild(NyBild(breddTwips, höjdTwips, dpi, bakgrund)) {
    SetBackColor(bakgrund);
    Börja(&m_bild);
}

BildYta::~BildYta() { Sluta(); }

void BildYta::NyStorlek(double breddTwips, double höjdTwips, Färg bakgrund) {
    QImage ny = NyBild(breddTwips, höjdTwips, Dpi(), bakgrund);
    Sluta();
    std::swap(m_bild, ny);
    SättEnhetsstorleken(breddTwips, höjdTwips);
    Börja(&m_bild);
    EfterRitning();
}

void BildYta::NySida() { Rensa(); }

// ---------------------------------------------------------------------------

namespace {
constexpr int kPdfDpi = 600;
const QPageLayout& A4UtanMarginaler() {
    static const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    return layout;
}
}  // namespace

PdfYta::PdfYta(const QString& filnamn, const QString& titel)
    : QtYta(SidaITwips(A4UtanMarginaler()).width(), SidaITwips(A4UtanMarginaler()).height(), kPdfDpi),
      m_skrivare(std::make_unique<QPdfWriter>(filnamn)) {
    m_skrivare->setResolution(kPdfDpi);
    m_skrivare->setPageLayout(A4UtanMarginaler());
    m_skrivare->setCreator(QStringLiteral("ZOK"));
    if (!titel.isEmpty()) m_skrivare->setTitle(titel);
    SättPapper(true);
    SamlaText();
    Börja(m_skrivare.get());
}

PdfYta::~PdfYta() { Sluta(); }

void PdfYta::NySida() {
    TömText();
    if (Aktiv()) m_skrivare->newPage();
}

void PdfYta::Avsluta() { Sluta(); }

// ---------------------------------------------------------------------------

SkrivarYta::SkrivarYta(QPrinter& skrivare)
    : QtYta(SidaITwips(skrivare.pageLayout()).width(), SidaITwips(skrivare.pageLayout()).height(),
            skrivare.resolution()),
      m_skrivare(skrivare) {
    m_skrivare.setFullPage(true);
    SättPapper(true);
    SamlaText();
    Börja(&m_skrivare);
}

SkrivarYta::~SkrivarYta() { Sluta(); }

void SkrivarYta::NySida() {
    TömText();
    if (Aktiv()) m_skrivare.newPage();
}

void SkrivarYta::Avsluta() { Sluta(); }

}  // namespace zok
