// Saved selections: the file content byte for byte, the reading rule, the
// code check, the name check, and the file operations on a real folder,
// including a symbolic link that leads out of it and writes that fail.
#include "output/valfil.h"

#include "core/dispatcher.h"
#include "core/momenttabell.h"
#include "core/uppgiftsplatser.h"
#include "tests/core/qt_utskrift.h"
#include "topics/moment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace zok::test {
namespace {

// Gives the raw bytes of a file, so that line ends and quotes can be compared exactly. A file that
// can't be opened gives the marker "(saknas)", which keeps a missing file apart from an empty one.
QByteArray Läs(const QString& fil) {
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly)) return "(saknas)";
    return f.readAll();
}

// Puts bytes on disk without going through SparaValfil, so that tests can plant content the save
// would refuse. A failed ASSERT here leaves only this helper; the calling test goes on.
void Skriv(const QString& fil, const QByteArray& innehåll) {
    QFile f(fil);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(innehåll), innehåll.size());
}

// Each test gets a new fixture object and with it a folder of its own, so no test sees files left
// by another.
class Valfil : public ::testing::Test {
protected:
    // The code check needs both the topic table and the registered generators, so both are rebuilt
    // here from a cleared state. FörberedMapp returns a message on failure and nothing on success,
    // hence ASSERT_FALSE.
    void SetUp() override {
        ASSERT_TRUE(rot.isValid());
        AvregistreraAllaMoment();
        TömMomenttabell();
        FyllMomenttabell();
        RegistreraMomentgeneratorer();
        mapp = ValfilsmappPå(rot.path());
        ASSERT_FALSE(FörberedMapp(mapp).has_value());
    }
    // The generators and the exercise slots are shared by the whole program and must be reset for
    // the tests that follow. The folder needs no step here, as rot removes it when the fixture is
    // destroyed.
    void TearDown() override {
        AvregistreraAllaMoment();
        ÅterställUppgiftsplatser();
    }
    // The plain path of a name in the folder, with no name check, for looking at a file or
    // planting one behind the back of the functions under test.
    QString Fil(const QString& namn) const { return mapp + QLatin1Char('/') + namn; }

    QTemporaryDir rot;
    QString mapp;
};

// A saved selection is its codes in one pair of quotes followed by CR LF, so 8 digits make 12
// bytes, and the empty selection still makes 4.
TEST(ValfilInnehåll, ByteFörByte) {
    EXPECT_EQ(Valfilsinnehåll(QString()), QByteArray::fromHex("22220D0A"));
    EXPECT_EQ(Valfilsinnehåll(QStringLiteral("03124705")), QByteArray::fromHex("223033313234373035220D0A"));

    // Each exercise becomes four digits, topic then number, both padded to two: topic 3 number 12
    // gives 0312, and topic 1 number 1 gives 0101. Slots count from 1 and keep their order.
    Urval u;
    EXPECT_EQ(KoderFrånUrvalet(u), QString());
    u.AntalValda = 3;
    u.ValtMoment(1) = 3;
    u.ValtNummer(1) = 12;
    u.ValtMoment(2) = 47;
    u.ValtNummer(2) = 5;
    u.ValtMoment(3) = 1;
    u.ValtNummer(3) = 1;
    EXPECT_EQ(KoderFrånUrvalet(u), QStringLiteral("031247050101"));
}

// The item read last wins, whether items are parted by commas or line ends. A line end that closes
// the last line starts no new item, but one more empty line does, and then the result is empty.
TEST(ValfilInnehåll, LäsregelnGerFilensSistaPost) {
    const struct {
        const char* innehåll;
        const char* post;
    } fall[] = {
        {"", ""},                                   // an empty file
        {"\"\"\r\n", ""},                           // the empty selection
        {"\"03124705\"\r\n", "03124705"},
        {"\"0101\"\r\n\"4705\"\r\n", "4705"},       // two lines: the second
        {"\"0101\",\"4705\"\r\n", "4705"},          // two items on a line: the second
        {"0101\r\n", "0101"},                       // without quotes
        {"   \"0101\"\r\n", "0101"},                // leading blanks skipped
        {"\"0101\" skräp\r\n", "0101"},             // after the closing quote: skipped
        {"\"0101\"\n\"4705\"\n", "4705"},           // line feeds alone
        {"\"4705\"", "4705"},                       // no line end at all
        {"\"47,05\"\r\n", "47,05"},                 // a comma inside the quotes
        {"\"4705\"\r\n\r\n", ""},                   // an empty last line is an empty item
    };
    for (const auto& f : fall)
        EXPECT_EQ(SistaPosten(QByteArray(f.innehåll)), QString::fromLatin1(f.post)) << f.innehåll;
}

// The rows also fix the order of the checks: "4705 " has five characters and is thus incomplete
// too, yet the foreign character is what gets reported. Known codes before a bad one don't help:
// 47053501 is refused for its second code, 3501.
TEST_F(Valfil, KodkontrollenGodtarBaraHelaKändaKoder) {
    const struct {
        QString koder;
        const char* fel;   // nullptr: accepted
    } fall[] = {
        {QString(), nullptr},
        {QStringLiteral("0101"), nullptr},
        {QStringLiteral("47754701470147010131"), nullptr},   // duplicates kept, last types of topics
        {QStringLiteral("4705 "), "den innehåller andra tecken än siffror"},
        {QStringLiteral("47-5"), "den innehåller andra tecken än siffror"},
        {QStringLiteral("4705470a"), "den innehåller andra tecken än siffror"},
        {QStringLiteral("47"), "den innehåller en ofullständig uppgiftskod"},
        {QStringLiteral("470"), "den innehåller en ofullständig uppgiftskod"},
        {QStringLiteral("470501"), "den innehåller en ofullständig uppgiftskod"},
        {QStringLiteral("4705010"), "den innehåller en ofullständig uppgiftskod"},
        {QStringLiteral("4776"), nullptr},   // beyond the 75 offered, but the generator answers it
        {QStringLiteral("4777"), "koden 4777 hör inte till någon uppgift i ZOK"},
        {QStringLiteral("4700"), "koden 4700 hör inte till någon uppgift i ZOK"},
        {QStringLiteral("47053501"), "koden 3501 hör inte till någon uppgift i ZOK"},   // a topic without types
        {QStringLiteral("0001"), "koden 0001 hör inte till någon uppgift i ZOK"},
        {QStringLiteral("6701"), "koden 6701 hör inte till någon uppgift i ZOK"},
    };
    for (const auto& f : fall) {
        // A code string wrongly accepted shows up as "(godtogs)" in the failure text instead of an
        // empty string.
        const std::optional<QString> fel = Kodfel(f.koder);
        if (f.fel) {
            EXPECT_EQ(fel.value_or(QStringLiteral("(godtogs)")), QString::fromUtf8(f.fel)) << f.koder.toStdString();
        } else
            EXPECT_FALSE(fel.has_value()) << f.koder.toStdString() << ": " << fel->toStdString();
    }
    // The limit counts exercises, not different ones: the same code 100 times (400 digits) passes,
    // and once more is refused.
    EXPECT_FALSE(Kodfel(QStringLiteral("4701").repeated(100)).has_value());
    EXPECT_EQ(Kodfel(QStringLiteral("4701").repeated(101)).value_or(QString()),
              QStringLiteral("den innehåller 101 uppgifter, men du kan högst välja 100"));

    // Decoding keeps order and duplicates. Unlike Kodfel it has no message to give and throws on
    // an incomplete code, so text from a file has to pass Kodfel first.
    const std::vector<Kod> koder = AvkodaKoder(QStringLiteral("031247054705"));
    EXPECT_EQ(koder, (std::vector<Kod>{{3, 12}, {47, 5}, {47, 5}}));
    EXPECT_THROW(AvkodaKoder(QStringLiteral("470")), OgiltigtArgument);
}

// Asks the name check directly. Later tests meet the same messages through loading, saving and
// renaming, so a changed wording has to be changed there too.
TEST(ValfilNamn, EnKontrollFörAllaFyraOperationerna) {
    // The limit is in UTF-8 bytes, not characters: 124 letters of two bytes each just fit, and a
    // single x after them makes 249 and is refused.
    const QString långtÅ = QString(124, QChar(u'å'));   // 248 bytes
    const char* förLångt =
        "Filnamnet är för långt: det får vara högst 248 byte, och å, ä och ö räknas som två. Välj ett kortare namn. ";
    const char* ogiltigt = "Filnamnet innehåller ett tecken som inte kan användas. ";
    // The surrogate rows hold halves with no partner, or a pair in the wrong order (low before
    // high). Such text has no valid UTF-8 form, whereas the whole pair in the last row has one and
    // is accepted.
    const struct {
        QString namn;
        const char* fel;
    } fall[] = {
        {QString(), "Skriv vad filen skall heta. "},
        {QStringLiteral("   "), "Skriv vad filen skall heta. "},
        {QStringLiteral("."), "Filnamnet \".\" kan inte användas. Välj ett annat namn. "},
        {QStringLiteral(".."), "Filnamnet \"..\" kan inte användas. Välj ett annat namn. "},
        {QStringLiteral("../hemligt"), "Filnamnet får inte innehålla / eller \\ . "},
        {QStringLiteral("/etc/passwd"), "Filnamnet får inte innehålla / eller \\ . "},
        {QStringLiteral("..\\..\\x"), "Filnamnet får inte innehålla / eller \\ . "},
        {QStringLiteral("Prov\t7B"), "Filnamnet får inte innehålla styrtecken. "},
        {QStringLiteral("Prov\n7B"), "Filnamnet får inte innehålla styrtecken. "},
        {QStringLiteral("Prov") + QChar(0x7f), "Filnamnet får inte innehålla styrtecken. "},
        {QStringLiteral("Prov") + QChar(0x85), "Filnamnet får inte innehålla styrtecken. "},
        {långtÅ + QStringLiteral("x"), förLångt},
        {QString(249, QChar(u'x')), förLångt},
        {QString(255, QChar(u'x')), förLångt},
        {QStringLiteral("Prov") + QChar(0xD800), ogiltigt},
        {QChar(0xDC00) + QStringLiteral("Prov"), ogiltigt},
        {QStringLiteral("Prov") + QChar(0xDE00) + QChar(0xD800), ogiltigt},
        {QStringLiteral("Prov 7B"), nullptr},
        {QStringLiteral("Ålänningar på ön"), nullptr},
        {QStringLiteral(" med blanka runt "), nullptr},
        {QStringLiteral("prov.v2.txt"), nullptr},
        {QStringLiteral("a..b"), nullptr},
        {QString(248, QChar(u'x')), nullptr},
        {långtÅ, nullptr},
        {QStringLiteral("Prov ") + QString::fromUtf8("\xF0\x9F\x98\x80"), nullptr},   // a whole surrogate pair
    };
    for (const auto& f : fall) {
        const std::optional<QString> fel = Namnfel(f.namn);
        if (f.fel) {
            EXPECT_EQ(fel.value_or(QStringLiteral("(godtogs)")), QString::fromUtf8(f.fel)) << f.namn.toStdString();
        } else
            EXPECT_FALSE(fel.has_value()) << f.namn.toStdString();
    }
}

TEST_F(Valfil, SparaSkriverFilenByteFörByteOchLäsningGerTillbakaKoderna) {
    // The file operations return an optional message for the teacher: no value means that the
    // operation succeeded, so success is asserted with FALSE.
    ASSERT_FALSE(SparaValfil(mapp, QStringLiteral("Prov 7B"), QStringLiteral("47054701")));
    EXPECT_EQ(Läs(Fil(QStringLiteral("Prov 7B"))), QByteArray("\"47054701\"\r\n"));
    ASSERT_FALSE(SparaValfil(mapp, QStringLiteral("tom"), QString()));
    EXPECT_EQ(Läs(Fil(QStringLiteral("tom"))), QByteArray::fromHex("22220D0A"));

    const Läsresultat l = LäsValfil(mapp, QStringLiteral("Prov 7B"));
    EXPECT_FALSE(l.fel.has_value());
    EXPECT_EQ(l.koder, QStringLiteral("47054701"));
    EXPECT_EQ(LäsValfil(mapp, QStringLiteral("tom")).koder, QString());

    // Read and written again: the same bytes.
    ASSERT_FALSE(SparaValfil(mapp, QStringLiteral("kopia"), l.koder));
    EXPECT_EQ(Läs(Fil(QStringLiteral("kopia"))), Läs(Fil(QStringLiteral("Prov 7B"))));

    // Replacing keeps the name and writes the new content.
    ASSERT_FALSE(SparaValfil(mapp, QStringLiteral("Prov 7B"), QStringLiteral("4775")));
    EXPECT_EQ(Läs(Fil(QStringLiteral("Prov 7B"))), QByteArray("\"4775\"\r\n"));
    // The list is sorted without regard to case: by plain character codes "Prov 7B" would come
    // before "kopia".
    EXPECT_EQ(Valfiler(mapp), (QStringList{QStringLiteral("kopia"), QStringLiteral("Prov 7B"), QStringLiteral("tom")}));

    // A selection that the program could not load again is not written.
    EXPECT_EQ(SparaValfil(mapp, QStringLiteral("noll"), QStringLiteral("0000")).value_or(QString()),
              QStringLiteral("Valet kan inte sparas: koden 0000 hör inte till någon uppgift i ZOK. "));
    // The codes are checked before anything is written, so a refused save leaves no empty file
    // behind.
    EXPECT_FALSE(QFile::exists(Fil(QStringLiteral("noll"))));
}

// Only the last item is judged: with 9901 on the first line and 4799 on the second, the message
// names 4799. The oversized file holds nothing but digits, and its size is reported rather than
// its number of codes.
TEST_F(Valfil, EnFelaktigFilGerMeddelandeMedNamnOchSkäl) {
    const struct {
        QByteArray innehåll;
        const char* skäl;
    } fall[] = {
        {"\"0312x\"\r\n", "den innehåller andra tecken än siffror"},
        {"\"470501\"\r\n", "den innehåller en ofullständig uppgiftskod"},
        {"\"9901\"\r\n\"4799\"\r\n", "koden 4799 hör inte till någon uppgift i ZOK"},
        {"<html>\n</html>\n", "den innehåller andra tecken än siffror"},
        {QByteArray("\"") + QByteArray("4701").repeated(101) + "\"\r\n",
         "den innehåller 101 uppgifter, men du kan högst välja 100"},
        {QByteArray(kStörstaValfil + 1, '1'), "den är för stor för att vara en fil med sparade val"},
    };
    for (const auto& f : fall) {
        // The same name is used for every case; Skriv truncates, so nothing of the previous
        // content remains.
        Skriv(Fil(QStringLiteral("trasig")), f.innehåll);
        const Läsresultat l = LäsValfil(mapp, QStringLiteral("trasig"));
        EXPECT_EQ(l.fel.value_or(QString()),
                  QStringLiteral("Filen \"trasig\" kan inte hämtas: ") + QString::fromUtf8(f.skäl) + QStringLiteral(". "));
    }
    EXPECT_EQ(LäsValfil(mapp, QStringLiteral("finns inte")).fel.value_or(QString()),
              QStringLiteral("Det finns ingen fil som heter \"finns inte\" i mappen ") + QDir::toNativeSeparators(mapp) +
                  QStringLiteral(". "));
    // A folder with the wanted name exists but can't be loaded, and gets a message of its own,
    // different from that of a missing file.
    ASSERT_TRUE(QDir(mapp).mkdir(QStringLiteral("en mapp")));
    EXPECT_EQ(LäsValfil(mapp, QStringLiteral("en mapp")).fel.value_or(QString()),
              QStringLiteral("\"en mapp\" är ingen fil med sparade val. "));
    EXPECT_EQ(LäsValfil(mapp, QStringLiteral("../x")).fel.value_or(QString()),
              QStringLiteral("Filnamnet får inte innehålla / eller \\ . "));
}

// Saving to an existing name replaces the file, but renaming to one is refused, since it would
// destroy another selection. Both files must keep their bytes.
TEST_F(Valfil, NyttNamnPåEnFilSomFinnsBehållerBådaFilerna) {
    ASSERT_FALSE(SparaValfil(mapp, QStringLiteral("7A"), QStringLiteral("4701")));
    ASSERT_FALSE(SparaValfil(mapp, QStringLiteral("7B"), QStringLiteral("4702")));
    EXPECT_EQ(BytNamnPåValfil(mapp, QStringLiteral("7A"), QStringLiteral("7B")).value_or(QString()),
              QStringLiteral("Det finns redan en fil som heter \"7B\". Välj ett annat namn. "));
    EXPECT_EQ(Läs(Fil(QStringLiteral("7A"))), QByteArray("\"4701\"\r\n"));
    EXPECT_EQ(Läs(Fil(QStringLiteral("7B"))), QByteArray("\"4702\"\r\n"));

    // A dot in the name is kept as typed, and no file extension is added.
    EXPECT_FALSE(BytNamnPåValfil(mapp, QStringLiteral("7A"), QStringLiteral("Prov åk 7.a")));
    EXPECT_EQ(Valfiler(mapp), (QStringList{QStringLiteral("7B"), QStringLiteral("Prov åk 7.a")}));
    EXPECT_EQ(Läs(Fil(QStringLiteral("Prov åk 7.a"))), QByteArray("\"4701\"\r\n"));

    EXPECT_TRUE(BytNamnPåValfil(mapp, QStringLiteral("saknas"), QStringLiteral("ny")).has_value());
    EXPECT_EQ(BytNamnPåValfil(mapp, QStringLiteral("7B"), QStringLiteral("../7B")).value_or(QString()),
              QStringLiteral("Filnamnet får inte innehålla / eller \\ . "));
    EXPECT_TRUE(QFile::exists(Fil(QStringLiteral("7B"))));

    EXPECT_FALSE(TaBortValfil(mapp, QStringLiteral("7B")));
    EXPECT_EQ(Valfiler(mapp), QStringList{QStringLiteral("Prov åk 7.a")});
    // Removing a file already gone is reported, not passed over in silence.
    EXPECT_TRUE(TaBortValfil(mapp, QStringLiteral("7B")).has_value());
}

// Where a link leads decides, not where it lies: all four operations refuse one that leaves the
// folder, while a link to a file inside is read as usual.
TEST_F(Valfil, EnLänkUtUrMappenAnvändsInte) {
    QTemporaryDir utanför;
    const QString offer = utanför.filePath(QStringLiteral("offer"));
    Skriv(offer, "\"4701\"\r\n");
    ASSERT_TRUE(QFile::link(offer, Fil(QStringLiteral("länk"))));
    // A link whose target doesn't exist. QFile::exists follows links and would answer false for
    // it, as for a free name, yet saving must not create the target outside the folder.
    ASSERT_TRUE(QFile::link(utanför.filePath(QStringLiteral("saknas")), Fil(QStringLiteral("död länk"))));
    Skriv(Fil(QStringLiteral("inne")), "\"4702\"\r\n");
    ASSERT_TRUE(QFile::link(Fil(QStringLiteral("inne")), Fil(QStringLiteral("inre länk"))));

    const QString utUr = QStringLiteral("Filen \"länk\" pekar ut ur mappen ") + QDir::toNativeSeparators(mapp) +
                         QStringLiteral(" och används inte. ");
    EXPECT_EQ(LäsValfil(mapp, QStringLiteral("länk")).fel.value_or(QString()), utUr);
    EXPECT_EQ(SparaValfil(mapp, QStringLiteral("länk"), QStringLiteral("4775")).value_or(QString()), utUr);
    EXPECT_TRUE(TaBortValfil(mapp, QStringLiteral("länk")).has_value());
    EXPECT_TRUE(BytNamnPåValfil(mapp, QStringLiteral("länk"), QStringLiteral("x")).has_value());
    EXPECT_TRUE(SparaValfil(mapp, QStringLiteral("död länk"), QStringLiteral("4775")).has_value());
    // The outside file is compared only after load, save, remove and rename have all been tried on
    // its link.
    EXPECT_EQ(Läs(offer), QByteArray("\"4701\"\r\n"));
    EXPECT_FALSE(QFile::exists(utanför.filePath(QStringLiteral("saknas"))));

    // A link to a file of the folder is a file of the folder.
    EXPECT_EQ(LäsValfil(mapp, QStringLiteral("inre länk")).koder, QStringLiteral("4702"));
}

// Writes beyond this many bytes fail, for every user (root included).
class Filgräns {
public:
    // Lowers only the soft limit; the hard one stays, so the destructor may raise the limit again
    // without privileges. The limit holds for the whole process, output files included, so keep an
    // object of this class alive only around the write under test.
    explicit Filgräns(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &m_förra);
        // Must come before the limit: by default SIGXFSZ ends the process, but when it is ignored
        // the write fails with an error that the save can report.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_förra;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // The limit is lifted before the signal handling is put back, so no write can raise the signal
    // in between.
    ~Filgräns() {
        setrlimit(RLIMIT_FSIZE, &m_förra);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still needs its own.
    Filgräns(const Filgräns&) = delete;
    Filgräns& operator=(const Filgräns&) = delete;

private:
    rlimit m_förra{};
    void (*m_signal)(int) = nullptr;
};

TEST_F(Valfil, EnMisslyckadSparningLämnarDenGamlaFilenHel) {
    ASSERT_FALSE(SparaValfil(mapp, QStringLiteral("Prov"), QStringLiteral("4705")));
    std::optional<QString> fel;
    {
        // The new content is 12 digits, two quotes and CR LF, 16 bytes in all, so the write fails
        // partway at 4. Only the save is inside the block; the checks run with the old limit back.
        const Filgräns gräns(4);
        fel = SparaValfil(mapp, QStringLiteral("Prov"), QStringLiteral("470547014702"));
    }
    EXPECT_EQ(fel.value_or(QString()), QStringLiteral("Filen \"Prov\" kunde inte sparas i mappen ") +
                                           QDir::toNativeSeparators(mapp) +
                                           QStringLiteral(". Den tidigare filen med det namnet finns kvar oförändrad. "));
    EXPECT_EQ(Läs(Fil(QStringLiteral("Prov"))), QByteArray("\"4705\"\r\n"));
    EXPECT_EQ(Valfiler(mapp), QStringList{QStringLiteral("Prov")});   // no temporary file left
}

// The longest name saves again and again: the temporary name of the atomic
// save fits the file system too. Names one byte longer are refused with the
// limit in the message, and two names that differ only in lone surrogates
// never reach one file.
TEST_F(Valfil, DetLängstaNamnetSparasOmOchOm) {
    // Both names fill the limit exactly, one with one-byte letters and one with half as many
    // two-byte letters.
    for (const QString& namn : {QString(kLängstaNamnBytes, QChar(u'x')), QString(kLängstaNamnBytes / 2, QChar(u'ö'))}) {
        // From the second round on the file exists, so replacing it is tried at full name length
        // and not just creating it.
        for (const char* koder : {"4705", "4701", "47054701"}) {
            EXPECT_FALSE(SparaValfil(mapp, namn, QString::fromLatin1(koder)).has_value()) << koder;
            EXPECT_EQ(LäsValfil(mapp, namn).koder, QString::fromLatin1(koder));
        }
        // Renaming away and back shows that the longest name is valid as both source and target.
        // The removal afterwards is needed for the empty list at the end.
        EXPECT_FALSE(BytNamnPåValfil(mapp, namn, QStringLiteral("kort")).has_value());
        EXPECT_FALSE(BytNamnPåValfil(mapp, QStringLiteral("kort"), namn).has_value());
        EXPECT_FALSE(TaBortValfil(mapp, namn).has_value());
    }
    EXPECT_TRUE(SparaValfil(mapp, QString(kLängstaNamnBytes + 1, QChar(u'x')), QStringLiteral("4705"))
                    .value_or(QString())
                    .contains(QStringLiteral("högst 248 byte")));
    // Converted to UTF-8, both lone halves would turn into the same replacement character and so
    // name the same file.
    EXPECT_TRUE(SparaValfil(mapp, QStringLiteral("a") + QChar(0xD800), QStringLiteral("4705")).has_value());
    EXPECT_TRUE(SparaValfil(mapp, QStringLiteral("a") + QChar(0xDC00), QStringLiteral("4705")).has_value());
    EXPECT_TRUE(Valfiler(mapp).isEmpty());
}

TEST_F(Valfil, EnSkrivskyddadMappBehållerDenGamlaFilen) {
    // Permissions don't bind root, so the save would succeed and the test would fail for no
    // reason.
    if (geteuid() == 0) GTEST_SKIP() << "root skriver i skrivskyddade mappar";
    ASSERT_FALSE(SparaValfil(mapp, QStringLiteral("Prov"), QStringLiteral("4705")));
    // The folder can be read and entered but takes no new entries. The old file itself stays
    // writable, so a save that wrote straight into it would succeed here and lose the old
    // selection.
    QFile::setPermissions(mapp, QFile::ReadOwner | QFile::ExeOwner);
    const std::optional<QString> fel = SparaValfil(mapp, QStringLiteral("Prov"), QStringLiteral("4701"));
    // Write permission is given back before the checks, so that the temporary folder can be
    // removed even when one of them fails.
    QFile::setPermissions(mapp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(fel.has_value());
    EXPECT_EQ(Läs(Fil(QStringLiteral("Prov"))), QByteArray("\"4705\"\r\n"));
}

// An ordinary file now has the folder's path. Preparing says that the folder could not be created,
// while saving and loading say that it doesn't exist.
TEST_F(Valfil, EnMappSomBlivitEnFilGerMeddelanden) {
    ASSERT_TRUE(QDir(mapp).removeRecursively());
    Skriv(mapp, "ingen mapp");
    const QString saknas =
        QStringLiteral("Mappen ") + QDir::toNativeSeparators(mapp) + QStringLiteral(" för dina sparade val finns inte. ");
    EXPECT_EQ(FörberedMapp(mapp).value_or(QString()),
              QStringLiteral("Mappen ") + QDir::toNativeSeparators(mapp) +
                  QStringLiteral(" för dina sparade val kunde inte skapas. "));
    EXPECT_EQ(SparaValfil(mapp, QStringLiteral("Prov"), QStringLiteral("4705")).value_or(QString()), saknas);
    EXPECT_EQ(LäsValfil(mapp, QStringLiteral("Prov")).fel.value_or(QString()), saknas);
    // Listing has no way to return a message, so a missing folder gives an empty list.
    EXPECT_TRUE(Valfiler(mapp).isEmpty());
    EXPECT_EQ(Läs(mapp), QByteArray("ingen mapp"));
}

}  // namespace
}  // namespace zok::test
