#pragma once

#include <functional>

namespace db {
class Table;
}

// A new line held in insert state while its form is open: the form's close
// stores it together with the header's recount, in one write group, or
// nothing is stored. Meanwhile the posts on the way (leaving a box, a yes/no
// click, a computation) leave it unstored; a lookup that posts its record
// stores it with the recount (`speichern`).
class NeueZeile
{
public:
    // speichern: the line's post and the recount, in one write group.
    NeueZeile(db::Table &zeilen, std::function<void()> speichern);
    ~NeueZeile();
    NeueZeile(const NeueZeile &) = delete;
    NeueZeile &operator=(const NeueZeile &) = delete;

    // The new line the table holds; nullptr when it holds none (or it is
    // stored already).
    static NeueZeile *von(const db::Table *zeilen);
    // Stores the line now, with the recount; held no longer afterwards. A
    // refused write leaves it held, in insert state with what was typed.
    void speichern();

private:
    db::Table &zeilen_;
    std::function<void()> speichern_;
    bool gespeichert_ = false;
};

// A post on the way, not the form's close: the table's record is posted,
// unless it is a held new line; inside an action's leave it goes with the
// action's store (ui::storeAfterLeaving).
void unterwegsBuchen(db::Table *tabelle);
// A lookup's post of its record: a held new line is stored with the recount.
void nachAuswahlBuchen(db::Table *tabelle);
