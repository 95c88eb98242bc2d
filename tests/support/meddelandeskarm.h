#pragma once
// Message boxes laid out as the program shows them on a screen of a given
// size: the program zok_meddelandevisare (tests/platform) started on the
// offscreen platform with a screen of that size shows each message and
// writes the rows its box paints; and what a reader finds wrong in them
// (tests/support/radbrott.h), a row wider than the box's text, or text the
// rows do not show.

#include "tests/support/radbrott.h"
#include "tests/support/skriptadedialoger.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace zok::test {

struct Meddelandebox {
    QSize skärm;
    double bredd = 0;   // the width the box gives its text
    struct Rad {
        int stycke = 0;
        QString text;
        double bredd = 0;
    };
    std::vector<Rad> rader;
};

// The boxes of the messages on a screen of the size, in order; empty (and
// a failure) when the program could not show them. utanRegel shows each
// text as written, broken by Qt's own rules.
inline std::vector<Meddelandebox> VisaPåSkärm(const QString& program,
                                               const std::vector<SkriptadeDialoger::Meddelandet>& meddelanden,
                                               QSize skärm, bool utanRegel = false) {
    QTemporaryDir mapp;
    const QString skärmfil = mapp.filePath(QStringLiteral("skarm.json")),
                  infil = mapp.filePath(QStringLiteral("in.json")), utfil = mapp.filePath(QStringLiteral("ut.json"));
    const QJsonObject skärmen{{QStringLiteral("name"), QStringLiteral("zok")}, {QStringLiteral("x"), 0},
                              {QStringLiteral("y"), 0},                         {QStringLiteral("width"), skärm.width()},
                              {QStringLiteral("height"), skärm.height()},      {QStringLiteral("logicalDpi"), 96},
                              {QStringLiteral("logicalBaseDpi"), 96},          {QStringLiteral("dpr"), 1.0}};
    QJsonArray in;
    for (const SkriptadeDialoger::Meddelandet& m : meddelanden)
        in.append(QJsonObject{{QStringLiteral("text"), m.text},
                              {QStringLiteral("titel"), m.titel},
                              {QStringLiteral("knappar"), static_cast<int>(m.knappar)}});
    for (const auto& [fil, innehåll] : {std::pair{skärmfil, QJsonDocument(QJsonObject{{QStringLiteral("screens"),
                                                                                      QJsonArray{skärmen}}})},
                                        std::pair{infil, QJsonDocument(in)}}) {
        QFile f(fil);
        if (!f.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "kan inte skriva " << fil.toStdString();
            return {};
        }
        f.write(innehåll.toJson());
    }
    QProcess p;
    QProcessEnvironment miljö = QProcessEnvironment::systemEnvironment();
    miljö.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + skärmfil);
    p.setProcessEnvironment(miljö);
    QStringList argument{infil, utfil};
    if (utanRegel) argument << QStringLiteral("--utan-regel");
    p.start(program, argument);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " visade inte meddelandena: " << p.readAllStandardError().toStdString();
        return {};
    }
    QFile f(utfil);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "inga rader från " << program.toStdString();
        return {};
    }
    std::vector<Meddelandebox> boxar;
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).array()) {
        const QJsonObject o = v.toObject();
        const QJsonArray s = o.value(QStringLiteral("skarm")).toArray();
        Meddelandebox b{QSize(s.at(0).toInt(), s.at(1).toInt()), o.value(QStringLiteral("bredd")).toDouble(), {}};
        for (const QJsonValue& r : o.value(QStringLiteral("rader")).toArray()) {
            const QJsonObject rad = r.toObject();
            b.rader.push_back({rad.value(QStringLiteral("stycke")).toInt(), rad.value(QStringLiteral("text")).toString(),
                               rad.value(QStringLiteral("bredd")).toDouble()});
        }
        boxar.push_back(std::move(b));
    }
    EXPECT_EQ(boxar.size(), meddelanden.size());
    return boxar;
}

// What is wrong with the rows of each box: a break a reader finds wrong
// between two rows of one paragraph, a word cut (a row that ends neither
// at a blank nor after a hyphen: the messages hold no word wider than the
// box), a row wider than the box's text, and rows that do not give back
// the paragraph's text.
inline QStringList Meddelandefel(const std::vector<SkriptadeDialoger::Meddelandet>& meddelanden,
                                 const std::vector<Meddelandebox>& boxar) {
    QStringList fel;
    for (std::size_t i = 0; i < std::min(meddelanden.size(), boxar.size()); ++i) {
        const Meddelandebox& b = boxar[i];
        const QString vem = QStringLiteral("%1x%2 «%3»: ").arg(b.skärm.width()).arg(b.skärm.height()).arg(meddelanden[i].text);
        if (b.rader.empty()) fel << vem + QStringLiteral("inga rader");
        QStringList stycken;
        for (std::size_t k = 0; k < b.rader.size(); ++k) {
            const Meddelandebox::Rad& r = b.rader[k];
            while (stycken.size() <= r.stycke) stycken << QString();
            stycken[r.stycke] += r.text;
            if (r.bredd > b.bredd + 0.5)
                fel << vem + QStringLiteral("raden «%1» är %2 bred, texten har %3").arg(r.text).arg(r.bredd).arg(b.bredd);
            if (k + 1 < b.rader.size() && b.rader[k + 1].stycke == r.stycke) {
                const QString& nästa = b.rader[k + 1].text;
                if (const std::optional<QString> f = Radbrottsfel(r.text, nästa))
                    fel << vem + *f + QStringLiteral(": «%1» / «%2»").arg(SomLäst(r.text), SomLäst(nästa));
                // A row ends at a blank or after a hyphen; a word the box
                // could hold is not cut.
                if (!r.text.endsWith(QLatin1Char(' ')) && !r.text.endsWith(QLatin1Char('-')))
                    fel << vem + QStringLiteral("ordet delat: «%1» / «%2»").arg(SomLäst(r.text), SomLäst(nästa));
            }
        }
        if (SomLäst(stycken.join(QLatin1Char('\n'))) != SomLäst(QString(meddelanden[i].text).remove(QLatin1Char('\r'))))
            fel << vem + QStringLiteral("raderna visar «%1»").arg(SomLäst(stycken.join(QLatin1Char('\n'))));
    }
    return fel;
}

}  // namespace zok::test
