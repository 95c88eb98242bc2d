#include "platform/qtdialoger.h"

#include "core/blanktecken.h"
#include "core/radbrytningsregel.h"
#include "platform/altkoder.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

#include <utility>
#include <vector>

namespace zok {

namespace {

QString Titel(const QString& titel) { return titel.isEmpty() ? QStringLiteral("ZOK") : titel; }

constexpr QChar kCitat = QChar(0x00B4);
constexpr QChar kHårdBlank = QChar(0x00A0);
constexpr QChar kOrdfog = QChar(0x2060);

// A blank the text may hold together: every blank the row rule takes but
// the text's row break (a line feed), which always begins a row.
bool Mellanrum(QChar c) { return ÄrBlanktecken(c) && c != QLatin1Char('\n'); }

// A part of the text [från, till) that ends where a row may break: after a
// run of blanks that does not hold, or after a row break. Shown
// held together, or as written when the box's row cannot hold it; nyRad
// begins a row with it (the blanks before it shown as a row break).
struct Del {
    qsizetype från = 0, till = 0;
    bool hållen = true;
    bool nyRad = false;
};

std::vector<Del> Delar(const QString& text) {
    std::vector<Del> delar;
    qsizetype från = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (Mellanrum(c)) {
            const bool hålls = HållsIhop(text, i);
            while (i + 1 < text.size() && Mellanrum(text[i + 1])) ++i;
            if (hålls) continue;
        } else if (c != QLatin1Char('\n')) {
            continue;
        }
        delar.push_back({från, i + 1});
        från = i + 1;
    }
    if (från < text.size()) delar.push_back({från, text.size()});
    return delar;
}

// The text as shown, and for each character shown the one of the text it
// shows (a word joiner: the one it stands before).
struct Visning {
    QString text;
    std::vector<qsizetype> källa;
};

// A blank that holds, shown so that Qt never breaks a row at it or after
// it: the blank, and the spaces that are no space of a row (a tab, a line
// or paragraph separator), as a no-break space; the no-break spaces as
// they are; every other space (the thin space, the ideographic space, ...)
// in its own width, joined to what follows it by a word joiner.
void VisaHållen(QChar c, qsizetype i, Visning& v) {
    const bool fast = c == QChar(0x00A0) || c == QChar(0x2007) || c == QChar(0x202F);
    if (!fast && (c == QLatin1Char(' ') || c.category() != QChar::Separator_Space)) c = kHårdBlank;
    v.text += c;
    v.källa.push_back(i);
    if (fast || c == kHårdBlank) return;
    v.text += kOrdfog;
    v.källa.push_back(i + 1);
}

// The part shown after what v holds; radbrytEfter: the blanks that end it
// show as a row break (the next part begins a row).
void Visa(const QString& text, const Del& del, bool radbrytEfter, Visning& v) {
    qsizetype slut = del.till;
    while (slut > del.från && Mellanrum(text[slut - 1])) --slut;
    for (qsizetype i = del.från; i < del.till; ++i) {
        const QChar c = text[i];
        if (i >= slut && radbrytEfter) {
            if (i == slut) {
                v.text += QLatin1Char('\n');
                v.källa.push_back(i);
            }
            continue;
        }
        // Qt's rows may break before a quotation mark (´) that follows a
        // word, but never between the two marks of one.
        if (del.hållen && c == kCitat && i > del.från && !text[i - 1].isSpace() && text[i - 1] != c &&
            HållsIhop(text, i)) {
            v.text += kOrdfog;
            v.källa.push_back(i);
        }
        if (Mellanrum(c) && i < slut && del.hållen) {
            VisaHållen(c, i, v);
            continue;
        }
        v.text += c;
        v.källa.push_back(i);
    }
}

Visning Visa(const QString& text, const std::vector<Del>& delar) {
    Visning v;
    for (std::size_t k = 0; k < delar.size(); ++k) Visa(text, delar[k], k + 1 < delar.size() && delar[k + 1].nyRad, v);
    v.källa.push_back(text.size());
    return v;
}

QString Visad(const QString& text, const Del& del) {
    Visning v;
    Visa(text, del, false, v);
    return v.text.trimmed();
}

// Where the label's rows begin, but for the first of each paragraph: the
// places in its text.
std::vector<qsizetype> Radstarter(const QLabel& etikett) {
    std::vector<qsizetype> starter;
    if (const QTextDocument* dokument = etikett.findChild<const QTextDocument*>()) {
        for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next())
            for (int i = 1; i < block.layout()->lineCount(); ++i)
                starter.push_back(block.position() + block.layout()->lineAt(i).textStart());
        return starter;
    }
    QTextOption val;
    val.setWrapMode(etikett.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    qsizetype början = 0;
    for (const QString& stycke : etikett.text().split(QLatin1Char('\n'))) {
        QTextLayout lager(stycke, etikett.font());
        lager.setTextOption(val);
        lager.beginLayout();
        bool först = true;
        for (QTextLine rad = lager.createLine(); rad.isValid(); rad = lager.createLine()) {
            rad.setLineWidth(etikett.contentsRect().width());
            if (!först) starter.push_back(början + rad.textStart());
            först = false;
        }
        lager.endLayout();
        början += stycke.size() + 1;
    }
    return starter;
}

// Once the box has laid itself out: a part held together that is wider
// than its text's room is let go, as the row cannot hold it whole; and
// where the box still breaks a row inside a part held together, or inside
// a word but after a hyphen (Qt breaks the rows of some scripts anywhere,
// Myanmar's digits, and beside full-width letters), that part begins a
// row.
void PassaRaderna(QMessageBox& ruta, const QString& text) {
    const QLabel* etikett = ruta.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!etikett) return;
    std::vector<Del> delar = Delar(text);
    const QFontMetricsF fm(etikett->font());
    for (Del& del : delar) del.hållen = fm.horizontalAdvance(Visad(text, del)) <= etikett->contentsRect().width();
    for (std::size_t varv = 0; varv <= delar.size(); ++varv) {
        const Visning v = Visa(text, delar);
        if (v.text != ruta.text()) ruta.setText(v.text);
        (void)ruta.grab();   // the label lays its text out at its width
        bool flyttad = false;
        for (qsizetype start : Radstarter(*etikett)) {
            if (start < 0 || start >= static_cast<qsizetype>(v.källa.size())) continue;
            // A row breaks at a blank that does not hold, or after a
            // hyphen; no word the box can hold is cut.
            const qsizetype i = v.källa[static_cast<std::size_t>(start)];
            if (i <= 0 || i >= text.size()) continue;
            const bool mittIOrd = !text[i - 1].isSpace() && text[i - 1] != QLatin1Char('-');
            if (!HållsIhop(text, i) && !mittIOrd) continue;
            // The part it breaks, when a blank before it can break the row.
            for (std::size_t k = 1; k < delar.size(); ++k)
                if (delar[k].från < i && i < delar[k].till && delar[k].hållen && !delar[k].nyRad &&
                    Mellanrum(text[delar[k].från - 1])) {
                    delar[k].nyRad = flyttad = true;
                    break;
                }
            if (flyttad) break;
        }
        if (!flyttad) return;
    }
}

}  // namespace

QString Meddelandetext(const QString& text, const std::function<bool(const QString& del)>& ryms) {
    std::vector<Del> delar = Delar(text);
    if (ryms)
        for (Del& del : delar) del.hållen = ryms(Visad(text, del));
    return Visa(text, delar).text;
}

std::vector<std::pair<QAbstractButton*, Svar>> FormaMeddelanderuta(QMessageBox& ruta, const QString& text,
                                                                   Knappar knappar, const QString& titel) {
    ruta.setWindowTitle(Titel(titel));
    ruta.setText(Meddelandetext(text));
    const bool fråga = knappar == Knappar::JaNej || knappar == Knappar::JaNejAvbryt;
    ruta.setIcon(fråga ? QMessageBox::Question : QMessageBox::Information);

    std::vector<std::pair<QAbstractButton*, Svar>> knappSvar;
    auto lägg = [&](const QString& etikett, QMessageBox::ButtonRole roll, Svar svar) {
        knappSvar.emplace_back(ruta.addButton(etikett, roll), svar);
    };
    switch (knappar) {
    case Knappar::OK: lägg(QStringLiteral("OK"), QMessageBox::AcceptRole, Svar::OK); break;
    case Knappar::OKAvbryt:
        lägg(QStringLiteral("OK"), QMessageBox::AcceptRole, Svar::OK);
        lägg(QStringLiteral("Avbryt"), QMessageBox::RejectRole, Svar::Avbryt);
        break;
    case Knappar::JaNej:
        lägg(QStringLiteral("Ja"), QMessageBox::YesRole, Svar::Ja);
        lägg(QStringLiteral("Nej"), QMessageBox::NoRole, Svar::Nej);
        break;
    case Knappar::JaNejAvbryt:
        lägg(QStringLiteral("Ja"), QMessageBox::YesRole, Svar::Ja);
        lägg(QStringLiteral("Nej"), QMessageBox::NoRole, Svar::Nej);
        lägg(QStringLiteral("Avbryt"), QMessageBox::RejectRole, Svar::Avbryt);
        break;
    }
    ruta.setDefaultButton(qobject_cast<QPushButton*>(knappSvar.front().first));
    // Escape (or closing the window) answers Avbryt where there is one,
    // otherwise the last button.
    ruta.setEscapeButton(knappSvar.back().first);

    // The box sizes itself when it is shown; then its rows are fitted.
    QMessageBox* rutan = &ruta;   // the timer goes with the box
    QTimer::singleShot(0, rutan, [rutan, text] { PassaRaderna(*rutan, text); });
    return knappSvar;
}

Svar QtDialoger::Meddelande(const QString& text, Knappar knappar, const QString& titel) {
    QMessageBox ruta(m_förälder);
    const std::vector<std::pair<QAbstractButton*, Svar>> knappSvar = FormaMeddelanderuta(ruta, text, knappar, titel);
    ruta.exec();

    const QAbstractButton* tryckt = ruta.clickedButton();
    for (const auto& [knapp, svar] : knappSvar)
        if (knapp == tryckt) return svar;
    return knappSvar.back().second;
}

std::optional<QString> QtDialoger::Inmatning(const QString& fråga, const QString& titel, const QString& förval) {
    QInputDialog ruta(m_förälder);
    ruta.setWindowTitle(Titel(titel));
    ruta.setLabelText(fråga);
    ruta.setInputMode(QInputDialog::TextInput);
    ruta.setTextValue(förval);
    // The box of the question takes Alt codes as every other text box.
    GeAltkoder(ruta.findChild<QLineEdit*>());
    ruta.setOkButtonText(QStringLiteral("OK"));
    ruta.setCancelButtonText(QStringLiteral("Avbryt"));
    if (ruta.exec() != QDialog::Accepted) return std::nullopt;
    return ruta.textValue();
}

void QtDialoger::Pip() { QApplication::beep(); }

}  // namespace zok
