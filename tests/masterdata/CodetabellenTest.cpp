// The code tables a new data store comes with: the countries from the
// iso-codes lists and their translations, the delivery terms and the
// transport modes; a table the clerk has filled is left alone.
#include "Stammdatenbestand.h"

#include "masterdata/Codetabellen.h"
#include "platform/sys/MessageCatalog.h"

#include <QDir>
#include <QtEndian>

namespace codetabellentest {

// A compiled gettext catalog of these translations, in the given byte order.
QByteArray katalog(const QList<std::pair<QByteArray, QByteArray>> &eintraege, bool grossEndian = false)
{
    // The header entry (empty original) comes first, as msgfmt writes it.
    QList<std::pair<QByteArray, QByteArray>> alle{{QByteArray(), "Content-Type: text/plain; charset=UTF-8\n"}};
    alle += eintraege;
    // Gettext finds originals by binary search, so a catalog keeps them sorted by bytes; the empty
    // original of the header entry sorts to the front.
    std::sort(alle.begin(), alle.end());
    const quint32 anzahl = quint32(alle.size());
    const quint32 originale = 28;
    // Offsets count from the start of the file: 28 bytes of header, a table of 8 bytes per entry
    // for the originals, one for the translations, then the texts. With the header entry and one
    // translation, anzahl is 2, the second table starts at 28 + 16 = 44 and the texts at 60.
    const quint32 uebersetzungen = originale + 8 * anzahl;
    quint32 daten = uebersetzungen + 8 * anzahl;
    QByteArray kopf;
    // Sized in full beforehand, because wort writes in place and does not extend its target.
    QByteArray tabellen(16 * anzahl, '\0');
    QByteArray texte;
    const auto wort = [grossEndian](QByteArray &ziel, qsizetype an, quint32 wert) {
        if (grossEndian)
            qToBigEndian(wert, ziel.data() + an);
        else
            qToLittleEndian(wert, ziel.data() + an);
    };
    for (quint32 i = 0; i < anzahl; ++i) {
        for (int seite = 0; seite < 2; ++seite) {
            const QByteArray &text = seite == 0 ? alle[i].first : alle[i].second;
            // A table entry is a length, without the closing zero byte, and an offset. Originals
            // fill the first half and translations the second: with two entries, the translation
            // of entry 1 lies at 8 * (2 + 1) = 24.
            wort(tabellen, 8 * (seite * anzahl + i), quint32(text.size()));
            // texte.size() is the place of the text about to be appended, so the offset has to be
            // written before the append.
            wort(tabellen, 8 * (seite * anzahl + i) + 4, daten + quint32(texte.size()));
            texte += text + '\0';
        }
    }
    kopf.resize(28);
    // The first word is the mark by which a reader tells the byte order; then come format revision
    // 0, the count and both table offsets. The two zeros at the end declare that there is no hash
    // table, which the format allows.
    for (const auto &[an, wert] : {std::pair{0, 0x950412deu}, {4, 0u}, {8, anzahl}, {12, originale},
                                   {16, uebersetzungen}, {20, 0u}, {24, 0u}})
        wort(kopf, an, wert);
    return kopf + tabellen + texte;
}

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile datei(pfad);
    // A failed ASSERT leaves this function but not its caller, and needs a function that returns
    // void. The destructor closes the file, so its content is written out when the call returns.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// Two countries and two currencies, as the iso-codes package ships them.
IsoQuellen isoQuellen(const TempFolder &ordner)
{
    const IsoQuellen quellen{.listen = ordner.file(QStringLiteral("json")), .uebersetzungen = ordner.file(QStringLiteral("locale"))};
    // Bolivia has a common_name besides its formal name, and its number 068 is also that of its
    // currency; Germany's 276 and the euro's 978 differ.
    schreiben(quellen.listen + QStringLiteral("/iso_3166-1.json"), R"({"3166-1": [
        {"alpha_2": "DE", "alpha_3": "DEU", "name": "Germany", "numeric": "276", "official_name": "Federal Republic of Germany"},
        {"alpha_2": "BO", "alpha_3": "BOL", "common_name": "Bolivia", "name": "Bolivia, Plurinational State of", "numeric": "068"}]})");
    schreiben(quellen.listen + QStringLiteral("/iso_4217.json"), R"({"4217": [
        {"alpha_3": "EUR", "name": "Euro", "numeric": "978"}, {"alpha_3": "BOB", "name": "Boliviano", "numeric": "068"}]})");
    schreiben(quellen.uebersetzungen + QStringLiteral("/de/LC_MESSAGES/iso_3166-1.mo"),
              katalog({{"Germany", "Deutschland"}, {"Bolivia", "Bolivien"},
                       {"Bolivia, Plurinational State of", "Bolivien, Plurinationaler Staat"}}));
    // The "(de)" makes the translated name differ from the original; Euro has no entry and must
    // come through as it is.
    schreiben(quellen.uebersetzungen + QStringLiteral("/de/LC_MESSAGES/iso_4217.mo"), katalog({{"Boliviano", "Boliviano (de)"}}));
    // Big-endian, unlike the German catalogs, and without an entry for Bolivia.
    schreiben(quellen.uebersetzungen + QStringLiteral("/fr/LC_MESSAGES/iso_3166-1.mo"),
              katalog({{"Germany", "Allemagne"}}, true));
    return quellen;
}

class Codetabellen : public Stammdatenbestand
{
protected:
    // Reads one column of the country with this Lkz. A column name cannot be bound as a parameter,
    // so it is quoted into the statement, while the code is bound.
    QString land(const QString &lkz, const char *feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_LANDBZ\" WHERE \"Lkz\" = ?").arg(datenbank().quote(QString::fromLatin1(feld))),
                    {lkz})
            .toString();
    }
    TempFolder iso;
};

// Each country with its number, codes, German and other names and its
// currency; the delivery terms and transport modes whole.
TEST_P(Codetabellen, ANewStoreGetsTheCountriesTheDeliveryTermsAndTheTransportModes)
{
    EXPECT_TRUE(CodetabellenFuellen(datenbank(), isoQuellen(iso)));
    EXPECT_EQ(anzahl(QStringLiteral("S_LANDBZ")), 2);
    struct Fall
    {
        const char *lkz;
        const char *feld;
        const char *wert;
    };
    // Bolivia is expected under its common name, as Bolivien and not as Bolivien, Plurinationaler
    // Staat. isoQuellen writes catalogs for de and fr alone, so S is expected to hold the
    // untranslated Germany.
    for (const Fall &fall : {Fall{"DE", "Land", "276"}, Fall{"DE", "Bez", "Deutschland"}, Fall{"DE", "Landkbz", "DEU"},
                             Fall{"DE", "E", "Germany"}, Fall{"DE", "F", "Allemagne"}, Fall{"DE", "S", "Germany"},
                             Fall{"DE", "Waehrung", "EUR"}, Fall{"DE", "WaerBez", "Euro"},
                             Fall{"BO", "Land", "068"}, Fall{"BO", "Bez", "Bolivien"}, Fall{"BO", "E", "Bolivia"},
                             Fall{"BO", "Waehrung", "BOB"}, Fall{"BO", "WaerBez", "Boliviano (de)"}})
        EXPECT_EQ(land(QString::fromLatin1(fall.lkz), fall.feld), QString::fromUtf8(fall.wert)) << fall.lkz << " " << fall.feld;

    // The count is checked apart from the content, because the loop below takes its expectations
    // from Lieferbedingungen() itself and would not notice an entry missing there.
    EXPECT_EQ(anzahl(QStringLiteral("S_LIEFER")), 11);
    for (const auto &[code, bedeutung] : Lieferbedingungen())
        EXPECT_EQ(wert(QStringLiteral("SELECT \"Bedeutung\" FROM \"S_LIEFER\" WHERE \"Lieferb\" = ?"), {code}).toString(),
                  bedeutung)
            << code.toStdString();
    EXPECT_EQ(anzahl(QStringLiteral("S_VERKZG")), 8);
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Bez1\" FROM \"S_VERKZG\" WHERE \"Vkzweig\" = '3'")).toString(),
              "Straßenverkehr");
}

// A table that holds rows keeps them, and only them; without the iso-codes
// lists the countries stay for the clerk to fill, the rest is filled all
// the same.
TEST_P(Codetabellen, TheClerksRowsStayAndMissingListsLeaveTheCountriesEmpty)
{
    anlegen(QStringLiteral("S_LIEFER"), {QStringLiteral("Lieferb"), QStringLiteral("Bedeutung")},
            {{QStringLiteral("XYZ"), QStringLiteral("Hausbedingung")}});
    anlegen(QStringLiteral("S_LANDBZ"), {QStringLiteral("Land"), QStringLiteral("Bez"), QStringLiteral("Lkz")},
            {{QStringLiteral("004"), QStringLiteral("Deutschland (eigene)"), QStringLiteral("DE")}});
    // False with a country row already present, even though the lists are there and S_VERKZG holds
    // its 8 rows after the same call.
    EXPECT_FALSE(CodetabellenFuellen(datenbank(), isoQuellen(iso)));
    EXPECT_EQ(anzahl(QStringLiteral("S_LIEFER")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("S_LANDBZ")), 1);
    EXPECT_EQ(land(QStringLiteral("DE"), "Bez"), "Deutschland (eigene)");
    EXPECT_EQ(anzahl(QStringLiteral("S_VERKZG")), 8);

    // Cleared, so that the table stays empty below for want of the lists and not because of the
    // clerk's row.
    datenbank().execute(QStringLiteral("DELETE FROM \"S_LANDBZ\""));
    EXPECT_FALSE(CodetabellenFuellen(datenbank(), {.listen = iso.file(QStringLiteral("fehlt")),
                                                   .uebersetzungen = iso.file(QStringLiteral("fehlt"))}));
    EXPECT_EQ(anzahl(QStringLiteral("S_LANDBZ")), 0);
}

INSTANTIATE_TEST_SUITE_P(Speicher, Codetabellen, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

// A catalog in either byte order reads the same; what is no catalog reads
// as none.
TEST(MessageCatalog, ReadsBothByteOrdersAndRefusesWhatIsNoCatalog)
{
    TempFolder ordner;
    for (const bool gross : {false, true}) {
        const QString pfad = ordner.file(gross ? QStringLiteral("gross.mo") : QStringLiteral("klein.mo"));
        schreiben(pfad, katalog({{"Germany", "Deutschland"}, {"Sweden", "Schweden"}}, gross));
        const QHash<QString, QString> gelesen = sys::readMessageCatalog(pfad);
        // Three entries were written, the header among them; the reader gives back the two
        // translations without it.
        EXPECT_EQ(gelesen.size(), 2) << gross;
        EXPECT_EQ(gelesen.value(QStringLiteral("Sweden")), "Schweden") << gross;
    }
    // Cut to 40 bytes, which ends inside the table of originals at 28 to 43, so the header's
    // offset 44 for the translations points past the end.
    schreiben(ordner.file(QStringLiteral("kaputt.mo")), katalog({{"Germany", "Deutschland"}}).left(40));
    EXPECT_TRUE(sys::readMessageCatalog(ordner.file(QStringLiteral("kaputt.mo"))).isEmpty());
    schreiben(ordner.file(QStringLiteral("text.mo")), "msgid \"Germany\"\n");
    EXPECT_TRUE(sys::readMessageCatalog(ordner.file(QStringLiteral("text.mo"))).isEmpty());
    EXPECT_TRUE(sys::readMessageCatalog(ordner.file(QStringLiteral("fehlt.mo"))).isEmpty());
}

} // namespace codetabellentest
