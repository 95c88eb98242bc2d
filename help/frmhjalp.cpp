#include "help/frmhjalp.h"

#include "core/markup.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "help/hjalpavsnitt.h"
#include "platform/fonstermatt.h"

#include <QStringList>

#include <optional>

namespace zok {

namespace {

const QString kRadbrytning = QStringLiteral("\r\n");

// The number written by the digits at the start of a text (at most four),
// or nothing when the text does not begin with a digit.
std::optional<int> LedandeTal(const QString& text) {
    int v = 0, n = 0;
    while (n < text.size() && n < 4 && text[n] >= u'0' && text[n] <= u'9') v = v * 10 + (text[n++].unicode() - u'0');
    if (n == 0) return std::nullopt;
    return v;
}

// A list item as a whole number, or nothing when it is not one.
std::optional<int> Post(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 4) return std::nullopt;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    return LedandeTal(t);
}

}  // namespace

frmHjälp::frmHjälp() : Formulär(QStringLiteral("frmHjälp")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtTextruta, {"Anvisning"});
    SättStängsMedEsc(true);
    lstLista.VidKlick([this] { lstLista_Click(); });
}

void frmHjälp::Återställ() {
    if (Laddat()) Unload();
    Rubrik.clear();
    Hjälptext.clear();
    for (int i = 0; i <= 50; ++i) HjälpRubriker(i).clear();
}

void frmHjälp::Form_Load() {
    const Skärmmetrik& m = Metrik();
    SetCaption(QStringLiteral("Vad vill du ha hjälp med ?  (Peka här - flytta vid behov)"));
    Move(100, 100, 0.4 * m.FönsterBredd, 0.5 * m.FönsterHöjd);
    // Placed once, from the size at creation.
    const double b = Width(), h = Height();
    const double storlek = 11.0 * static_cast<double>(m.Skalfaktor);
    lstLista.Move(0.02 * b, 0.02 * h, 0.94 * b, 0.28 * h);
    lstLista.SetFont(QStringLiteral("Arial"), storlek);
    lstLista.SetBackColor(RGB(230, 254, 254));
    // The list stands right under the window's question.
    lstLista.SättTillgängligtNamn(QStringLiteral("Vad vill du ha hjälp med ?"));
    txtTextruta.Move(0.02 * b, 0.30 * h, 0.94 * b, 0.60 * h);
    txtTextruta.SetFont(QStringLiteral("Arial"), storlek);
    txtTextruta.SetBackColor(m.LjusgulFärg);
}

void frmHjälp::Byggt(int q) {
    // The list row: the number, two blanks up to 10 and one blank above.
    Rubrik = Txt(q, q <= 10 ? QStringLiteral("  ") : QStringLiteral(" "), Rubrik);
}

void frmHjälp::HjälpRubrikOchText1(Byte q) {
    if (q >= 1 && q <= 22) {
        if (const auto a = Hjälpavsnittet(q)) {
            Rubrik = a->rubrik;
            HjälpRubriker(q) = a->rubrik;
            Hjälptext = a->text;
        }
    }
    Byggt(q);
}

void frmHjälp::HjälpRubrikOchText2(Byte q) {
    if (q >= 23 && q <= 44) {
        if (const auto a = Hjälpavsnittet(q)) {
            Rubrik = a->rubrik;
            HjälpRubriker(q) = a->rubrik;
            Hjälptext = a->text;
        }
    }
    Byggt(q);
}

void frmHjälp::ByggAvsnitt(int q) {
    const Byte nr = TillByte(q);
    if (q <= 22)
        HjälpRubrikOchText1(nr);
    else
        HjälpRubrikOchText2(nr);
}

void frmHjälp::LäsInRubriker() {
    const QString lista = HjälpAvsnitt();
    auto ListaAvsnitt = [&](int q) {
        ByggAvsnitt(q);
        lstLista.AddItem(Rubrik);
    };

    if (lista == QLatin1String("A")) {
        lstLista.Clear();
        for (int q = 1; q <= 44; ++q) ListaAvsnitt(q);
        return;
    }

    // The first section: the number written by the first one or two characters.
    QString början = TeckenNummer(1, lista);
    const QString andra = TeckenNummer(2, lista);
    if (andra != QStringLiteral("£")) början += andra;
    const int första = LedandeTal(början).value_or(0);

    // The sections named, each once; items that are not a whole number from
    // 0 to 50 are passed over.
    Fält<bool, 0, 50> vald;
    for (const QString& post : lista.split(QStringLiteral("£"))) {
        if (post.isEmpty()) continue;
        const std::optional<int> n = Post(post);
        if (n && *n <= 50) vald(*n) = true;
    }

    lstLista.Clear();
    for (int q = 1; q <= 44; ++q)
        if (vald(q)) ListaAvsnitt(q);

    ByggAvsnitt(första);
    Hjälptext = CitatTecken(Hjälptext);
    txtTextruta.SetText(Hjälptext);
}

void frmHjälp::lstLista_Click() {
    const std::optional<int> n = LedandeTal(lstLista.Text());
    if (!n || *n > 50) return;
    ByggAvsnitt(*n);
    Hjälptext = CitatTecken(Hjälptext);
    txtTextruta.SetText(Txt(*n, QStringLiteral(".  "), HjälpRubriker(*n), kRadbrytning, Hjälptext));
}

void ÖppnaHjälp(Formulär& anropare, double a, double b, const std::optional<QString>& avsnitt,
                bool tömListan) {
    frmHjälp& h = Fönster<frmHjälp>();
    h.Load();
    const Skärmmetrik& m = Metrik();
    h.Move(anropare.Left() + a * m.FönsterBredd, anropare.Top() + b * m.FönsterHöjd, 0.395 * m.FönsterBredd,
           0.5 * m.FönsterHöjd);
    if (tömListan) h.lstLista.Clear();
    if (avsnitt) HjälpAvsnitt() = *avsnitt;
    h.LäsInRubriker();
    h.Show();
}

}  // namespace zok
