#pragma once

#include <QString>
#include <QStringList>

// The long texts of form 0464 ("Anmeldung der Angaben über den Zollwert
// D.V.1", edition 1994) in one place, so they can be checked against the
// paper form: the questions of boxes 7 to 9 as the entry form shows them
// and as the blank-paper print draws them, line by line.
namespace dv1texte {

// The questions of the entry form, one caption each.
QString frage7a();
QString frage7b();
QString frage7c();
QString frage8a();
QString frage8b();
QString frage9a();
QString frage9b();

// The lines of the printed form's front, each as the paper breaks it.
QStringList hinweis();              // "WICHTIGER HINWEIS", six lines
QStringList frage7aZeilen();        // two lines
QString frage7bZeile();
QStringList frage7cZeilen();        // three lines
QStringList frage8aZeilen();        // five lines
QStringList frage8bZeilen();        // five lines
QStringList frage9aZeilen();        // two lines
QStringList frage9bZeilen();        // three lines
QString fallsJa();
QStringList verbundenePersonen();   // (a) to (h) and three closing lines, twelve in all
QString merkblatt();
QString datenschutz();
QStringList datenschutzZeilen();    // two lines

// The lines of the printed form's back where a box runs over several.
QStringList kasten14();             // five lines, then two on the values
QStringList kasten14a();
QStringList kasten14b();
QStringList kasten14c();
QStringList kasten14d();            // three lines, 2.5 mm
QStringList kasten16();             // 2.8, 2.5 and 2 mm

} // namespace dv1texte
