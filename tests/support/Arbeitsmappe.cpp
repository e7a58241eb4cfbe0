/*
 * Reads a workbook with zlib and an XML stream reader alone: zipEintrag finds a member through the
 * archive's directory and entpacken inflates it. arbeitsmappenZellen builds the shared texts and
 * the style formats as lists first, because the cells refer to both by index, and then walks the
 * sheet. A missing file or member is not reported but ends as empty bytes, an empty list or an
 * empty hash.
 */
#include "support/Arbeitsmappe.h"

#include <QFile>
#include <QList>
#include <QXmlStreamReader>
#include <zlib.h>

namespace {

// Starts at the highest byte and shifts it up: the bytes 34 12 (hex) give 0x12, then 0x1234. The
// quint8 cast keeps bytes from 0x80 up from being sign-extended. laenge may be at most 4, and the
// caller keeps the range inside bytes.
quint32 zahlLE(const QByteArray &bytes, qsizetype an, int laenge)
{
    quint32 wert = 0;
    for (int i = laenge - 1; i >= 0; --i)
        wert = wert << 8 | quint8(bytes.at(an + i));
    return wert;
}

// Method 0 is stored data and is returned as it is; any other method is taken for deflate. groesse
// must be the unpacked size, since the output buffer is not enlarged.
QByteArray entpacken(const QByteArray &daten, int methode, quint32 groesse)
{
    if (methode == 0)
        return daten;
    QByteArray aus(qsizetype(groesse), '\0');
    // Negative window bits tell zlib to expect raw deflate data, as zip members carry no zlib
    // header.
    z_stream strom{};
    if (inflateInit2(&strom, -MAX_WBITS) != Z_OK)
        return {};
    strom.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(daten.constData()));
    strom.avail_in = uInt(daten.size());
    strom.next_out = reinterpret_cast<Bytef *>(aus.data());
    strom.avail_out = uInt(aus.size());
    inflate(&strom, Z_FINISH);
    aus.truncate(qsizetype(strom.total_out));
    inflateEnd(&strom);
    return aus;
}

// The texts of the shared-string table in their order.
QList<QString> geteilteTexte(const QByteArray &xml)
{
    QList<QString> texte;
    QXmlStreamReader leser(xml);
    QString text;
    bool inEintrag = false;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("si")) {
            inEintrag = true;
            text.clear();
        } else if (leser.isStartElement() && leser.name() == QLatin1String("t") && inEintrag) {
            // An entry with formatted runs has several t elements; "Ab" and "cd" become one text
            // "Abcd".
            text += leser.readElementText();
        } else if (leser.isEndElement() && leser.name() == QLatin1String("si")) {
            // An entry without text is added too, otherwise the indexes of those after it would
            // shift.
            texte << text;
            inEintrag = false;
        }
    }
    return texte;
}

// The number format code of each cell style (cellXfs in order).
QList<QString> stilformate(const QByteArray &xml)
{
    // The built-in formats a file names by number only.
    QHash<int, QString> codes{{1, QStringLiteral("0")},           {2, QStringLiteral("0.00")},
                              {3, QStringLiteral("#,##0")},       {4, QStringLiteral("#,##0.00")},
                              {14, QStringLiteral("mm-dd-yy")},   {22, QStringLiteral("m/d/yy h:mm")}};
    QList<QString> stile;
    QXmlStreamReader leser(xml);
    bool inXfs = false;
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement() && !leser.isEndElement())
            continue;
        const auto name = leser.name();
        if (leser.isStartElement() && name == QLatin1String("numFmt"))
            codes.insert(leser.attributes().value(QLatin1String("numFmtId")).toInt(),
                         leser.attributes().value(QLatin1String("formatCode")).toString());
        else if (name == QLatin1String("cellXfs"))
            inXfs = leser.isStartElement();
        else if (leser.isStartElement() && inXfs && name == QLatin1String("xf"))
            stile << codes.value(leser.attributes().value(QLatin1String("numFmtId")).toInt());
    }
    return stile;
}

} // namespace

QByteArray zipEintrag(const QByteArray &zip, const QString &name)
{
    // The central directory lists every member with its sizes, also where the
    // local headers leave them to a descriptor after the data.
    const qsizetype ende = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (ende < 0 || ende + 22 > zip.size())
        return {};
    const quint32 eintraege = zahlLE(zip, ende + 10, 2);
    qsizetype an = qsizetype(zahlLE(zip, ende + 16, 4));
    for (quint32 i = 0; i < eintraege && an + 46 <= zip.size(); ++i) {
        const int methode = int(zahlLE(zip, an + 10, 2));
        const quint32 gepackt = zahlLE(zip, an + 20, 4);
        const quint32 groesse = zahlLE(zip, an + 24, 4);
        const int namenslaenge = int(zahlLE(zip, an + 28, 2));
        const int zusatz = int(zahlLE(zip, an + 30, 2));
        const int kommentar = int(zahlLE(zip, an + 32, 2));
        const qsizetype kopf = qsizetype(zahlLE(zip, an + 42, 4));
        if (QString::fromUtf8(zip.mid(an + 46, namenslaenge)) == name) {
            // The local header has its own name and extra lengths, which may differ from the
            // directory's. With kopf 100, a name of 13 bytes and no extra field the data begins at
            // 143.
            const qsizetype daten = kopf + 30 + qsizetype(zahlLE(zip, kopf + 26, 2)) + qsizetype(zahlLE(zip, kopf + 28, 2));
            return entpacken(zip.mid(daten, qsizetype(gepackt)), methode, groesse);
        }
        // The entries vary in length: 46 fixed bytes plus name, extra field and comment.
        an += 46 + namenslaenge + zusatz + kommentar;
    }
    return {};
}

QHash<QString, Arbeitsmappenzelle> arbeitsmappenZellen(const QString &datei)
{
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray zip = file.readAll();
    const QList<QString> texte = geteilteTexte(zipEintrag(zip, QStringLiteral("xl/sharedStrings.xml")));
    const QList<QString> stile = stilformate(zipEintrag(zip, QStringLiteral("xl/styles.xml")));
    QHash<QString, Arbeitsmappenzelle> zellen;
    QXmlStreamReader leser(zipEintrag(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    Arbeitsmappenzelle zelle;
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("c")) {
            const QXmlStreamAttributes a = leser.attributes();
            ref = a.value(QLatin1String("r")).toString();
            zelle = {};
            zelle.typ = a.hasAttribute(QLatin1String("t")) ? a.value(QLatin1String("t")).toString() : QStringLiteral("n");
            // A cell without an s attribute converts to 0 and so gets the first style; an index
            // beyond the list gives an empty format.
            zelle.format = stile.value(a.value(QLatin1String("s")).toInt());
        } else if (leser.isStartElement() && (leser.name() == QLatin1String("v") || leser.name() == QLatin1String("t"))) {
            zelle.wert += leser.readElementText();
        } else if (leser.isEndElement() && leser.name() == QLatin1String("c")) {
            // For a shared string the value read so far is an index into texte, so it can be
            // resolved only once the cell is complete.
            if (zelle.typ == QLatin1String("s"))
                zelle.wert = texte.value(zelle.wert.toInt());
            zellen.insert(ref, zelle);
        }
    }
    return zellen;
}
