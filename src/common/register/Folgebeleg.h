#pragma once

#include "common/register/TfrmRegie.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WaitCursor.h"

#include <functional>
#include <memory>

// Follow-up documents: a source (a declaration, an order, a logistics
// record) becomes a document of another family, through that family's
// register created without being shown.

// What the number check found and the clerk chose.
enum class Belegnummernwahl {
    Ueberschreiben = 1,   // the number exists; it is made anew
    Oeffnen = 10,         // the number exists; it opens as it is
    Anlegen = 100,        // the number is free
    Abbrechen = 2,        // the number exists; nothing happens
};

// The question asked when the number exists: Yes makes it anew, No opens it,
// and where offered "Abbrechen" (or closing the box) does nothing. A "%1"
// in the text stands for the number.
struct Ueberschreibfrage
{
    QString text = QStringLiteral("Sie haben diese Belegnummer bereits vergeben!\nÜberschreiben?");
    bool mitAbbrechen = false;
};

// Under which number the follow-up document goes.
enum class Folgebelegnummer {
    Quelle,               // the source's own; the question when it exists
    ErsteFreieAb,         // the first free one at or above the source's
    NachDerHoechsten,     // the first free one above the highest ordinary document
};

// How a follow-up document is made, beside the filling.
struct Folgebelegart
{
    Folgebeleganfang anfang = Folgebeleganfang::Master;
    Folgebelegnummer nummer = Folgebelegnummer::Quelle;
    Ueberschreibfrage frage;
    // Shown once the document is made, before its entry form opens; empty:
    // nothing.
    QString hinweis = {};
};

// The document a follow-up is made of, while its item of the entry form's
// "&Wechseln" runs: the transfer's questions (the number taken, a lookup)
// stand between the clerk's choice and the write, so the write that makes
// the follow-up looks at the source again (FolgebelegErstellen), its header
// table held till the write ends. Another workstation deleted it meanwhile:
// "Der Datensatz wurde inzwischen von einem anderen Benutzer gelöscht."
// once, and nothing is made.
class Folgebelegquelle
{
public:
    explicit Folgebelegquelle(Belegregister &quelle);
    ~Folgebelegquelle();
    Folgebelegquelle(const Folgebelegquelle &) = delete;
    Folgebelegquelle &operator=(const Folgebelegquelle &) = delete;

    // The source of the follow-up being made, taken by the one that makes
    // it: a follow-up made from the target's form meanwhile has none of
    // its own unless its item sets one. Null: none.
    static Folgebelegquelle *nehmen();
    // In the write: throws db::RecordGoneError where the store no longer
    // holds the source.
    void nachsehen() const;

private:
    Belegregister &quelle_;
    qint64 nummer_;
    Folgebelegquelle *vorher_;
};

// Whether the target family holds the number (whatever its list hides);
// when it does, the clerk chooses as the question offers.
Belegnummernwahl BelegnummerPruefen(Belegregister &ziel, int nummer, const Ueberschreibfrage &frage = {});

// Fills the new document: the target's header (as the kind says it starts)
// stands posted; lines are appended to the line tables.
using Folgebelegfuellung = std::function<void(Belegregister &ziel)>;

// On a target register that exists unshown: the number the kind says, and
// for the source's own number the question; "open" runs "&Bearbeiten" on
// the document as it is (deleted while the question stood: said once,
// nothing opens). Otherwise the document is made in one write (on
// overwrite the old one and its lines removed first, the start, the filling,
// the line count; the source looked at again, Folgebelegquelle) and
// "&Bearbeiten" opens it in the target's entry form, where the header table
// stands on it. When making it fails nothing of it stays: the clerk reads
// the store's message and that the document was not made, and no entry form
// opens. Answers whether the entry form opened.
bool FolgebelegErstellen(TfrmRegie &ziel, int nummer, const Folgebelegfuellung &fuellen,
                         const Folgebelegart &art = {});

// The same on an unshown register of the family announced under the name
// (common/belegart/Familien.h), on the store given, freed afterwards. A family nobody
// announced, or whose tables another workstation holds, gets its message
// and nothing is made.
bool FolgebelegErstellen(const QString &familie, db::Database &datenbank, int nummer,
                         const Folgebelegfuellung &fuellen, const Folgebelegart &art = {});

// The same on a register of the family `Register`, made for it and freed
// afterwards. When another workstation holds that family's tables the clerk
// is told so and nothing happens.
template<typename Register>
bool FolgebelegErstellen(int nummer, const Folgebelegfuellung &fuellen, const Folgebelegart &art = {})
{
    std::unique_ptr<Register> ziel;
    try {
        ui::WaitCursor warten;
        ziel = std::make_unique<Register>();
    } catch (const db::LockError &fehler) {
        ui::showError(fehler.message());
        return false;
    }
    return FolgebelegErstellen(*ziel, nummer, fuellen, art);
}
