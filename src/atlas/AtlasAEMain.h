#pragma once

#include "common/belegart/Belegart.h"

#include <QColor>

// "Atlas Ausfuhranmeldung", the entry form of one ATLAS declaration: the
// declaration's header in two columns, the six parties on the tabs of their
// box "Adressen", and below the route countries, the goods items (in front)
// and the seals on tabs of their own.
Belegart::Eingabe AtlasAEMain();

// The goods-item form "Packstücke und Warenbezeichnung" and its lists of
// previous documents, packages, containers and documents.
Belegart::Positionsform AtlasAEWaren();
QList<Belegart::Zeilengruppe> AtlasAEWarenListen();

// The navigator under one of the forms' lists, its hints naming what the
// list holds ("Erste Packstück"), adding and editing as the screens know them.
QList<Navigatorknopf> AtlasListenknoepfe(const QString &vorne, const QString &was);

// The entry form's note in the status bar before the document.
inline const QString AtlasFarbhinweis = QStringLiteral("!Farbige Felder müssen gefüllt sein!");

// The required fields' colour: light yellow.
inline const QColor AtlasMussfarbe{255, 255, 166};

// The characters whose typing the ATLAS memos limit: letters, digits, the
// blank, the printable ASCII signs but backslash and caret, and € § ² ³ ´ µ ß.
inline const QString AtlasBegrenzteZeichen = QStringLiteral("[\\x20-\\x5B\\x5D\\x5F-\\x7E€§²³´µß]");
