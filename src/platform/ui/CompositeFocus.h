#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace ui {

// The focus of a control made of parts (radio buttons, a pair of boxes):
// entered when it comes into a watched part from outside the control,
// exited when it leaves for another control of the window. Moving between
// the parts is neither.
class CompositeFocus : public QObject
{
public:
    CompositeFocus(QWidget *control, std::function<void()> entered, std::function<void()> exited);

    void watch(QWidget *part);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *control_;
    std::function<void()> entered_;
    std::function<void()> exited_;
    bool inside_ = false;
};

} // namespace ui
