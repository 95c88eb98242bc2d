#pragma once
// One run of the program on its own X server: Xvfb on a free display (it
// picks the number itself), the openbox window manager, and the program on
// the xcb platform with its test hook writing where its windows and
// controls are. The teacher's hands are XTest events through xdotool; what
// the screen shows is read back from the server with import. Everything
// started is ended when the session goes.

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zok::xtest {

// What the hook wrote last (see platform/testkrok.h).
struct Kontrollplats {
    QString fönster, namn, värde, text;
    bool aktiv = false;
    QRect rekt;
    bool fokus = false;   // the keys go to it
};
struct Rad {
    QString fönster, lista, text;
    int nr = 0;
    QRect rekt;
};
struct Bildplats {
    QString fönster, namn, hash;
    QRect rekt;
};
struct Fönsterplats {
    QString namn, titel, id;
    bool visas = false;
    QRect ram, inre;
};
struct Dialogdel {
    QString dialog, slag, text;
    bool aktiv = false;
    QRect rekt;
};

struct Läge {
    std::vector<Fönsterplats> fönster;
    std::vector<Kontrollplats> kontroller;
    std::vector<Rad> rader;
    std::vector<Bildplats> bilder;
    std::vector<QString> dialoger;
    std::vector<Dialogdel> dialogdelar;

    const Fönsterplats* Fönster(const QString& namn) const;
    bool Visas(const QString& namn) const;
    const Kontrollplats* Kontroll(const QString& fönster, const QString& namn) const;
    // The control of the window that has the focus, or "".
    QString Fokus(const QString& fönster) const;
    const Bildplats* Bild(const QString& fönster, const QString& namn) const;
    std::vector<Rad> Rader(const QString& fönster, const QString& lista) const;
    // A button of a shown message or dialog whose text (without '&')
    // is one of the texts.
    const Dialogdel* Dialogknapp(const QStringList& texter) const;
};

class Session {
public:
    // Starts the server (a screen of the given size), the window manager
    // and the program; a failure is a test failure (Startad() false).
    explicit Session(QSize skärm = QSize(1280, 1024));
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Startad() const { return m_startad; }
    const QString& Katalog() const { return m_katalog; }

    // The hook's last record.
    Läge Läs() const;
    // Reads until villkor holds, at most sekunder; the last state read, or
    // nothing when the time ran out.
    std::optional<Läge> VäntaPå(const std::function<bool(const Läge&)>& villkor, double sekunder = 60) const;

    // The teacher's mouse and keys, as XTest events on the server. Two
    // clicks are further apart than the double-click time, as a person's
    // separate clicks are.
    void Klicka(QPoint punkt) const;
    void Rulla(QPoint punkt, bool nedåt) const;
    void Tangent(const QString& tangent) const;   // xdotool key names: "Return", "ctrl+a"
    void Skriv(const QString& text) const;
    // Every dot of the screen as the server has it.
    QImage Skärmbild() const;
    // Runs an X tool on the session's display; its standard output.
    QString Kör(const QString& program, const QStringList& argument) const;
    // For a failure's report: which of the server, the window manager and
    // the program still run, the window manager's log and the windows it
    // manages, and what the server has of the window with the id, if given.
    QString Tillstånd(const QString& fönsterId = {});
    // Ends everything and starts the server, the window manager and the
    // program anew, in a fresh folder and with the environment the session
    // began with; false when they did not come up.
    bool StartaOm();

private:
    bool StartaMedFörsök();
    bool Starta();
    bool StartaFönsterhanteraren(const QProcessEnvironment& miljö);
    void Stoppa();
    QSize m_skärm;
    QProcessEnvironment m_grundmiljö;   // the test's, when the session began
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_katalog, m_krok, m_display;
    QProcess m_server, m_fönsterhanterare, m_program;
    bool m_startad = false;
    mutable QElapsedTimer m_senasteKlick;
};

// A process started here ends with the test program, also when the test
// program is killed (a timeout); Avsluta ends it, by force if it does not go.
void EndasMedTestet(QProcess& p);
void Avsluta(QProcess& p);

// The middle of a rectangle; the mark of an option button or check box.
QPoint Mitt(const QRect& r);
QPoint Markering(const QRect& r);

}  // namespace zok::xtest
