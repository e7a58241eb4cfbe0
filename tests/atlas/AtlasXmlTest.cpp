// The ATLAS files: each kind written from the example declaration byte for
// byte as the expected files in daten/ (written from the file formats'
// element lists), each valid against its schema; a tree its schema refuses
// writes nothing and names the element; the derived texts as tables.

#include "Atlasexport.h"

#include "atlas/AtlasXmlSchreiben.h"
#include "platform/db/DatabaseError.h"
#include "platform/files/exchange/XmlSchema.h"
#include "platform/files/formats/FileError.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray erwartet(const QString &name)
{
    QFile datei(QStringLiteral(RAZAZU_ATLAS_TEST_DATA "/") + name);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
    return datei.readAll();
}

class AtlasXml : public Atlasexport
{
};

TEST_P(AtlasXml, JedeDateiartGleichtDerVonHandGeschriebenenUndIhremSchema)
{
    beispiel();
    const struct
    {
        const AtlasDatei &datei;
        const char *erwartet;
        const char *name;
    } faelle[] = {{AtlasDateiV3(), "expDat_v3.xml", "expDat_20240305_142501.xml"},
                  {AtlasDateiAlt(), "expDat.xml", "expDat_20240305_142501.xml"},
                  {AtlasDateiErg(), "expEnt_v2.xml", "expEnt_20240305_142501.xml"}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.erwartet);
        const QByteArray geschrieben = exportieren(fall.datei, u"BelegNr = 17"_s);
        EXPECT_EQ(dateien(), QStringList{QLatin1String(fall.name)});
        EXPECT_EQ(geschrieben.toStdString(), erwartet(QLatin1String(fall.erwartet)).toStdString());
        const files::XmlSchema schema = files::XmlSchema::fromFile(fall.datei.schema);
        EXPECT_FALSE(schema.check(geschrieben).has_value());
        QFile::remove(ordner() + QLatin1String(fall.name));
    }
}

// A declaration with nothing but its number and required fields: every head
// child is there, the lists empty, the mass total empty and the count 0.
TEST_P(AtlasXml, EineLeereAnmeldungHatAlleKopfelementeUndLeereListen)
{
    vollstaendig(5);
    const QByteArray v3 = exportieren(AtlasDateiV3(), u"BelegNr = 5"_s);
    QFile::remove(ordner() + AtlasDateiname(u"expDat_"_s, zeit));
    const QByteArray alt = exportieren(AtlasDateiAlt(), u"BelegNr = 5"_s);
    const QByteArray erg = exportieren(AtlasDateiErg(), u"BelegNr = 5"_s);
    for (const QByteArray &datei : {v3, alt, erg}) {
        EXPECT_TRUE(datei.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?><"));
        // The writer ends the file with a line break, the only one.
        EXPECT_EQ(datei.indexOf('\n'), datei.size() - 1);
    }
    const auto anzahl = [](const QByteArray &datei, const char *muster) {
        return int(QString::fromUtf8(datei).count(QRegularExpression(QString::fromLatin1(muster))));
    };
    EXPECT_TRUE(v3.contains("<ExpDatKopf><refNrVorsystem>5</refNrVorsystem><artAnmeldungAusfuhr>EX</artAnmeldungAusfuhr>"
                            "<artAnmeldungVerfahren/>"));
    EXPECT_TRUE(v3.contains("<gesamtRohmasse/>"));
    EXPECT_TRUE(v3.contains("<container>0</container>"));
    EXPECT_TRUE(v3.contains("<expDatVerschlussList/><expDatBefoerdRouteList/><expDatWiedereinfuhrList/>"
                            "<expDatNaemlichkeitList/><expDatErzeugnisList/><expDatWareList/></ExpDatKopf>"));
    EXPECT_TRUE(alt.contains("<anzahlPositionen>0</anzahlPositionen>"));
    EXPECT_TRUE(alt.contains("<expDatVerschlussList/><expDatWareList/></ExpDatKopf>"));
    EXPECT_TRUE(erg.contains("<lbOrt/><expEntWareList/></ExpEntKopf>"));
    // Head children: the elements between the head's tags, nested ones not
    // counted (the lists are empty here).
    const auto kinder = [&](const QByteArray &datei, const char *kopf) {
        const QString text = QString::fromUtf8(datei);
        const QString innen = text.section(u"<%1>"_s.arg(QLatin1String(kopf)), 1).section(u"</%1>"_s.arg(QLatin1String(kopf)), 0, 0);
        return anzahl(innen.toUtf8(), "<[A-Za-z]+/?>");
    };
    EXPECT_EQ(kinder(v3, "ExpDatKopf"), 129);
    EXPECT_EQ(kinder(alt, "ExpDatKopf"), 75);
    EXPECT_EQ(kinder(erg, "ExpEntKopf"), 27);
    EXPECT_EQ(anzahl(v3, "idKundenNummer>K-815<"), 1);
}

// One head element left out, or two swapped, in the tree: the schema refuses
// the document, its message names the element, and no file is written.
TEST_P(AtlasXml, EinBaumDenSeinSchemaAblehntSchreibtNichts)
{
    beispiel();
    AtlasDatei ohne = AtlasDateiV3();
    ohne.kopfkinder.removeAt(4);   // mrn
    AtlasDatei vertauscht = AtlasDateiErg();
    vertauscht.kopfkinder.swapItemsAt(1, 2);   // bezugNr, mrn
    AtlasDatei ohneImPosten = AtlasDateiAlt();
    ohneImPosten.kopfkinder.last().kinder.removeAt(1);   // posNr
    const struct
    {
        const AtlasDatei &datei;
        const char *element;
    } faelle[] = {{ohne, "ausfuhrland"}, {vertauscht, "mrn"}, {ohneImPosten, "warenNrKn8"}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.element);
        try {
            AtlasDateiExportieren(fall.datei, daten->datenbank, u"BelegNr = 17"_s, zeit);
            ADD_FAILURE() << "geschrieben";
        } catch (const files::FileError &fehler) {
            EXPECT_TRUE(fehler.message().contains(u"Element '%1'"_s.arg(QLatin1String(fall.element))))
                << fehler.message().toStdString();
            EXPECT_TRUE(fehler.message().contains(u"Schema"_s)) << fehler.message().toStdString();
        }
        EXPECT_TRUE(dateien().isEmpty());
    }
}

TEST(AtlasXmlTexte, GrossKleinContainerUndVerfahren)
{
    const struct
    {
        QString text, gross, klein, container, angemeldet, voran;
    } faelle[] = {
        {u"ex"_s, u"EX"_s, u"ex"_s, u"0"_s, u"ex"_s, u""_s},
        {u"EX"_s, u"EX"_s, u"ex"_s, u"0"_s, u"EX"_s, u""_s},
        {u"j"_s, u"J"_s, u"j"_s, u"1"_s, u"j"_s, u""_s},
        {u"J"_s, u"J"_s, u"j"_s, u"1"_s, u"J"_s, u""_s},
        {u"N"_s, u"N"_s, u"n"_s, u"0"_s, u"N"_s, u""_s},
        {u" "_s, u" "_s, u" "_s, u"0"_s, u" "_s, u""_s},
        {u""_s, u""_s, u""_s, u"0"_s, u""_s, u""_s},
        {u"1000"_s, u"1000"_s, u"1000"_s, u"0"_s, u"10"_s, u"00"_s},
        {u"10"_s, u"10"_s, u"10"_s, u"0"_s, u"10"_s, u""_s},
        {u"100"_s, u"100"_s, u"100"_s, u"0"_s, u"10"_s, u"0"_s},
        // Only a to z and A to Z change case.
        {u"äx"_s, u"äX"_s, u"äx"_s, u"0"_s, u"äx"_s, u""_s},
        {u"ÄÖß"_s, u"ÄÖß"_s, u"ÄÖß"_s, u"0"_s, u"ÄÖ"_s, u"ß"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(AtlasGross(f.text), f.gross);
        EXPECT_EQ(AtlasKlein(f.text), f.klein);
        EXPECT_EQ(AtlasContainer(f.text), f.container);
        EXPECT_EQ(AtlasVerfahrenTeil(f.text, AtlasInhalt::VerfahrenAngemeldet), f.angemeldet);
        EXPECT_EQ(AtlasVerfahrenTeil(f.text, AtlasInhalt::VerfahrenVoran), f.voran);
    }
}

TEST(AtlasXmlTexte, RohmassenZaehlenMitDezimalkommaUndDezimalpunkt)
{
    using Massen = QList<std::pair<qint64, QString>>;
    const struct
    {
        Massen massen;
        QString summe;
    } faelle[] = {
        {{}, u""_s},
        {{{1, u""_s}, {2, u" "_s}}, u""_s},
        {{{1, u"12,5"_s}}, u"12,5"_s},
        {{{1, u"12,5"_s}, {2, u"7.5"_s}}, u"20"_s},
        {{{1, u"1.234,5"_s}, {2, u" 0,25 "_s}}, u"1234,75"_s},
        {{{1, u"0,1"_s}, {2, u"0,2"_s}}, u"0,3"_s},
        {{{1, u"100"_s}, {2, u""_s}, {3, u"-1,5"_s}}, u"98,5"_s},
        {{{1, u"0"_s}}, u"0"_s},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.summe.toStdString());
        EXPECT_EQ(AtlasRohmassensumme(f.massen), f.summe);
    }
    try {
        AtlasRohmassensumme({{1, u"12,5"_s}, {2, u"12 kg"_s}});
        ADD_FAILURE() << "keine Zahl angenommen";
    } catch (const files::FileError &fehler) {
        EXPECT_EQ(fehler.message(), u"Die Rohmasse \"12 kg\" der Warenposition 2 ist keine Zahl."_s);
    }
}

// A mass that is no number stops the export before anything is written.
TEST_P(AtlasXml, EineRohmasseOhneZahlSchreibtNichts)
{
    vollstaendig(5);
    daten->zeileEinfuegen(u"AtlasWare"_s, {{u"BelegNr"_s, 5}, {u"Pos"_s, 1}, {u"Rohmasse"_s, u"viel"_s}});
    EXPECT_THROW(AtlasDateiExportieren(AtlasDateiV3(), daten->datenbank, u"BelegNr = 5"_s, zeit), files::FileError);
    EXPECT_TRUE(dateien().isEmpty());
}

SPEICHER_TESTS(AtlasXml);

} // namespace
