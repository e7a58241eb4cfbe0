#pragma once

#include "masterdata/Auswahldialog.h"

// "Auswahl: Artikel": the article master as a read-only list of the number,
// the goods number and the first text line; a typed character goes to the
// first article whose first line is at or after it. Callers read the row of
// Table1 on modal result 1.
class TfrmArtikel_e : public masterdata::Auswahldialog
{
    Q_OBJECT
public:
    explicit TfrmArtikel_e(QWidget *parent = nullptr);
};
