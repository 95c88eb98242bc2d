#pragma once
// The dialogs the teacher sees: message boxes with Swedish buttons and an
// input box. The title is "ZOK" when none is given.

#include "platform/dialoger.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace zok {

// The text as a message shows it: where the text holds together
// (core/radbrytningsregel.h) its blanks, of every kind the rule takes,
// become no-break spaces or are joined to what follows them by a word
// joiner (U+2060, which shows nothing), and a closing quote is joined to
// the word before it by one, so that the box breaks its rows only where
// the text may break. A part held together that ryms refuses (wider than the
// box's rows) keeps its blanks, so that the box breaks it rather than
// cut it off.
QString Meddelandetext(const QString& text, const std::function<bool(const QString& del)>& ryms = {});

// The message box of Meddelande, not yet shown: title, text, icon and
// buttons, with the answer of each button, first button first. Once the
// box has laid itself out, a part of the text held together that is wider
// than the box's text gets its blanks back.
std::vector<std::pair<QAbstractButton*, Svar>> FormaMeddelanderuta(QMessageBox& ruta, const QString& text,
                                                                   Knappar knappar, const QString& titel);

class QtDialoger final : public Dialoger {
public:
    // förälder: the window the dialogs are modal over (may be nullptr).
    explicit QtDialoger(QWidget* förälder = nullptr) : m_förälder(förälder) {}
    void SättFörälder(QWidget* förälder) { m_förälder = förälder; }

    Svar Meddelande(const QString& text, Knappar knappar = Knappar::OK, const QString& titel = {}) override;
    std::optional<QString> Inmatning(const QString& fråga, const QString& titel = {},
                                     const QString& förval = {}) override;
    void Pip() override;

private:
    QWidget* m_förälder;
};

}  // namespace zok
