#include "platform/qtdialoger.h"

#include "platform/altkoder.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace zok {

namespace {

QString Titel(const QString& titel) { return titel.isEmpty() ? QStringLiteral("ZOK") : titel; }

}  // namespace

Svar QtDialoger::Meddelande(const QString& text, Knappar knappar, const QString& titel) {
    QMessageBox ruta(m_förälder);
    ruta.setWindowTitle(Titel(titel));
    ruta.setText(text);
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
