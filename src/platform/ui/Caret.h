#pragma once

class QWidget;

namespace ui {

// Where the cursor stands in a box (a one-line box, a combo box's edit, a
// memo) and what is selected, taken to be put back after its text was set
// again; none in another widget.
class Caret
{
public:
    static Caret of(const QWidget *box);
    // The cursor and selection back, within the text the box holds now.
    void restore(QWidget *box) const;

private:
    int position_ = -1;
    int anchor_ = -1;
};

} // namespace ui
