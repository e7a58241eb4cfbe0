#pragma once

#include "common/register/Beleghaken.h"
#include "common/eingabe/Eingabedeklaration.h"
#include "common/eingabe/Feldreihen.h"
#include "common/eingabe/Navigatorknopf.h"

class Eingabeformular;

// What the entry and item forms of the families on the single administrative
// document (export, transit and import declaration) share: the head of the
// paper form, the box-14 menu of the kind of representation, and the item
// form's lookups of boxes 37, 40 and 44 (the export declaration's code
// tables and information, registered under their names).

// The lookup buttons of those bindings; an item form's box-37 fields name the
// second one for F9.
inline const QString Verfahren1Knopf = QStringLiteral("sbVerfahren1");
inline const QString Verfahren2Knopf = QStringLiteral("sbVerfahren2");
inline const QString Feld40Knopf = QStringLiteral("sbFeld40");
inline const QString Feld44Knopf = QStringLiteral("sbFeld44");

// The hook of a family on the single administrative document with nothing
// else of its own on the entry form: the form opens at its top (its head,
// gemeinschaftKopf, is declared).
class EinheitspapierHaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
};

// The seven buttons under the item grid: first, prior, next, last, add,
// delete, edit (the edit button's hint as the family words it).
QList<Navigatorknopf> positionsknoepfe(const QString &bearbeitenHinweis);

// Box 14: "[1] ", "[2] " or "[3] " in front of line 1.
Textmenue vertretungsmenue(const QString &zeile1);

// Box 37's code tables, each opened on the first code equal to the
// sub-field's text, else on its last code: the first sub-field's from its
// button (the focus goes on to the second), the second's from its button and
// from F9 in either sub-field (the focus goes on to `danach`).
QList<Auswahlbindung> feld37Auswahlen(const QString &erstes, const QString &zweites, const QString &danach,
                                      bool tasteBeimDruecken);
// Box 40: the information's category and code as "Z-380-", the caret after it.
Auswahlbindung feld40Auswahl(const QString &steuerelement);
// Box 44: the information beside the control, for reading; nothing is taken.
Auswahlbindung feld44Information(const QString &neben);
