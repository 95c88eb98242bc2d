#pragma once
// Dialogs for tests. A test queues the prompts it expects, in order, with
// the answer to give; every prompt is checked against the next expected one
// (exact text and title) and a mismatch or an unexpected prompt is a test
// failure. An unexpected prompt is answered with Avbryt, Nej or a cancelled
// input box, so nothing waits. Installed while the object lives; the
// dialogs installed before come back when it goes.

#include "platform/dialoger.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>
#include <optional>

namespace zok::test {

class SkriptadeDialoger final : public Dialoger {
public:
    SkriptadeDialoger();
    ~SkriptadeDialoger() override;
    SkriptadeDialoger(const SkriptadeDialoger&) = delete;
    SkriptadeDialoger& operator=(const SkriptadeDialoger&) = delete;

    // Expects a message box with this text and title; answers svar.
    void VäntaMeddelande(const QString& text, Svar svar, const QString& titel = {});
    // Expects an input box with this question and title; answers svar
    // (nothing: the teacher cancels).
    void VäntaInmatning(const QString& fråga, std::optional<QString> svar, const QString& titel = {});
    // A message box whose text begins with början may come or not, any number
    // of times, at any point (the duplicate notice of a random selection): it
    // is answered with OK and is no failure.
    void TillåtMeddelande(const QString& början) { m_tillåtna << början; }
    // Every prompt may come, any number of times: each is recorded and
    // answered as an unexpected one is (OK, Nej or Avbryt, a cancelled
    // input box), and none is a failure. For a test that compares what a
    // window shows for two texts.
    void TillåtAlla() { m_allaTillåtna = true; }
    // A failure for every expected prompt that has not come.
    void KontrolleraFörbrukade();

    int AntalPip() const { return m_pip; }
    // The texts of every prompt shown, in order.
    const QStringList& Visade() const { return m_visade; }
    // Every message box shown, in order, as it was asked for.
    struct Meddelandet {
        QString text;
        QString titel;
        Knappar knappar;
        friend bool operator==(const Meddelandet&, const Meddelandet&) = default;
    };
    const std::vector<Meddelandet>& VisadeMeddelanden() const { return m_meddelanden; }

    Svar Meddelande(const QString& text, Knappar knappar = Knappar::OK, const QString& titel = {}) override;
    std::optional<QString> Inmatning(const QString& fråga, const QString& titel = {},
                                     const QString& förval = {}) override;
    void Pip() override { ++m_pip; }

private:
    struct Väntad {
        bool inmatning;
        QString text;
        QString titel;
        Svar svar;
        std::optional<QString> inmatat;
    };
    std::optional<Väntad> Nästa(bool inmatning, const QString& text, const QString& titel);

    std::deque<Väntad> m_kö;
    QStringList m_tillåtna;
    QStringList m_visade;
    std::vector<Meddelandet> m_meddelanden;
    int m_pip = 0;
    bool m_allaTillåtna = false;
    Dialoger* m_förra;
};

}  // namespace zok::test
