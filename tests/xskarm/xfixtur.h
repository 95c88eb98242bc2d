#pragma once
// The fixture of the X-server tests: a session of its own for each test and
// the teacher's hands on it (click a control once it stands still, answer a
// message, pick a list row, reach the start menu's paths), with pictures of
// the screen kept for a person to look at.
#include "platform/testkrok.h"
#include "tests/xskarm/xsession.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTime>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>

namespace zok::xtest {

class XSkärm : public ::testing::Test {
protected:
    // The screen's size for the session; a test fixture of its own can ask
    // for another.
    virtual QSize Skärm() const { return {1280, 1024}; }

    void SetUp() override {
        s = std::make_unique<Session>(Skärm());
        if (!s->Startad()) GTEST_SKIP() << "ingen X-server";
    }
    void TearDown() override {
        if (HasFailure() && s) {
            // What the program said, for the failure's report.
            QFile logg(s->Katalog() + QStringLiteral("/zok.log"));
            if (logg.open(QIODevice::ReadOnly)) std::cerr << logg.readAll().right(4000).toStdString();
            QFile krok(s->Katalog() + QStringLiteral("/krok.txt"));
            if (krok.open(QIODevice::ReadOnly)) std::cerr << krok.readAll().left(12000).toStdString();
        }
        s.reset();
    }

    // Waits for the control to be shown and enabled and clicks it: in its
    // middle, or on its mark (option buttons, check boxes).
    // A window or message just shown may still be moved by the window
    // manager: a place counts when two readings in a row agree.
    bool KlickaPå(const QString& fönster, const QString& namn, bool markering = false) {
        QRect förra;
        const auto l = s->VäntaPå([&](const Läge& l) {
            const Kontrollplats* k = l.Kontroll(fönster, namn);
            if (!l.Visas(fönster) || !k || !k->aktiv) return false;
            const bool stilla = k->rekt == förra;
            förra = k->rekt;
            return stilla;
        });
        if (!l) {
            ADD_FAILURE() << (fönster + QLatin1Char('.') + namn).toStdString() << " syns inte eller är inte aktiv";
            return false;
        }
        const QRect r = l->Kontroll(fönster, namn)->rekt;
        std::cerr << QTime::currentTime().toString().toStdString() << " klickar på " << namn.toStdString() << "\n";
        s->Klicka(markering ? Markering(r) : Mitt(r));
        return true;
    }

    // Waits for a message or dialog button with one of the texts and clicks it.
    bool SvaraDialog(const QStringList& texter) {
        QRect förra;
        const auto l = s->VäntaPå([&](const Läge& l) {
            const Dialogdel* d = l.Dialogknapp(texter);
            if (!d) return false;
            const bool stilla = d->rekt == förra;
            förra = d->rekt;
            return stilla;
        });
        if (!l) {
            ADD_FAILURE() << "ingen dialogknapp " << texter.join(QLatin1Char('/')).toStdString();
            return false;
        }
        s->Klicka(Mitt(l->Dialogknapp(texter)->rekt));
        return true;
    }

    bool VäntaFönster(const QString& fönster, bool visas = true, double sekunder = 60) {
        const bool ok =
            s->VäntaPå([&](const Läge& l) { return l.Visas(fönster) == visas; }, sekunder).has_value();
        EXPECT_TRUE(ok) << fönster.toStdString() << (visas ? " visas inte" : " visas fortfarande");
        return ok;
    }

    // Scrolls the list with the mouse wheel until a row beginning with the
    // text is in view, and clicks it.
    bool KlickaRad(const QString& fönster, const QString& lista, const QRegularExpression& början) {
        const auto Raden = [&](const Läge& l) -> std::optional<QRect> {
            for (const Rad& r : l.Rader(fönster, lista))
                if (början.match(r.text).hasMatch()) return r.rekt;
            return std::nullopt;
        };
        for (int varv = 0; varv < 80; ++varv) {
            // The rows in view once the list has stood still.
            std::optional<QRect> förra;
            const auto l = s->VäntaPå(
                [&](const Läge& l) {
                    const auto rad = Raden(l);
                    const bool stilla = förra.has_value() && rad == förra;
                    förra = rad.value_or(QRect());
                    return stilla && rad.has_value();
                },
                0.5);
            if (l) {
                s->Klicka(Mitt(*Raden(*l)));
                return true;
            }
            const Läge nu = s->Läs();
            const Kontrollplats* k = nu.Kontroll(fönster, lista);
            if (!k) break;
            s->Rulla(Mitt(k->rekt), true);
        }
        ADD_FAILURE() << "ingen rad " << början.pattern().toStdString() << " i " << lista.toStdString();
        return false;
    }

    // Keeps a picture of the whole screen for a person to look at.
    void SparaSkärmen(const QString& namn) {
        const QString mapp = QStringLiteral(ZOK_ARTEFAKTER "/xskarm");
        QDir().mkpath(mapp);
        s->Skärmbild().save(mapp + QLatin1Char('/') + namn + QStringLiteral(".png"));
    }

    // The hash of the screen's dots in the rectangle, read from the server.
    QString Skärmhash(const QRect& r) {
        const QImage bild = s->Skärmbild();
        if (bild.isNull()) return {};
        return TestkrokHash(bild.copy(r));
    }

    // Waits until the screen shows, on the picture's place, what the
    // program has drawn in it, and gives that picture's hash (empty when
    // the screen does not show it).
    QString SkärmenVisar(const QString& fönster, const QString& bild, const QString& inte = {}) {
        QString senast;
        const auto l = s->VäntaPå(
            [&](const Läge& l) {
                const Bildplats* b = l.Bild(fönster, bild);
                if (!b || b->hash == inte) return false;
                senast = b->hash;
                return Skärmhash(b->rekt) == b->hash;
            },
            30);
        return l ? senast : QString();
    }

    // The working-drive window and the start menu: the way chosen in the
    // menu, and continue.
    bool TillStartmenyn(const QString& väg) {
        if (!KlickaPå(QStringLiteral("frmVäljEnhet"), QStringLiteral("cmdFortsätta"))) return false;
        if (!KlickaPå(QStringLiteral("frmVälkommen"), väg, true)) return false;
        return KlickaPå(QStringLiteral("frmVälkommen"), QStringLiteral("cmdFortsätta1"));
    }

    // Start menu to the topic window (answering the question on the usual
    // letters) and the topic chosen for choosing oneself.
    bool TillMoment(int moment) {
        if (!TillStartmenyn(QStringLiteral("OptUppgifter"))) return false;
        if (!SvaraDialog({QStringLiteral("Ja"), QStringLiteral("Yes")})) return false;
        if (!VäntaFönster(QStringLiteral("frmMoment"))) return false;
        if (!KlickaRad(QStringLiteral("frmMoment"), QStringLiteral("lstMoment"),
                       QRegularExpression(QStringLiteral("^\\s*%1\\D").arg(moment))))
            return false;
        const auto l = s->Läs();
        if (const Kontrollplats* v = l.Kontroll(QStringLiteral("frmMoment"), QStringLiteral("OptVäljSjälv"));
            v && v->värde != QLatin1String("1"))
            KlickaPå(QStringLiteral("frmMoment"), QStringLiteral("OptVäljSjälv"), true);
        return KlickaPå(QStringLiteral("frmMoment"), QStringLiteral("cmdFortsätta2"));
    }

    std::unique_ptr<Session> s;
};

inline QString Text(const Läge& l, const QString& fönster, const QString& namn) {
    const Kontrollplats* k = l.Kontroll(fönster, namn);
    return k ? k->text : QString();
}

}  // namespace zok::xtest
