// Every number box of the windows, typed into by keys at its place with the
// same hostile texts: digits of other scripts, an exponent, hexadecimal,
// infinity, words after a number and markup code characters are no number a
// teacher reads in the box, so each is refused with the box's own message,
// which names what was typed; format characters and noncharacters never
// reach the box, which then shows, and holds, only the digits. The messages
// are written as the windows show them, the names as the labels read.
#include "tests/tools/talrutor.h"

#include "tests/support/meddelandeskarm.h"
#include "tests/support/unicodetal.h"

#include <algorithm>
#include <functional>

namespace zok::test {
namespace {

// What the teacher types, and what the message shows of it.
const char* const kFientliga[] = {
    "٣",          // Arabic-Indic three
    "３",         // full-width three
    "२",          // Devanagari two
    "1,5e3", "0x10", "0x1p1024", "∞", "inf5", "inf", "NaN",
    "12 st",      // words after a number
    "1 5",        // a blank between digits
    "2#", "3£", "@4", "ß1÷2¶", "5^2»",   // markup code characters
};

TEST_F(Talrutorna, FientligaTextVägrasMedRutansEgetMeddelande) {
    for (const Talruta& r : Alla()) {
        r.öppna();
        Textruta& ruta = r.ruta();
        SCOPED_TRACE(Txt(r.fönster, " ", ruta.Namn()).toStdString());
        for (const char* text : kFientliga) {
            SCOPED_TRACE(text);
            const QString skrivet = QString::fromUtf8(text);
            Skriv(ruta, skrivet);
            ASSERT_EQ(ruta.Text(), skrivet);
            dialoger->VäntaMeddelande(r.meddelande(skrivet), Svar::OK, r.titel);
            r.läs(ruta);
            dialoger->KontrolleraFörbrukade();
        }
        LaddaUrAllaFönster();
        TömBortkastade();
    }
}

// A box that counts something (columns, type sizes, rows, variants, counts,
// exercise numbers, whole coordinates and millimetres) holds a whole number:
// a decimal, with a comma or a point, is refused with the box's message
// naming it, and nothing of it is stored.
TEST_F(Talrutorna, DecimaltalIEnHeltalsrutaVägras) {
    int heltalsrutor = 0;
    for (const Talruta& r : Alla()) {
        if (!r.heltal) continue;
        ++heltalsrutor;
        r.öppna();
        Textruta& ruta = r.ruta();
        SCOPED_TRACE(Txt(r.fönster, " ", ruta.Namn()).toStdString());
        for (const char* text : {"2,6", "2.5", "-1,5", "3,0"}) {
            SCOPED_TRACE(text);
            const QString skrivet = QString::fromUtf8(text);
            Skriv(ruta, skrivet);
            dialoger->VäntaMeddelande(r.meddelande(skrivet), Svar::OK, r.titel);
            r.läs(ruta);
            dialoger->KontrolleraFörbrukade();
        }
        LaddaUrAllaFönster();
        TömBortkastade();
    }
    EXPECT_EQ(heltalsrutor, 26);
    // The layout window keeps the columns it had.
    frmLayout& f = Fönster<frmLayout>();
    f.Load();
    f.Show();
    KlickaVal(f.OptKolumner);
    Skriv(f.txtAntalKolumnerSvar, QStringLiteral("2"));
    Klicka(f.TxtHuvudrubrik);
    dialoger->TillåtMeddelande(QStringLiteral("Rutan ´´Antal kolumner på facitblanketten´´ ska ha ett helt tal"));
    Skriv(f.txtAntalKolumnerSvar, QStringLiteral("2,6"));
    Klicka(f.TxtHuvudrubrik);
    EXPECT_EQ(Layout().AntalKolumnerSvar, 2);
    EXPECT_EQ(f.txtAntalKolumnerSvar.Text().trimmed(), QStringLiteral("2"));
}

// A format character or noncharacter typed or pasted with a number never
// reaches the box: it shows the digits alone, and they are what is read.
TEST_F(Talrutorna, FormatteckenNårAldrigRutan) {
    const QString skrivet = QStringLiteral("\u202E3\u200B\uFEFF") + QChar(char16_t(0xFFFE));
    for (const Talruta& r : Alla()) {
        r.öppna();
        Textruta& ruta = r.ruta();
        SCOPED_TRACE(Txt(r.fönster, " ", ruta.Namn()).toStdString());
        Skriv(ruta, skrivet);
        EXPECT_EQ(ruta.Text(), QStringLiteral("3"));
        KlistraIn(ruta, QChar(char16_t(0x200B)) + QStringLiteral("4") + QChar(char16_t(0x202E)));
        EXPECT_EQ(ruta.Text(), QStringLiteral("4"));
        LaddaUrAllaFönster();
        TömBortkastade();
    }
    // Read as shown: the layout window keeps 4 columns, the graph tool a
    // coefficient of 4.
    frmLayout& f = Fönster<frmLayout>();
    f.Load();
    f.Show();
    KlickaVal(f.OptKolumner);
    KlistraIn(f.txtAntalKolumnerFrågor, QStringLiteral("\uFEFF4\u200B"));
    Klicka(f.TxtHuvudrubrik);
    EXPECT_EQ(Layout().AntalKolumnerFrågor, 4);
    EXPECT_EQ(f.txtAntalKolumnerFrågor.Text().trimmed(), QStringLiteral("4"));
}

// A multi-row box keeps the same rule for typed keys and pastes: the text of
// an exercise holds only what the box shows.
TEST_F(Talrutorna, FlerradigRutaTarIngaFormattecken) {
    RedigeraNummer() = 0;
    frmRedigera& r = Fönster<frmRedigera>();
    r.Show();
    Skriv(r.txtUppgiftText, QStringLiteral("a\u200Bb\u202Ec\uFEFF") + QChar(char16_t(0xFFFE)));
    EXPECT_EQ(r.txtUppgiftText.Text(), QStringLiteral("abc"));
    KlistraIn(r.txtSvarText, QStringLiteral("\u200B1\n2\u00AD"));
    EXPECT_EQ(r.txtSvarText.Text(), QStringLiteral("1\r\n2"));   // the box keeps its row break
}

// What a box shows is what the window reads, exactly: a sign, blanks round
// the number, and in a box of a decimal number its comma or point.
TEST_F(Talrutorna, TaletLäsesSomRutanVisarDet) {
    frmLayout& f = Fönster<frmLayout>();
    f.Load();
    f.Show();
    KlickaVal(f.OptKolumner);
    const struct {
        const char* text;
        int kolumner;
    } fall[] = {{"2", 2}, {" 3 ", 3}, {"+4", 4}, {" 5", 5}, {"\u00A06\u202F", 6}, {"\u30007\u2009", 7}};
    for (const auto& c : fall) {
        SCOPED_TRACE(c.text);
        Skriv(f.txtAntalKolumnerSvar, QString::fromUtf8(c.text));
        Klicka(f.TxtHuvudrubrik);
        EXPECT_EQ(Layout().AntalKolumnerSvar, c.kolumner);
    }
    frmVäljKurva& g = Fönster<frmVäljKurva>();
    g.Show();
    KlickaRad(g.lstKurvor, 0);
    const struct {
        const char* text;
        float värde;
    } koeff[] = {{"-2,5", -2.5F}, {"0.25", 0.25F}, {" 7 ", 7.0F}, {"", 0.0F}, {"\u00A012\u00A0", 12.0F},
                 {"1 000", 1000.0F}, {"-1\u00A0000,5", -1000.5F}, {"12\u2009345\u202F678", 12345678.0F}};
    for (const auto& c : koeff) {
        SCOPED_TRACE(c.text);
        Skriv(g.txtKoeff(2), QString::fromUtf8(c.text));
        Tabb(g.txtKoeff(2));
        EXPECT_EQ(Grafverktyget().Koeff[1][1], c.värde);
    }
}

// The formula editor's limit boxes go into the word of their sign: a mark
// that ends the word or its limits is refused before anything is drawn or
// exported, and limits without one reach the exported text whole.
TEST_F(Talrutorna, FormelgränserUtanKodtecken) {
    frmSkrivMatematikUttryck& f = Fönster<frmSkrivMatematikUttryck>();
    f.Show();
    Klicka(f.cmdIntegral(1));
    Skriv(f.Text1, f.Text1.Text() + QStringLiteral("x"));
    const struct {
        Textruta& ruta;
        const char* text;
        const char* tecken;
    } fall[] = {
        {f.txtUnderIntegral(1), "0#", "#"}, {f.txtOvanförIntegral(1), "2£", "£"},
        {f.txtUnderIntegral(1), "@1", "@"}, {f.txtOvanförIntegral(1), "1]", "]"},
        {f.txtUnderIntegral(1), "aÈb", "È"}, {f.txtOvanförIntegral(1), "É", "É"},
    };
    for (const auto& c : fall) {
        SCOPED_TRACE(c.text);
        Skriv(c.ruta, QString::fromUtf8(c.text));
        dialoger->VäntaMeddelande(Txt("Tecknet ", QString::fromUtf8(c.tecken), " kan inte stå i en gräns, som i ´´",
                                      QString::fromUtf8(c.text), "´´."),
                                  Svar::OK);
        Klicka(f.cmdGranska);
        dialoger->KontrolleraFörbrukade();
        EXPECT_FALSE(f.cmdExportera.Enabled());
        Skriv(c.ruta, QString());
    }
    Skriv(f.txtUnderIntegral(1), QStringLiteral("0"));
    Skriv(f.txtOvanförIntegral(1), QStringLiteral("þ÷2"));
    Klicka(f.cmdGranska);
    ASSERT_TRUE(f.cmdExportera.Enabled());
    Klicka(f.cmdExportera);
    EXPECT_EQ(Fönster<frmRedigera>().txtKodFrånSkrivUttryck.Text(), QStringLiteral("#È0£þ÷2@x#"));
}

// The classes of Unicode's data through every box of every window, one box
// a test: every other script's ten digits, every spelling of an exponent
// and every blank between digits other than one between groups of three
// are refused with the box's message naming what was typed (every blank
// shown as U+0020); a blank of every kind round a number reads as the
// number written without it does, and one between groups of three as the
// number written with the ASCII blank, which reads as the digits do.
class TalrutornasKlasser : public Talrutorna, public ::testing::WithParamInterface<std::size_t> {
protected:
    // The messages the window shows when the text is typed (pasted, for a
    // character no key of the box types) and read. A text the window may
    // take is typed into the window as the test began, and the next text
    // too: a taken number may add exercises or move a window on.
    QStringList Utfall(const Talruta& r, const QString& text, bool kanTas = true) {
        if (m_tagen || kanTas) {
            TearDown();
            SetUp();
            dialoger->TillåtAlla();
            r.öppna();
        }
        m_tagen = kanTas;
        Textruta& ruta = r.ruta();
        Skriv(ruta, text);
        if (ruta.Text() != text) KlistraIn(ruta, text);
        EXPECT_EQ(ruta.Text(), text);
        const qsizetype före = dialoger->Visade().size();
        const std::size_t föreRutor = dialoger->VisadeMeddelanden().size();
        r.läs(ruta);
        for (std::size_t i = föreRutor; i < dialoger->VisadeMeddelanden().size(); ++i)
            if (std::find(m_rutor.begin(), m_rutor.end(), dialoger->VisadeMeddelanden()[i]) == m_rutor.end())
                m_rutor.push_back(dialoger->VisadeMeddelanden()[i]);
        // The random exercises of a taken count may hold duplicates, which
        // the window removes with a notice.
        QStringList visade = dialoger->Visade().mid(före);
        visade.removeIf([](const QString& m) { return m.startsWith(QStringLiteral("ZOKX har tagit bort ")); });
        return visade;
    }
    void Vägras(const Talruta& r, const QString& text, const QString& visat) {
        EXPECT_EQ(Utfall(r, text, false), QStringList{r.meddelande(visat)}) << Koder(text);
    }
    static std::string Koder(const QString& text) {
        std::string s;
        for (char32_t c : text.toUcs4()) s += QString::asprintf(" U+%04X", static_cast<uint>(c)).toStdString();
        return s;
    }
    bool m_tagen = false;
    // Every message box the window showed, once.
    std::vector<SkriptadeDialoger::Meddelandet> m_rutor;
};

TEST_P(TalrutornasKlasser, UnicodesKlasserLäsesSomLärarenLäserDem) {
    const std::vector<Talruta> alla = Alla();
    const Talruta& r = alla.at(GetParam());
    // Every prompt is answered and recorded: a window's refusal, its range
    // message for a number it does not take, a question after a taken one.
    dialoger->TillåtAlla();
    r.öppna();
    SCOPED_TRACE(Txt(r.fönster, " ", r.ruta().Namn()).toStdString());
    for (const QString& siffror : SkrifternasSiffror()) Vägras(r, siffror, siffror);
    for (const QString& e : Exponentstavningar()) Vägras(r, e, e);
    const QStringList tolv = Utfall(r, QStringLiteral("12")), tusen = Utfall(r, QStringLiteral("1000"));
    const QStringList grupperat = Utfall(r, QStringLiteral("1 000"));
    if (r.tusental) {
        // A message that names what was typed names "1 000" where it named 1000.
        EXPECT_EQ(QStringList(grupperat).replaceInStrings(QStringLiteral("1 000"), QStringLiteral("1000")), tusen);
    } else {
        // A code of ones and zeros is no number in thousands.
        EXPECT_EQ(grupperat, QStringList{r.meddelande(QStringLiteral("1 000"))});
    }
    for (char32_t b : Blanksteg()) {
        // A control character never reaches a box.
        if (QChar::category(b) == QChar::Other_Control) continue;
        const QString s = Tecknet(b);
        EXPECT_EQ(Utfall(r, s + QStringLiteral("12") + s), tolv) << Koder(s);
        EXPECT_EQ(Utfall(r, QStringLiteral("1") + s + QStringLiteral("000")), grupperat) << Koder(s);
        Vägras(r, QStringLiteral("1") + s + s + QStringLiteral("000"), QStringLiteral("1  000"));
        Vägras(r, QStringLiteral("10") + s + QStringLiteral("00"), QStringLiteral("10 00"));
        Vägras(r, QStringLiteral("1") + s + QStringLiteral("5"), QStringLiteral("1 5"));
    }
    for (const char* text : {"1 0000", "1 000 0", "1000 000", "1,000 5"})
        Vägras(r, QString::fromUtf8(text), QString::fromUtf8(text));

    // Every message the window gave, shown as the program shows it on both
    // screens: no row of it parts a number from its groups of three or its
    // sign, leaves a closing quote or stop alone, runs past the box or
    // loses text.
    ASSERT_FALSE(m_rutor.empty());
    for (const QSize skärm : {QSize(1280, 1024), QSize(1920, 1080)}) {
        const QStringList fel = Meddelandefel(m_rutor, VisaPåSkärm(QStringLiteral(ZOK_MEDDELANDEVISARE), m_rutor, skärm));
        EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(VarjeRuta, TalrutornasKlasser, ::testing::Range<std::size_t>(0, Talrutorna::Alla().size()));

// The check of the messages' rows sees a number broken where Qt breaks it
// by its own rules: every box's message for numbers in groups of three,
// shown with the text as written, breaks some inside a number and some
// before the closing quote, on both screens; shown as the program shows
// them, none.
TEST(Meddelanderader, EttTalBrutetISinaTusentalSes) {
    std::vector<SkriptadeDialoger::Meddelandet> meddelanden;
    for (const Talruta& r : Talrutorna::Alla())
        for (const char* tal : {"1 000", "12 345", "1 000 000", "1000 000", "250 000,5"})
            meddelanden.push_back({r.meddelande(QString::fromUtf8(tal)), r.titel, Knappar::OK});
    for (const QSize skärm : {QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(skärm.width());
        const QString program = QStringLiteral(ZOK_MEDDELANDEVISARE);
        const QStringList planterat = Meddelandefel(meddelanden, VisaPåSkärm(program, meddelanden, skärm, true));
        EXPECT_FALSE(planterat.filter(QStringLiteral("talet delat mellan sina tusental")).isEmpty());
        EXPECT_FALSE(planterat.filter(QStringLiteral("citattecknet ensamt först på raden")).isEmpty());
        const QStringList fel = Meddelandefel(meddelanden, VisaPåSkärm(program, meddelanden, skärm));
        EXPECT_TRUE(fel.isEmpty()) << fel.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}

// A refusal that quotes a number written with any blank the boxes' reader
// takes between its groups of three (asked of the reader, over every code
// point) shows the number whole on its row on both screens: the blanks
// that hold it are every one the reader takes, Unicode's spaces (Zs) among
// them. The line feed and the carriage return are left aside: in a message
// they are its own row break ("\r\n"), which begins a row wherever it stands.
TEST(Meddelanderader, TaletHållsIhopVidVarjeBlankLäsarenTar) {
    const std::vector<char32_t> blanka = LäsarensBlanksteg();
    VarjeKodpunkt([&](char32_t c) {
        if (QChar::category(c) != QChar::Separator_Space) return;
        EXPECT_NE(std::find(blanka.begin(), blanka.end(), c), blanka.end()) << Txt("U+", QString::number(c, 16)).toStdString();
    });
    const char* talen[] = {"1#000", "12#345", "1#000#000", "250#000,5"};
    std::vector<SkriptadeDialoger::Meddelandet> meddelanden;
    std::size_t k = 0;
    for (const char32_t b : blanka) {
        if (b == U'\n' || b == U'\r') continue;
        for (const Talruta& r : Talrutorna::Alla()) {
            const QString tal = QString::fromUtf8(talen[k++ % std::size(talen)]).replace(QLatin1Char('#'), Tecknet(b));
            meddelanden.push_back({r.meddelande(tal), r.titel, Knappar::OK});
        }
    }
    ASSERT_GE(meddelanden.size(), 20 * Talrutorna::Alla().size());
    for (const QSize skärm : {QSize(1280, 1024), QSize(1920, 1080)}) {
        SCOPED_TRACE(skärm.width());
        const QStringList fel =
            Meddelandefel(meddelanden, VisaPåSkärm(QStringLiteral(ZOK_MEDDELANDEVISARE), meddelanden, skärm));
        EXPECT_EQ(fel.filter(QStringLiteral("talet delat mellan sina tusental")).size(), 0);
        EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
}  // namespace zok::test
