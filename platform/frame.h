#pragma once

#include "platform/control.h"

#include <functional>

class QGroupBox;

// A container drawn as a frame with its caption in the top edge. Click and DblClick run on
// the left button.
class Frame : public Control {
public:
    explicit Frame(QWidget *parent, const QString &caption = QString());
    ~Frame() override;

    QString Caption() const;
    void setCaption(const QString &caption);

    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void mouseClicked() override { raise(onClick); }
    void mouseDoubleClicked() override { raise(onDblClick); }

private:
    QGroupBox *m_box;
};
