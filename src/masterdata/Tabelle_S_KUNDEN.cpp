/*
 * Describes S_KUNDEN as sixteen fields under a numeric key, with a second, case-insensitive order
 * by name1.
 */
#include "Tabelle_S_KUNDEN.h"

db::TableDef Tabelle_S_KUNDEN()
{
    using enum db::FieldType;
    // nummer is Long, so 9 sorts before 10; as text it would come after. PLZ stands last, apart
    // from ort, and moving it would shift the positions by which an import file is matched.
    return {
        .name = QStringLiteral("S_KUNDEN"),
        .fields = {
            {QStringLiteral("nummer"), Long},
            {QStringLiteral("name1"), Alpha, 29},
            {QStringLiteral("name2"), Alpha, 29},
            {QStringLiteral("name3"), Alpha, 29},
            {QStringLiteral("strasse"), Alpha, 29},
            {QStringLiteral("ort"), Alpha, 29},
            {QStringLiteral("land"), Alpha, 3},
            {QStringLiteral("telefon"), Alpha, 25},
            {QStringLiteral("telefax"), Alpha, 25},
            {QStringLiteral("telex"), Alpha, 25},
            {QStringLiteral("sprache"), Alpha, 1},
            {QStringLiteral("ustnr"), Alpha, 29},
            {QStringLiteral("franka"), Alpha, 20},
            {QStringLiteral("TIN"), Alpha, 17},
            {QStringLiteral("IsDeuZoll"), Alpha, 1},
            {QStringLiteral("PLZ"), Alpha, 7},
        },
        .primaryKey = {QStringLiteral("nummer")},
        .indexes = {
            {QStringLiteral("iName1"), {QStringLiteral("name1")}, false, true},
        },
    };
}
